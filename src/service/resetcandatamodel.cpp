#include "service/resetcandatamodel.h"

#include "app/navigationmanager.h"
#include "datapoints/inode.h"
#include "system/functionunitmapper.h"

ResetCANDataModel::ResetCANDataModel()
{
    setTitle(qtTrId("RESET_CAN_LOCAL_BUS_AUTODETECT_TITLE"));
    setDescription(qtTrId("LOCAL_BUS_AUTO_DETECT_DESCRIPTION"));
    publishProperties();
}

ResetCANDataModel::~ResetCANDataModel() = default;

void ResetCANDataModel::onConfirmed()
{
    NavigationManager::instance().setNotificationText(1, qtTrId("AUTO_DETECT_PERFORMING_NOTIFICATION"), 5000);
    if (INode *master = FunctionUnitMapper::instance()->getMasterNode(0))
        master->sendCommand(0x44, 0x52, nullptr);
}
