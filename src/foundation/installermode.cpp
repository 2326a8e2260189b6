#include "foundation/installermode.h"

#include "app/qtquick1applicationviewer.h"

#include <QQmlContext>

InstallerMode::InstallerMode()
{
    // The level travels in signals that may be queued or spied on.
    qRegisterMetaType<InstallerModeType::InstallerModeEnum>();
}

InstallerMode &InstallerMode::instance()
{
    static InstallerMode mode;
    return mode;
}

void InstallerMode::setAccessMode(InstallerModeType::InstallerModeEnum mode)
{
    m_accessMode = mode;
    emit accessModeChangedTo(mode);
    // The view may not exist yet when the level is set early in start-up.
    QtQuick1ApplicationViewer::instance()->rootContext()->setContextProperty(
        QStringLiteral("installerModeIcon"), int(m_accessMode));
    emit accessModeChanged();
}
