/*
 * Device-selection screen model for service notifications. It lists devices that expose a
 * service-notification state, builds rows from the chosen device's service datapoints, and keeps
 * the service object of that device's first producer unit. Entering or returning to the screen
 * checks the service status at once; a timer then re-checks it after 500 ms and every 5000 ms
 * after that to keep the reset help text current. Leaving the screen stops the timer. A long
 * select press resets the notification through the service object, and the status chooses which
 * messages are shown.
 */
#include "service/servicenotificationdatamodel.h"

#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "foundation/installermode.h"
#include "foundation/logger.h"
#include "service/hintsymbols.h"
#include "system/functionunit.h"
#include "system/iserviceobject.h"

namespace {

const uint16_t ServiceNotificationMode = 0x300A;
const uint16_t ServiceIntervalA = 0x3009;
const uint16_t ServiceIntervalB = 0x300B;
const uint16_t ServiceDue = 0x500E;
const uint16_t ServiceNotificationState = 0x5048;
const uint16_t ServiceCounters[] = {0x5040, 0x5041, 0x5042};

const int firstCheckDelay = 500;
const int checkInterval = 5000;

// True above the plain User access level. The mode rows, the reset help and the reset itself all
// depend on this.
bool aboveUser()
{
    return InstallerMode::instance().getAccessMode() > InstallerModeType::User;
}

} // namespace

ServiceNotificationDataModel::ServiceNotificationDataModel(INode *preselected)
    : DeviceSelectionDataModel(preselected)
    , m_preselected(preselected)
{
    setTitle(qtTrId("SERVICE_NOTIFICATION_TITLE"));
    setDescription(qtTrId("SERVICE_NOTIFICATION_DESCRIPTION"));
    // An editor opened from a row may change which rows apply.
    m_reloadOnBackReEntry = true;
    m_resetCheckTimer.setObjectName(QStringLiteral("resetCheckTimer"));
    connect(&m_resetCheckTimer, &QTimer::timeout, this, &ServiceNotificationDataModel::checkToShowReset);
}

ServiceNotificationDataModel::~ServiceNotificationDataModel() = default;

void ServiceNotificationDataModel::onEntry()
{
    DeviceSelectionDataModel::onEntry();
    startResetChecks();
}

void ServiceNotificationDataModel::onBackReEntry()
{
    DeviceSelectionDataModel::onBackReEntry();
    startResetChecks();
}

void ServiceNotificationDataModel::onExit()
{
    DeviceSelectionDataModel::onExit();
    m_resetCheckTimer.stop();
}

void ServiceNotificationDataModel::startResetChecks()
{
    // Checks immediately so the help shows without waiting. That check sets the interval to 5000,
    // so 500 is set afterwards for the first timed check, which sets the interval back to 5000.
    checkToShowReset();
    m_resetCheckTimer.setInterval(firstCheckDelay);
    m_resetCheckTimer.start();
}

void ServiceNotificationDataModel::handleLongSelectPress()
{
    if (!m_serviceObject)
        return;
    // Status 2 selects the service-indication messages; any other status selects the
    // service-counter ones.
    resetServiceNotification(m_serviceObject->getServiceStatus() == 2);
}

bool ServiceNotificationDataModel::acceptsNode(INode *node)
{
    // Only nodes with the service-notification state at sub-index 0 appear in the device choice.
    return node->getMetaDataPoint(ServiceNotificationState, 0) != nullptr;
}

void ServiceNotificationDataModel::populateModel()
{
    INode *node = selectedNode();
    if (!node)
        return;
    // Cleared before the lookup, so a device without producer units keeps no service object from
    // the previously chosen device.
    m_serviceObject = nullptr;
    const QList<FunctionUnit *> producers = node->getProducerFunctionUnits();
    if (!producers.isEmpty() && producers.first())
        m_serviceObject = producers.first()->getServiceObject();

    // -1 stands for an unreadable mode. It hides the interval rows and also the due and state
    // rows.
    int mode = -1;
    if (auto *modePoint = dynamic_cast<IMetaDataPointEnum *>(node->getMetaDataPoint(ServiceNotificationMode, 0))) {
        bool ok = false;
        const int value = modePoint->getValue(&ok, 0);
        if (ok)
            mode = value;
    }

    m_rows.clear();
    // The rows added here pass false as the last argument, unlike the rows below. They appear only
    // when no device was preselected and the access level is above User.
    if (!m_preselected && aboveUser()) {
        appendNodeDatapointItem(node, ServiceNotificationMode, 0, false);
        if (mode == 1) {
            appendNodeDatapointItem(node, ServiceIntervalA, 0, false);
            appendNodeDatapointItem(node, ServiceIntervalB, 0, false);
        }
    }
    // The due and state rows need mode 1 or higher. The three counters are listed whatever the
    // mode.
    if (mode >= 1) {
        appendNodeDatapointItem(node, ServiceDue, 0, true);
        appendNodeDatapointItem(node, ServiceNotificationState, 0, true);
    }
    for (uint16_t counter : ServiceCounters)
        appendNodeDatapointItem(node, counter, 0, true);

    // Status 2 raises the attention flag; any other status, or a missing service object, clears
    // it.
    if (m_serviceObject && m_serviceObject->getServiceStatus() == 2)
        enableUserAttentionRequired();
    else
        disableUserAttentionRequired();
}

void ServiceNotificationDataModel::checkToShowReset()
{
    QString help;
    // At User level, or without a service object, the help text is set empty, which removes any
    // earlier hint.
    if (aboveUser() && m_serviceObject) {
        switch (m_serviceObject->getServiceStatus()) {
        case 2:
            help = qtTrId("SERVICE_NOTIFICATION_RESET_HELPTEXT").arg(HintSymbol::CheckMark);
            break;
        case 1:
            help = qtTrId("SERVICE_NOTIFICATION_RESET_SERVICE_COUNTERS_HELPTEXT").arg(HintSymbol::CheckMark);
            break;
        default:
            break;
        }
    }
    setHelpText(help);
    // Reset after every check, so the first 500 ms shot turns into a 5000 ms repeat.
    m_resetCheckTimer.setInterval(checkInterval);
}

void ServiceNotificationDataModel::resetServiceNotification(bool serviceIndicationPresent)
{
    // The access check is repeated here because this method is Q_INVOKABLE and can be called from
    // QML as well as from the long press.
    if (!aboveUser() || !m_serviceObject)
        return;
    const bool ok = m_serviceObject->resetServiceNotification();
    if (ok && serviceIndicationPresent) {
        setNotificationText(0, qtTrId("SERVICE_NOTIFICATION_INDICATION_RESET_SUCCESSFULL_NOTIFICATION"),
                            NotificationMs);
        // A successful indication reset also clears the screen description; a counter reset keeps
        // it.
        setDescription(QString());
    } else if (ok) {
        setNotificationText(0, qtTrId("SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_SUCCESSFULL_NOTIFICATION"),
                            NotificationMs);
    } else if (serviceIndicationPresent) {
        LOGF(LogLevel::Error, "Service indication reset not successfull.");
        setNotificationText(2, qtTrId("SERVICE_NOTIFICATION_INDICATION_RESET_UNSUCCESSFULL_NOTIFICATION"),
                            NotificationMs);
    } else {
        LOGF(LogLevel::Error, "Manual reset of service counters not successfull.");
        setNotificationText(2, qtTrId("SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_UNSUCCESSFULL_NOTIFICATION"),
                            NotificationMs);
    }
}
