#include "foundation/firmwareupdatemanager.h"

FirmwareUpdateManager &FirmwareUpdateManager::instance()
{
    static FirmwareUpdateManager manager;
    return manager;
}

// How a firmware file is found and installed is not decided yet; the screen
// already offers what the list holds and shows the progress signal.
void FirmwareUpdateManager::startFirmwareUpdate(const QString &file)
{
    Q_UNUSED(file)
}

void FirmwareUpdateManager::updateProgressChanged(const QString &status, int percentage)
{
    emit firmwareUpdateProgress(status, percentage);
}

void FirmwareUpdateManager::usbInserted()
{
}
