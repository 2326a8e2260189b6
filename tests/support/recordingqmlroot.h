#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

class DataModel;

// Stands in for the entry screen's root object: records every call the
// program makes on it, in order, and may run a hook inside a call (to try
// navigation from there). Reached through QmlRoot like the real root:
// QmlRoot::setObject(&root).
class RecordingQmlRoot : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        QString function;
        QVariantList arguments;
    };

    // The root functions, taking QVariants as QML functions do.
    Q_INVOKABLE void loadPage(const QVariant &screen, const QVariant &injectedDataModel);
    Q_INVOKABLE void clearPage();
    Q_INVOKABLE void clearPageHistory();
    Q_INVOKABLE void setNotificationText(const QVariant &priority, const QVariant &text, const QVariant &msecVisible);
    // The button functions the button handler calls.
    Q_INVOKABLE void upClicks(const QVariant &count) { record(QStringLiteral("upClicks"), {count}); }
    Q_INVOKABLE void downClicks(const QVariant &count) { record(QStringLiteral("downClicks"), {count}); }
    Q_INVOKABLE void buttonSelectPressed(const QVariant &pressType)
    {
        record(QStringLiteral("buttonSelectPressed"), {pressType});
    }
    Q_INVOKABLE void buttonBackPressed(const QVariant &pressType)
    {
        record(QStringLiteral("buttonBackPressed"), {pressType});
    }
    Q_INVOKABLE void buttonMenuPressed(const QVariant &pressType)
    {
        record(QStringLiteral("buttonMenuPressed"), {pressType});
    }
    Q_INVOKABLE void buttonVeryLongSelectPressed() { record(QStringLiteral("buttonVeryLongSelectPressed"), {}); }

    // "loadPage <address>", "clearPage", "clearPageHistory",
    // "setNotificationText <type> <text> <ms>", "upClicks <steps>", ... in
    // order.
    QStringList log() const;
    // The models handed to loadPage, in order.
    QList<DataModel *> loadedModels() const;
    void clear() { calls.clear(); }

    QList<Call> calls;

signals:
    // The screens' requests to the button handler.
    void emitDialEvent(const QVariant &modelObject);

public:
    // Runs inside each call, after it was recorded.
    std::function<void(const Call &)> onCall;

private:
    void record(const QString &function, const QVariantList &arguments);
};
