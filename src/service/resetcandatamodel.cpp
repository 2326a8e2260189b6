#include "service/resetcandatamodel.h"

#include "app/navigationmanager.h"
#include "datapoints/inode.h"
#include "system/functionunitmapper.h"

namespace {

const uint8_t autoDetectCommand = 0x44;
const uint8_t autoDetectSubCommand = 0x52;

} // namespace

ResetCANDataModel::ResetCANDataModel()
{
    setTitle(qtTrId("RESET_CAN_LOCAL_BUS_AUTODETECT_TITLE"));
    setDescription(qtTrId("LOCAL_BUS_AUTO_DETECT_DESCRIPTION"));
    publishProperties();
}

ResetCANDataModel::~ResetCANDataModel() = default;

void ResetCANDataModel::onConfirmed()
{
    // The command returns once the master has answered, refused or not
    // answered in time (it blocks this thread meanwhile, so no frame is drawn
    // and no notice can run ahead of the answer): only an accepted command is
    // said to be running.
    INode *master = FunctionUnitMapper::instance()->getMasterNode(0);
    NavigationManager &navigation = NavigationManager::instance();
    if (master && master->sendCommand(autoDetectCommand, autoDetectSubCommand, nullptr))
        navigation.setNotificationText(WarningNotification, qtTrId("AUTO_DETECT_PERFORMING_NOTIFICATION"),
                                       NotificationMs);
    else
        navigation.setNotificationText(ErrorNotification, qtTrId("AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION"),
                                       NotificationMs);
}
