/*
 * Runs the output test. startDeviceMode asks each device from deviceNodes() to start its output
 * test, and turns device mode on only when none refused. After that, a 30 s timer re-sends the
 * start to one device per tick. populateModel lists the selected device's actuators as settable
 * rows, showing for each the value last accepted, kept in m_chosenValues under node address and
 * actuator index. setSelectedIndex picks the actuator whose values fill commandValues, and
 * setCurrentCommandValue drives it. Leaving the screen or destroying the model stops the
 * appliance-state poller, the timer and every device's output test.
 */
#include "service/outputtestdatamodel.h"

#include "app/menuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "appliance/appliancestate.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "service/nodenamelist.h"
#include "system/ioutputtestentry.h"
#include "system/ioutputtestobject.h"

#include <algorithm>

namespace {

// Shown for an actuator whose value is not one it offers.
const QString unknownValue = QStringLiteral("--");

// The number that names a node in the logs and keys its actuators: unique
// across lines, unlike the node id alone.
int nodeNumber(INode *node)
{
    // A null node gives -1 instead of being dereferenced, so callers may pass selectedNode()
    // without checking it.
    return node ? node->getAddress() : -1;
}

} // namespace

OutputTestDataModel::OutputTestDataModel()
    : DeviceSelectionDataModel(nullptr)
{
    setTitle(qtTrId("OUTPUT_TEST_TITLE"));
    setDescription(qtTrId("OUTPUT_TEST_DESCRIPTION"));
    // Tests find the timer by this name.
    m_keepAliveTimer.setObjectName(QStringLiteral("keepAliveTimer"));
    m_keepAliveTimer.setInterval(KeepAliveIntervalMs);
    // Each timeout advances the keep-alive by one device. The timer runs only between a start that
    // no device refused and endDeviceMode.
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &OutputTestDataModel::kickDeviceMode);
}

OutputTestDataModel::~OutputTestDataModel()
{
    // Checking the flag skips the critical section and the stop round when device mode was never
    // turned on.
    if (m_deviceModeEnabled)
        endDeviceMode();
}

bool OutputTestDataModel::isOutputTestAvailable(INode *node)
{
    // acceptsNode delegates here, so only devices that return an output-test object are offered
    // for selection.
    return node && node->getOutputTestObject();
}

bool OutputTestDataModel::startOutputTestOn(INode *node)
{
    IOutputTestObject *outputTest = node ? node->getOutputTestObject() : nullptr;
    return outputTest && outputTest->startOutputTest();
}

bool OutputTestDataModel::stopOutputTestOn(INode *node)
{
    IOutputTestObject *outputTest = node ? node->getOutputTestObject() : nullptr;
    return outputTest && outputTest->stopOutputTest();
}

bool OutputTestDataModel::acceptsNode(INode *node)
{
    return isOutputTestAvailable(node);
}

void OutputTestDataModel::startDeviceMode()
{
    NavigationManager &navigation = NavigationManager::instance();
    // Navigation stays blocked while the devices are asked one by one. The section is left at the
    // end on both the success and the failure path.
    navigation.enterCriticalSection();
    setNotificationText(1, qtTrId("OUTPUT_TEST_DEVICEMODE_STARTING_NOTIFICATION"), NotificationMs);

    QList<INode *> started;
    QList<INode *> refused;
    // Every device is asked even after one refuses, so the notice can name both the started and
    // the refused devices.
    for (INode *node : deviceNodes()) {
        if (startOutputTestOn(node)) {
            started << node;
            LOGF(LogLevel::Warning, "Succesfull start of devicemode for node: %d", nodeNumber(node));
        } else {
            refused << node;
            LOGF(LogLevel::Error, "Starting device mode failed for node: %d", nodeNumber(node));
        }
    }

    // An empty device list also lands here and turns device mode on with nothing started.
    if (refused.isEmpty()) {
        setNotificationText(0, qtTrId("OUTPUT_TEST_DEVICEMODE_STARTED_NOTIFICATION"), NotificationMs);
        setDeviceModeEnabled(true);
        // Values remembered from an earlier session are dropped, so each row falls back to its
        // entry's first command value when the model is next populated.
        m_chosenValues.clear();
        m_keepAliveTimer.start();
    } else {
        // The devices that accepted stay in device mode until they time out:
        // the notice names them.
        const QString notice = started.isEmpty()
                                   ? qtTrId("OUTPUT_TEST_DEVICEMODE_STARTED_ON_NONE_NOTIFICATION")
                                   : qtTrId("OUTPUT_TEST_DEVICEMODE_STARTED_INCORRECT_NOTIFICATION")
                                         .arg(nodeNameList(started), nodeNameList(refused));
        setNotificationText(2, notice, NotificationMs);
        // Device mode is reported off even when some devices accepted the start.
        setDeviceModeEnabled(false);
        m_keepAliveTimer.stop();
    }
    navigation.leaveCriticalSection();
}

void OutputTestDataModel::kickDeviceMode()
{
    const std::vector<INode *> &nodes = deviceNodes();
    // After the last device, one tick only resets the position. With three devices a round is four
    // ticks, so each device gets a start every 4 × 30 s = 120 s. A list that shrank below the
    // position also resets here.
    if (m_keepAlivePosition >= nodes.size()) {
        m_keepAlivePosition = 0;
        return;
    }
    // The result is not checked, so a refusal during keep-alive neither logs nor turns device mode
    // off.
    startOutputTestOn(nodes.at(m_keepAlivePosition));
    ++m_keepAlivePosition;
}

void OutputTestDataModel::stopDeviceMode()
{
    setNotificationText(1, qtTrId("OUTPUT_TEST_DEVICEMODE_STOPPING_NOTIFICATION"), NotificationMs);
    const std::vector<INode *> &nodes = deviceNodes();
    // Devices are stopped in reverse of the start order. A failed stop is logged, and the
    // remaining devices are still stopped.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!stopOutputTestOn(*it))
            LOGF(LogLevel::Error, "Stopping device mode failed for node: %d", nodeNumber(*it));
    }
}

void OutputTestDataModel::endDeviceMode()
{
    NavigationManager &navigation = NavigationManager::instance();
    navigation.enterCriticalSection();
    ApplianceState::instance().stop();
    m_keepAliveTimer.stop();
    // The timer is stopped before the devices, so no tick can start a device again after it has
    // been stopped.
    stopDeviceMode();
    navigation.leaveCriticalSection();
}

void OutputTestDataModel::prepareAndExecuteScreenExit()
{
    if (m_deviceModeEnabled)
        endDeviceMode();
}

void OutputTestDataModel::populateModel()
{
    INode *node = selectedNode();
    // Without a selected device, the previous rows stay as they are.
    if (!node)
        return;
    m_rows.clear();
    // An actuator of the device shown before is no longer chosen.
    m_selectedEntry.reset();
    m_selectedIndex = -1;
    IOutputTestObject *outputTest = node->getOutputTestObject();
    // A device without an output-test object gets no rows.
    m_entries = outputTest ? outputTest->entries() : QList<std::shared_ptr<IOutputTestEntry>>();
    const QString changeValues = qtTrId("OUTPUT_TEST_CHANGE_VALUES_DESCRIPTION");
    for (int i = 0; i < m_entries.size(); ++i) {
        const std::shared_ptr<IOutputTestEntry> &entry = m_entries.at(i);
        const QStringList values = entry->getCommandValues();
        // A value accepted earlier for this node address and actuator index wins. Otherwise the
        // entry's first command value is used, which is an empty string when the entry offers
        // none.
        const auto chosen = m_chosenValues.constFind(ActuatorKey(nodeNumber(node), i));
        const QString value = chosen != m_chosenValues.constEnd() ? *chosen : values.value(0);
        auto *row = new MenuItemRepresentation;
        row->setItemType(MenuItemRepresentation::DATAPOINT_SETTABLE);
        row->setName(entry->getName());
        // A value the entry does not currently offer, including the empty one, shows as "--".
        row->setValue(values.contains(value) ? value : unknownValue);
        row->setDescription(changeValues + entry->getName());
        appendRow(row);
    }
}

void OutputTestDataModel::setSelectedIndex(int index)
{
    // The selection changes only for an index inside m_entries, so an out-of-range call keeps the
    // previous actuator.
    index = std::max(index, 0);
    if (index >= m_entries.size())
        return;
    m_selectedIndex = index;
    m_selectedEntry = m_entries.at(index);
    setCommandValues(m_selectedEntry->getCommandValues());
}

void OutputTestDataModel::setCurrentCommandValue(const QString &value)
{
    // The "sent" notice is shown before any check, so it also appears when no actuator is chosen
    // and nothing is sent.
    setNotificationText(1, qtTrId("OUTPUT_TEST_COMMAND_SENT_NOTIFICATION") + QStringLiteral("..."), NotificationMs);
    if (!m_selectedEntry)
        return;
    if (!m_selectedEntry->setActuatorCommandValue(value)) {
        setNotificationText(2, qtTrId("OUTPUT_TEST_COMMAND_DECLINED_NOTIFICATION"), NotificationMs);
        return;
    }
    // The index is checked against the rows, which populateModel builds one per entry. The value
    // is remembered only once the command was accepted.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_rows.size()) {
        m_chosenValues.insert(ActuatorKey(nodeNumber(selectedNode()), m_selectedIndex), value);
        if (auto *row = qobject_cast<MenuItemRepresentation *>(m_rows.at(m_selectedIndex)))
            row->setValue(value);
    }
    setNotificationText(0, qtTrId("OUTPUT_TEST_COMMAND_ACCEPTED_NOTIFICATION"), NotificationMs);
}

void OutputTestDataModel::setCommandValues(const QStringList &commandValues)
{
    // An unchanged value emits nothing, so bindings are notified only on real changes.
    if (commandValues == m_commandValues)
        return;
    m_commandValues = commandValues;
    emit commandValuesChanged(m_commandValues);
}

void OutputTestDataModel::setDeviceModeEnabled(bool deviceModeEnabled)
{
    if (deviceModeEnabled == m_deviceModeEnabled)
        return;
    m_deviceModeEnabled = deviceModeEnabled;
    emit deviceModeEnabledChanged(m_deviceModeEnabled);
}
