/*
 * Drives the automatic filling page. It reads the fill state, mode and last-error data points from
 * a node and turns them into signals for a nine-state Qt state machine. Each state assigns the
 * button text, help text and the abortable, fillingAllowed and fillingFinished properties. onEntry
 * reads the node and makes the first decision at once, and updateModelContent repeats the decision
 * and re-reads the water pressures on each refresh. Button handlers send the start and stop
 * service commands based on the last fill state that was read.
 */
#include "service/autofillingdatamodel.h"

#include "app/functiongroupmenus.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "app/storeandsignal.h"
#include "appliance/appliancestate.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/inode.h"
#include "foundation/installermode.h"
#include "foundation/logger.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/iwaterpressureservice.h"

#include <QCoreApplication>
#include <QState>

namespace {

// The function group type looked up when no node is passed in; the settings button looks it up
// too.
constexpr uint16_t AutoFillingFunctionGroup = 0x30D;
// Data point indices read in initializeFromNode; the error history is read at sub-index 1, the
// others at 0.
constexpr uint16_t FillStateIndex = 0x50AA;
constexpr uint16_t ModeIndex = 0x304D;
constexpr uint16_t ErrorHistoryIndex = 0x1003;
// toggleFilling sends this command with StartFilling or StopFilling as its argument.
constexpr uint8_t ServiceCommand = 0x31;
constexpr uint8_t StartFilling = 7;
constexpr uint8_t StopFilling = 8;
// The appliance's status code while it waits for the installer.
constexpr uint8_t InstallerStatusCode = 46;

} // namespace

AutoFillingDataModel::AutoFillingDataModel(INode *node)
    : DataModel(QString(), QString())
    , m_node(node)
{
    if (!m_node) {
        // When no node is given, the node of the first unit of the auto-filling group is used, if
        // such a unit exists.
        if (FunctionUnit *unit = FunctionUnitMapper::instance()->getFunctionUnitByType(AutoFillingFunctionGroup, -1, -1))
            m_node = unit->getNode();
    }
    // Without a node there is no pressure service, and onEntry skips all reads.
    if (m_node)
        m_waterPressureService = m_node->getWaterPressureService();
    setTitle(qtTrId("AUTO_FILLING_TITLE"));
    setDescription(qtTrId("AUTO_FILLING_CONFIGURE_DESCRIPTION"));
    setAbortable(false);
    updateInterval = 1000;
    // The machine is started here, but its first state is only entered once posted events run; see
    // decideOnFirstRead.
    buildStateMachine();
}

AutoFillingDataModel::~AutoFillingDataModel() = default;

void AutoFillingDataModel::buildStateMachine()
{
    // One row per state; the rows follow StateId order because states[i] is indexed by that enum.
    struct Assignments
    {
        const char *name;
        const char *button; // null: not assigned; "" empty
        bool abortable;
        bool fillingAllowed;
        int fillingFinished; // -1: not assigned
        const char *help;
    };
    static const Assignments table[] = {
        {"Disabled", "", false, false, -1, "AUTO_FILLING_NOT_ENABLED_HELPTEXT"},
        {"Enabled", "AUTO_FILLING_START_BTNTEXT", false, true, 0, "AUTO_FILLING_STANDBY_TOPUP_NEEDED_HELPTEXT"},
        {"Needed", "AUTO_FILLING_START_BTNTEXT", true, true, 0, "AUTO_FILLING_NEEDED_HELPTEXT"},
        {"Active", "AUTO_FILLING_PAUSE_BTNTEXT", false, true, 0, "AUTO_FILLING_IN_PROGRESS_HELPTEXT"},
        {"Ended", "AUTO_FILLING_EXIT_BTNTEXT", false, true, 1, "AUTO_FILLING_ENDED_HELPTEXT"},
        {"Timeout", "AUTO_FILLING_RESTART_BTNTEXT", true, true, -1, "AUTO_FILLING_TIMED_OUT_HELPTEXT"},
        {"IntervalTimeout", "AUTO_FILLING_RESTART_BTNTEXT", true, true, -1, "AUTO_FILLING_INTERVAL_TIMED_OUT_HELPTEXT"},
        {"Pending", "", true, false, -1, "AUTO_FILLING_TEMPORARILY_UNAVAILABLE_HELPTEXT"},
        {"EnabledStandby", "AUTO_FILLING_EXIT_BTNTEXT", false, true, 1, "AUTO_FILLING_STANDBY_HELPTEXT"},
    };
    enum StateId { Disabled, Enabled, Needed, Active, Ended, Timeout, IntervalTimeout, Pending, EnabledStandby };

    QState *states[9];
    for (int i = 0; i < 9; ++i) {
        const Assignments &row = table[i];
        auto *state = new QState(&m_stateMachine);
        state->setObjectName(QString::fromLatin1(row.name));
        // An empty button string gives an empty QString instead of a translation of "".
        state->assignProperty(this, "buttonText", *row.button ? qtTrId(row.button) : QString());
        state->assignProperty(this, "abortable", row.abortable);
        state->assignProperty(this, "fillingAllowed", row.fillingAllowed);
        // A value of -1 assigns nothing, so Timeout, IntervalTimeout, Pending and Disabled keep
        // whatever fillingFinished value the previous state left.
        if (row.fillingFinished >= 0)
            state->assignProperty(this, "fillingFinished", row.fillingFinished == 1);
        state->assignProperty(this, "helpText", qtTrId(row.help));
        states[i] = state;
    }
    // On entering Active, updateFillingRunningText also sets the help text with the operational
    // pressure appended.
    connect(states[Active], &QState::entered, this, &AutoFillingDataModel::updateFillingRunningText);

    using Signal = void (AutoFillingDataModel::*)();
    // Each transition fires when this model emits the given signal while the machine is in the
    // from state.
    const auto add = [this, &states](int from, Signal signal, int to) {
        states[from]->addTransition(this, signal, states[to]);
    };
    const Signal enabled = &AutoFillingDataModel::autoFillingEnabled;
    const Signal enabledStandby = &AutoFillingDataModel::autoFillingEnabledStandby;
    const Signal disabled = &AutoFillingDataModel::autoFillingDisabled;
    const Signal standby = &AutoFillingDataModel::autoFillingStandby;
    const Signal needed = &AutoFillingDataModel::autoFillingNeeded;
    const Signal active = &AutoFillingDataModel::autoFillingActive;
    const Signal pending = &AutoFillingDataModel::autoFillingPending;
    const Signal timeout = &AutoFillingDataModel::autoFillingTimeout;
    const Signal intervalTimeout = &AutoFillingDataModel::autoFillingIntervalTimeout;

    // Disabled leaves only on the two enable signals, so the fill-state signals have no effect
    // until one of them has moved the machine.
    add(Disabled, enabled, Enabled);
    add(Disabled, enabledStandby, EnabledStandby);

    // Enabled has no standby transition; a fill state of 0 read there leaves the machine in
    // Enabled.
    add(Enabled, enabledStandby, EnabledStandby);
    add(Enabled, disabled, Disabled);
    add(Enabled, needed, Needed);
    add(Enabled, active, Active);
    add(Enabled, pending, Pending);
    add(Enabled, timeout, Timeout);
    add(Enabled, intervalTimeout, IntervalTimeout);

    add(Needed, disabled, Disabled);
    // A fill state of 0 read in Needed, Active, Timeout, IntervalTimeout or Pending leads to
    // Ended, whose button exits and whose fillingFinished is true.
    add(Needed, standby, Ended);
    add(Needed, active, Active);
    add(Needed, pending, Pending);
    add(Needed, timeout, Timeout);
    add(Needed, intervalTimeout, IntervalTimeout);

    add(Active, disabled, Disabled);
    add(Active, standby, Ended);
    add(Active, needed, Needed);
    add(Active, pending, Pending);
    add(Active, timeout, Timeout);
    add(Active, intervalTimeout, IntervalTimeout);

    // Ended reacts only to disabled, needed and active, so standby, pending and the timeout
    // signals leave it in place.
    add(Ended, disabled, Disabled);
    add(Ended, needed, Needed);
    add(Ended, active, Active);

    // Both timeout states share these four exits; a needed signal or a repeated timeout keeps them
    // where they are.
    for (int from : {Timeout, IntervalTimeout}) {
        add(from, disabled, Disabled);
        add(from, standby, Ended);
        add(from, active, Active);
        add(from, pending, Pending);
    }

    add(Pending, standby, Ended);
    add(Pending, needed, Needed);
    add(Pending, active, Active);
    add(Pending, timeout, Timeout);
    add(Pending, intervalTimeout, IntervalTimeout);

    // The machine returns from EnabledStandby to Enabled when a refresh finds the pressure below
    // the operational pressure.
    add(EnabledStandby, enabled, Enabled);
    add(EnabledStandby, disabled, Disabled);
    add(EnabledStandby, needed, Needed);
    add(EnabledStandby, active, Active);
    add(EnabledStandby, pending, Pending);
    add(EnabledStandby, timeout, Timeout);
    add(EnabledStandby, intervalTimeout, IntervalTimeout);

    m_stateMachine.setInitialState(states[Disabled]);
    m_stateMachine.start();
}

// With flat states there is at most one active state; the result is empty before the machine has
// started.
QString AutoFillingDataModel::stateName() const
{
    const QSet<QAbstractState *> active = m_stateMachine.configuration();
    return active.isEmpty() ? QString() : (*active.cbegin())->objectName();
}

bool AutoFillingDataModel::confirmNavigationRequest(const NavigationRequest &request)
{
    // Refuses only requests of priority 3, and only while the fill state is 1 to 3 (needed, active
    // or pending); any other request is accepted.
    return !(request.priority == 3 && m_fillState >= 1 && m_fillState <= 3);
}

void AutoFillingDataModel::onEntry()
{
    // Without a node, only the defaults set in the constructor are published.
    if (m_node) {
        initializeFromNode(m_node);
        decideOnFirstRead();
    }
    publishProperties();
}

void AutoFillingDataModel::decideOnFirstRead()
{
    // The page shows its help text and rows from the first read on, not
    // those of the machine's first state until the first refresh. The
    // machine would enter that state on the next turn of the event loop; it
    // is started now, so that the first decision follows at once.
    if (!m_stateMachine.isRunning())
        QCoreApplication::sendPostedEvents(&m_stateMachine, QEvent::MetaCall);
    // If the posted start has still not run, the first decision is left to the next refresh.
    if (m_stateMachine.isRunning())
        updateStateMachine();
}

// Caches the data points, then sets pressure defaults that updateWaterPressures replaces where a
// read succeeds.
void AutoFillingDataModel::initializeFromNode(INode *node)
{
    m_fillingModeText = qtTrId("AUTO_FILLING_MODE_FILLING");
    m_fillStateDataPoint = node->getMetaDataPoint(FillStateIndex, 0);
    m_modeDataPoint = node->getMetaDataPoint(ModeIndex, 0);
    m_lastErrorDataPoint = node->getMetaDataPoint(ErrorHistoryIndex, 1);
    if (m_waterPressureService) {
        setGaugeMinimumValue(m_waterPressureService->getGaugeMinimumValue());
        setGaugeMaximumValue(m_waterPressureService->getGaugeMaximumValue());
        setCurrentMaximumWaterPressure(m_waterPressureService->getCurrentMaximumWaterPressure());
    } else {
        setGaugeMinimumValue(0.0);
        setGaugeMaximumValue(3.0);
        setCurrentMaximumWaterPressure(2.5);
    }
    // The starting values; a failed read later keeps them, e.g. an operational pressure of 2.0.
    setCurrentWaterPressure(0.0);
    setCurrentMinimumWaterPressure(0.8);
    setOperationalWaterPressure(2.0);
    updateWaterPressures();
}

void AutoFillingDataModel::updateWaterPressures()
{
    // Each read below is applied only when it reports success, so a failed read keeps the previous
    // value.
    if (!m_waterPressureService)
        return;
    bool ok = false;
    double value = m_waterPressureService->getCurrentWaterPressure(&ok);
    if (ok)
        setCurrentWaterPressure(value);
    ok = false;
    value = m_waterPressureService->getCurrentMinimumWaterPressure(&ok);
    if (ok)
        setCurrentMinimumWaterPressure(value);
    ok = false;
    value = m_waterPressureService->getOperationalWaterPressure(&ok);
    if (ok)
        setOperationalWaterPressure(value);
}

void AutoFillingDataModel::updateModelContent()
{
    // The state decision runs before the pressure re-read, so it compares the pressures from the
    // previous refresh or from entry.
    updateStateMachine();
    updateWaterPressures();
}

void AutoFillingDataModel::updateStateMachine()
{
    // Access mode values above 1 count as installer access.
    const auto accessAboveUser = [] { return InstallerMode::instance().getAccessModeInt() > 1; };

    bool enabled = false;
    // The mode counts as enabled only when it is read successfully and is nonzero; a missing or
    // non-enum data point means disabled.
    if (auto *mode = dynamic_cast<IMetaDataPointEnum *>(m_modeDataPoint)) {
        bool ok = false;
        const uint8_t value = mode->getValue(&ok, 0);
        enabled = ok && value > 0;
    }
    // When disabled, the fill state and error are not read, so m_fillState keeps its last value.
    if (!enabled) {
        emit autoFillingDisabled();
        setInstallerMode(accessAboveUser());
        return;
    }

    // For example, a pressure of 1.2 below an operational 2.0 emits autoFillingEnabled, and a
    // pressure of 2.1 emits autoFillingEnabledStandby.
    if (m_currentWaterPressure >= m_operationalWaterPressure)
        emit autoFillingEnabledStandby();
    else
        emit autoFillingEnabled();

    if (auto *fillState = dynamic_cast<IMetaDataPointEnum *>(m_fillStateDataPoint)) {
        // A failed read keeps the state last read: its value is not the
        // device's.
        bool ok = false;
        const uint8_t value = fillState->getValue(&ok, 0);
        if (ok)
            m_fillState = value;
    }

    // Stays 0 when there is no numeric error data point, so neither timeout branch runs.
    int errorCode = 0;
    if (auto *lastError = dynamic_cast<IMetaDataPointNumeric *>(m_lastErrorDataPoint)) {
        bool ok = false;
        errorCode = int(lastError->getValue(&ok, 0));
    }

    // The timeout codes take precedence over the fill state: no fill-state signal is emitted in
    // these branches.
    if (errorCode == 0x221 || errorCode == 0x2102) {
        LOGF(LogLevel::Error, "auto filling state timeout");
        enableUserAttentionRequired();
        emit autoFillingTimeout();
    } else if (errorCode == 0x222 || errorCode == 0x2202) {
        LOGF(LogLevel::Error, "auto filling state interval timeout");
        enableUserAttentionRequired();
        emit autoFillingIntervalTimeout();
    } else {
        // A trace of the state each refresh finds, not a fault.
        switch (m_fillState) {
        case 0:
            LOGF(LogLevel::Debug, "auto filling state standby");
            disableUserAttentionRequired();
            emit autoFillingStandby();
            break;
        case 1:
            LOGF(LogLevel::Debug, "auto filling state needed");
            enableUserAttentionRequired();
            emit autoFillingNeeded();
            break;
        case 2:
            LOGF(LogLevel::Debug, "auto filling state active");
            enableUserAttentionRequired();
            emit autoFillingActive();
            break;
        case 3:
            LOGF(LogLevel::Debug, "auto filling state pending");
            enableUserAttentionRequired();
            emit autoFillingPending();
            break;
        // Fill states above 3 emit nothing, and the machine stays where it is.
        default:
            break;
        }
    }

    const HmiTrendingString record = ApplianceState::instance().getHMIDisplayInfo(m_node);
    // These error codes, or the installer status code in the display record, force installer mode
    // regardless of access level.
    if (errorCode == 0x21F || errorCode == 0x1F02 || record.deviceState == InstallerStatusCode) {
        setInstallerMode(true);
        return;
    }
    setInstallerMode(accessAboveUser());
}

bool AutoFillingDataModel::fillingRunning()
{
    // True for every nonzero fill state, including needed and pending.
    return m_fillState > 0;
}

void AutoFillingDataModel::fillingButtonPushed()
{
    // Once a state has set fillingFinished, the button only leaves the page.
    if (m_fillingFinished) {
        NavigationManager::instance().goBack();
        return;
    }
    // Needed or standby starts the filling, active stops it, and pending or any other value does
    // nothing.
    switch (m_fillState) {
    case 0:
    case 1:
        toggleFilling(true);
        break;
    case 2:
        toggleFilling(false);
        break;
    default:
        break;
    }
}

void AutoFillingDataModel::abortFilling()
{
    // Standby or any value above 3 sends nothing.
    switch (m_fillState) {
    case 2:
        // Once to pause, once to end the filling.
        toggleFilling(false);
        toggleFilling(false);
        break;
    case 1:
    case 3:
        toggleFilling(false);
        break;
    default:
        break;
    }
}

void AutoFillingDataModel::settingsButtonPushed()
{
    FunctionUnit *unit = FunctionUnitMapper::instance()->getFunctionUnitByType(AutoFillingFunctionGroup, -1, -1);
    // Returns silently when the unit is missing or its group has no registered menu.
    if (!unit || !FunctionGroupMenus::find(unit->getFunctionGroupType()))
        return;
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("SpecializedFunctionGroupDataModel"), unit),
               QStringLiteral("ListViewMenu"));
}

void AutoFillingDataModel::finishAutoFilling()
{
    // The notification text is filled with the mode text loaded in initializeFromNode.
    setNotificationText(0, qtTrId("AUTO_FILLING_FINISHED_NOTIFICATION").arg(m_fillingModeText), NotificationMs);
    NavigationManager::instance().goBack();
}

void AutoFillingDataModel::updateFillingRunningText()
{
    // For example, an operational pressure of 2.5 appends "2.5" and the bar unit text.
    setHelpText(qtTrId("AUTO_FILLING_IN_PRGRESS_HELPTEXT") + QStringLiteral("%1").arg(m_operationalWaterPressure)
                + qtTrId("UNIT_BAR"));
}

void AutoFillingDataModel::toggleFilling(bool start)
{
    LOGF(LogLevel::Error, "toggling auto filling: %d", start ? 1 : 0);
    if (!m_node)
        return;
    // A true return from sendCommand ends here; otherwise a failure notification is chosen.
    if (m_node->sendCommand(ServiceCommand, start ? StartFilling : StopFilling, IServiceToolCommandHandler::ReplyCallback()))
        return;
    // A failed stop while pending gives no notification; standby or active reports a stop error,
    // and needed reports an abort error.
    const char *id = nullptr;
    if (start)
        id = "AUTO_FILLING_ERROR_START_NOTIFICATION";
    else if (m_fillState == 0 || m_fillState == 2)
        id = "AUTO_FILLING_ERROR_STOP_NOTIFICATION";
    else if (m_fillState == 1)
        id = "AUTO_FILLING_ERROR_ABORT_NOTIFICATION";
    if (id)
        setNotificationText(2, qtTrId(id).arg(m_fillingModeText), NotificationMs);
}

// The current pressure is compared with the operational pressure in updateStateMachine; each
// setter stores its value through storeAndSignal with the matching change signal.
void AutoFillingDataModel::setCurrentWaterPressure(double value)
{
    storeAndSignal(this, m_currentWaterPressure, value, &AutoFillingDataModel::currentWaterPressureChanged);
}

void AutoFillingDataModel::setCurrentMinimumWaterPressure(double value)
{
    storeAndSignal(this, m_currentMinimumWaterPressure, value,
                   &AutoFillingDataModel::currentMinimumWaterPressureChanged);
}

void AutoFillingDataModel::setOperationalWaterPressure(double value)
{
    storeAndSignal(this, m_operationalWaterPressure, value, &AutoFillingDataModel::operationalWaterPressureChanged);
}

void AutoFillingDataModel::setGaugeMinimumValue(double value)
{
    storeAndSignal(this, m_gaugeMinimumValue, value, &AutoFillingDataModel::gaugeMinimumValueChanged);
}

void AutoFillingDataModel::setGaugeMaximumValue(double value)
{
    storeAndSignal(this, m_gaugeMaximumValue, value, &AutoFillingDataModel::gaugeMaximumValueChanged);
}

void AutoFillingDataModel::setCurrentMaximumWaterPressure(double value)
{
    storeAndSignal(this, m_currentMaximumWaterPressure, value,
                   &AutoFillingDataModel::currentMaximumWaterPressureChanged);
}

void AutoFillingDataModel::setButtonText(const QString &value)
{
    storeAndSignal(this, m_buttonText, value, &AutoFillingDataModel::buttonTextChanged);
}

// Also assigned by the states in the machine's table through the fillingFinished property, and
// read by fillingButtonPushed.
void AutoFillingDataModel::setFillingFinished(bool value)
{
    storeAndSignal(this, m_fillingFinished, value, &AutoFillingDataModel::fillingFinishedChanged);
}

void AutoFillingDataModel::setHelpText(const QString &value)
{
    storeAndSignal(this, m_helpText, value, &AutoFillingDataModel::helpTextChanged);
}

void AutoFillingDataModel::setAbortable(bool value)
{
    storeAndSignal(this, m_abortable, value, &AutoFillingDataModel::abortableChanged);
}

void AutoFillingDataModel::setInstallerMode(bool value)
{
    storeAndSignal(this, m_installerMode, value, &AutoFillingDataModel::installerModeChanged);
}

void AutoFillingDataModel::setFillingAllowed(bool value)
{
    storeAndSignal(this, m_fillingAllowed, value, &AutoFillingDataModel::fillingAllowedChanged);
}
