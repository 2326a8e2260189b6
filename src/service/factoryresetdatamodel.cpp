#include "service/factoryresetdatamodel.h"

#include "appliance/appliancestate.h"
#include "foundation/logger.h"
#include "foundation/processlauncher.h"
#include "system/systemconfigurationhelper.h"

FactoryResetDataModel::FactoryResetDataModel()
{
    setTitle(qtTrId("FACTORY_RESET_TO_DEFAULTS_TITLE"));
    setDescription(qtTrId("FACTORY_RESET_DESCRIPTION"));
    setDestructive(true);
    publishProperties();
}

FactoryResetDataModel::~FactoryResetDataModel() = default;

void FactoryResetDataModel::onConfirmed()
{
    setNotificationText(1, qtTrId("FACTORY_RESET_PERFORMING_NOTIFICATION"), NotificationMs);
    ApplianceState::instance().stop();
    factoryResetAllNodes(nullptr);
    sendRebootSignal();
}

void FactoryResetDataModel::sendRebootSignal()
{
    if (ProcessLauncher::startDetached(ProcessLauncher::restartProgram(), ProcessLauncher::restartArguments())) {
        setNotificationText(0, qtTrId("FACTORY_RESET_COMPLETED_NOTIFICATION"), NotificationMs);
        return;
    }
    LOGF(LogLevel::Error, "Unable to start finish factory reset");
    // The user is left with the unit as it is: told so, not left waiting.
    setNotificationText(ErrorNotification, qtTrId("FACTORY_RESET_RESTART_FAILED_NOTIFICATION"), NotificationMs);
}
