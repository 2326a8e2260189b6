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

    // "loadPage <address>", "clearPage", "clearPageHistory",
    // "setNotificationText <type> <text> <ms>", in order.
    QStringList log() const;
    // The models handed to loadPage, in order.
    QList<DataModel *> loadedModels() const;
    void clear() { calls.clear(); }

    QList<Call> calls;
    // Runs inside each call, after it was recorded.
    std::function<void(const Call &)> onCall;

private:
    void record(const QString &function, const QVariantList &arguments);
};
