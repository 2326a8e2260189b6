#include "foundation/installermode.h"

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
    emit accessModeChanged();
}
