#pragma once

#include <QQuickView>
#include <QString>
#include <QStringList>

#include <memory>

class QQmlImageProviderBase;
struct QtQuick1ApplicationViewerPrivate;

// The one QML view of the process, in which the entry screen and every page
// are shown. Everybody reaches it, its root context and its root object
// through instance().
class QtQuick1ApplicationViewer : public QQuickView
{
    Q_OBJECT

public:
    QtQuick1ApplicationViewer();
    ~QtQuick1ApplicationViewer() override;

    // Created on first use; released when the process exits.
    static QtQuick1ApplicationViewer *instance();
    // A view of its own, owned by the caller.
    static QtQuick1ApplicationViewer *create();

    void setMainQmlFile(const QString &file);
    // Starts reading the QML files on the engine's loader thread, so that
    // creating their pages later finds them read.
    void readAhead(const QStringList &files);
    void addImportPath(const QString &path);
    void addImageProvider(const QString &id, QQmlImageProviderBase *provider);
    void removeImageProvider(const QString &id);
    void showExpanded();

    // A file next to or above the program's folder when it exists there, else
    // the path as given (so resource addresses pass unchanged).
    static QString adjustPath(const QString &path);

private:
    std::unique_ptr<QtQuick1ApplicationViewerPrivate> d;
};
