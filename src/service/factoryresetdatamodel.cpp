#include "service/factoryresetdatamodel.h"

#include "app/navigationmanager.h"
#include "appliance/appliancestate.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "foundation/processlauncher.h"
#include "service/nodenamelist.h"
#include "system/systemconfigurationhelper.h"

#include <QStringList>

namespace {

// The nodes as the log names them: line, node id and display name.
QString loggedNodes(const QList<INode *> &nodes)
{
    QStringList logged;
    for (INode *node : nodes) {
        logged << QStringLiteral("line %1 node %2 (%3)")
                      .arg(node->getLineId())
                      .arg(node->getNodeId())
                      .arg(node->getDisplayName());
    }
    return logged.join(QStringLiteral(", "));
}

} // namespace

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
    // Each device's command waits for its answer on this thread, with the
    // buttons off; the presses made meanwhile are dropped before they are
    // on again, or they would act on whatever page comes after.
    NavigationManager &navigation = NavigationManager::instance();
    navigation.enterCriticalSection();
    setNotificationText(WarningNotification, qtTrId("FACTORY_RESET_PERFORMING_NOTIFICATION"), NotificationMs);
    ApplianceState &applianceState = ApplianceState::instance();
    const bool wasPolling = applianceState.isPolling();
    applianceState.stop();
    const FactoryResetAnswers answers = factoryResetAllNodes(nullptr);
    navigation.leaveCriticalSectionAfterWait();

    if (answers.notAccepted.isEmpty() && !answers.accepted.isEmpty()) {
        sendRebootSignal();
        return;
    }
    // The unit stays as it is, for another try.
    if (wasPolling)
        applianceState.start();
    if (answers.notAccepted.isEmpty()) {
        LOGF(LogLevel::Error, "Factory reset: no active device to reset; the unit does not restart");
        setNotificationText(ErrorNotification, qtTrId("FACTORY_RESET_NO_DEVICES_NOTIFICATION"), NotificationMs);
        return;
    }
    LOGQ(LogLevel::Error, QStringLiteral("Factory reset not accepted by %1; the unit does not restart")
                              .arg(loggedNodes(answers.notAccepted)));
    setNotificationText(ErrorNotification,
                        qtTrId("FACTORY_RESET_NOT_ACCEPTED_NOTIFICATION").arg(nodeNameList(answers.notAccepted)),
                        NotificationMs);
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
