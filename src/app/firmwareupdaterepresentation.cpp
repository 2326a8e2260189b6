/*
 * A menu entry that opens the firmware update model on "FirmwareUpdateScreen" when selected.
 */
#include "app/firmwareupdaterepresentation.h"

#include "app/screenmodelfactory.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/installermode.h"

FirmwareUpdateRepresentation::FirmwareUpdateRepresentation()
{
    setTexts("FIRMWARE_UPDATE_TITLE", "FIRMWARE_UPDATE_DESCRIPTION");
}

bool FirmwareUpdateRepresentation::isAvailable()
{
    // Both conditions are read on every call, so the entry comes and goes as the access level or
    // the list of update files changes.
    return InstallerMode::instance().getAccessMode() > InstallerModeType::User
           && !FirmwareUpdateManager::instance().getFirmwareFiles().isEmpty();
}

void FirmwareUpdateRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("FirmwareUpdateDataModel")), QStringLiteral("FirmwareUpdateScreen"));
}
