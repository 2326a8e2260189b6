#include "app/qtquick1applicationviewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <cstdlib>

struct QtQuick1ApplicationViewerPrivate
{
    QString mainQmlFile;
};

namespace {

QtQuick1ApplicationViewer *viewerInstance = nullptr;

// Runs after the application object is gone, when the view can no longer be
// destroyed safely; deleteLater leaves it to the end of the process.
void releaseViewer()
{
    if (viewerInstance) {
        viewerInstance->deleteLater();
        viewerInstance = nullptr;
    }
}

} // namespace

QtQuick1ApplicationViewer::QtQuick1ApplicationViewer()
    : d(std::make_unique<QtQuick1ApplicationViewerPrivate>())
{
    // The screens are compiled into the program's library; a static library
    // keeps its resources only when something names them.
    Q_INIT_RESOURCE(tavrino_qml);
    connect(engine(), &QQmlEngine::quit, this, &QWindow::close);
    setResizeMode(QQuickView::SizeRootObjectToView);
}

QtQuick1ApplicationViewer::~QtQuick1ApplicationViewer() = default;

QtQuick1ApplicationViewer *QtQuick1ApplicationViewer::instance()
{
    if (!viewerInstance) {
        viewerInstance = new QtQuick1ApplicationViewer();
        static const bool exitRoutineRegistered = (std::atexit(releaseViewer) == 0);
        Q_UNUSED(exitRoutineRegistered)
    }
    return viewerInstance;
}

QtQuick1ApplicationViewer *QtQuick1ApplicationViewer::create()
{
    return new QtQuick1ApplicationViewer();
}

void QtQuick1ApplicationViewer::setMainQmlFile(const QString &file)
{
    d->mainQmlFile = adjustPath(file);
    setSource(QUrl(d->mainQmlFile, QUrl::TolerantMode));
}

void QtQuick1ApplicationViewer::readAhead(const QStringList &files)
{
    // The components stay with the view, and so do the files read for them.
    for (const QString &file : files)
        new QQmlComponent(engine(), QUrl(adjustPath(file), QUrl::TolerantMode), QQmlComponent::Asynchronous, this);
}

void QtQuick1ApplicationViewer::addImportPath(const QString &path)
{
    engine()->addImportPath(adjustPath(path));
}

void QtQuick1ApplicationViewer::addImageProvider(const QString &id, QQmlImageProviderBase *provider)
{
    engine()->addImageProvider(id, provider);
}

void QtQuick1ApplicationViewer::removeImageProvider(const QString &id)
{
    engine()->removeImageProvider(id);
}

void QtQuick1ApplicationViewer::showExpanded()
{
    showNormal();
}

QString QtQuick1ApplicationViewer::adjustPath(const QString &path)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString above = QStringLiteral("%1/../%2").arg(appDir, path);
    if (QFileInfo::exists(above))
        return above;
    const QString beside = QStringLiteral("%1/%2").arg(appDir, path);
    if (QFileInfo::exists(beside))
        return beside;
    return path;
}
