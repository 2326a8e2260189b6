#include "app/statusbarmodel.h"

#include "appliance/errorpriorityevent.h"
#include "appliance/operatingmodedatapoint.h"
#include "appliance/systemtimechangeevent.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/inode.h"
#include "datapoints/itrendingstringmonitor.h"
#include "foundation/functiongroupids.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/iconpaths.h"
#include "foundation/localtimeprovider.h"
#include "foundation/qttimer.h"
#include "system/errorentry.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/loadtestmodechangeevent.h"
#include "system/servicenotificationchangeevent.h"

#include <QQmlContext>
#include <QQuickView>

namespace {

// The first producer: function group 0x1001, variant 1, any subtype.
constexpr int ProducerVariant = 1;
constexpr int AnySubtype = -1;

// Appliance status codes (status-record byte 8) of a heat demand.
bool isHeatDemandStatus(uint8_t status)
{
    return status == 1 || status == 2;
}

// The priorities of the errors the user is shown: lockouts, blocking and
// attention errors.
bool isShownErrorPriority(int priority)
{
    return priority == 0 || priority == 3 || priority == 6;
}

QString errorColorOf(int priority)
{
    switch (priority) {
    case 0: return QStringLiteral("red");
    case 3: return QStringLiteral("#FF7800");
    case 6: return QStringLiteral("grey");
    default: return QString::fromLatin1(StatusBarModel::NoErrorColor);
    }
}

} // namespace

const char *const StatusBarModel::NoErrorColor = "#00000000";

StatusBarModel::StatusBarModel(QQuickView *view, FunctionUnitMapper *mapper, TimerFactory timers)
    : m_mapper(mapper)
    , m_errorColor(QString::fromLatin1(NoErrorColor))
{
    timers = QtTimer::orDefault(std::move(timers));
    m_slowTimer = timers();
    m_fastTimer = timers();
    m_minuteTimer = timers();

    if (view)
        view->rootContext()->setContextProperty(QStringLiteral("StatusBarModel"), this);
    // The installation's error may have been chosen before the bar exists.
    HMIEventAggregator::subscribe(this, ErrorPriorityEvent::eventType());

    m_slowTimer->setCallback([this] { slowUpdate(); });
    m_slowTimer->setSingleShot(false);
    m_slowTimer->setInterval(SlowIntervalMs);
    m_slowTimer->start();
    m_fastTimer->setCallback([this] { fastUpdate(); });
    m_fastTimer->setSingleShot(false);
    m_fastTimer->setInterval(FastIntervalMs);
    m_fastTimer->start();
    // Armed once a time is shown, and again at each change of it: whoever
    // changed it.
    m_minuteTimer->setCallback([this] { minuteTurned(); });
    m_minuteTimer->setSingleShot(true);
    connect(this, &StatusBarModel::localTimeChanged, this, &StatusBarModel::armMinuteTimer);
}

StatusBarModel::~StatusBarModel() = default;

bool StatusBarModel::eventFilter(QObject *, QEvent *event)
{
    const int type = event->type();
    if (type == LoadTestModeChangeEvent::eventType())
        setLoadTestActive(static_cast<LoadTestModeChangeEvent *>(event)->getLoadTestMode() != 0);
    else if (type == ServiceNotificationChangeEvent::eventType())
        setServiceNotificationActive(static_cast<ServiceNotificationChangeEvent *>(event)->getCurrentState() != 0);
    else if (type == ErrorPriorityEvent::eventType())
        showError(ErrorPriorityEvent::errorEntryOf(event));
    else if (type == SystemTimeChangeEvent::eventType())
        slowUpdate();
    return false;
}

void StatusBarModel::showError(const ErrorEntry *entry)
{
    if (!entry)
        return;
    const int priority = entry->errorPriority();
    setErrorActive(entry->errorCode() != ErrorEntry::NoError && isShownErrorPriority(priority));
    // The colour follows the priority alone, also without an error code.
    setErrorColor(errorColorOf(priority));
}

void StatusBarModel::slowUpdate()
{
    LocalTimeProvider &time = LocalTimeProvider::instance();
    // A clock read once and counted on from there is read again, so that a
    // change made at the appliance, or elsewhere, shows.
    time.refreshClock();
    setLocalTime(time.currentDateTime());
    if (m_mapper)
        setXelbusNodeIDs(m_mapper->getXelbusNodeIds());
}

void StatusBarModel::armMinuteTimer()
{
    if (!m_localTime.isValid()) {
        m_minuteTimer->stop();
        return;
    }
    const QTime shown = m_localTime.time();
    const int intoMinuteMs = shown.second() * 1000 + shown.msec();
    m_minuteTimer->setInterval(60000 - intoMinuteMs + MinuteTurnMarginMs);
    m_minuteTimer->start();
}

void StatusBarModel::minuteTurned()
{
    // No bus read: the clock counts on from its last reading. A timer that
    // came early shows the old minute again and is armed for the rest of it;
    // a clock that stands still changes nothing and arms nothing.
    setLocalTime(LocalTimeProvider::instance().currentDateTime());
}

void StatusBarModel::fastUpdate()
{
    updateProducerFields();
    updateOperatingModeIcon();
}

void StatusBarModel::updateProducerFields()
{
    FunctionUnit *producer =
        m_mapper ? m_mapper->getFunctionUnitByType(FunctionGroupId::Producer, ProducerVariant, AnySubtype) : nullptr;
    INode *node = producer ? producer->getNode() : nullptr;
    ITrendingStringMonitor *monitor = node ? node->getTrendingStringMonitor() : nullptr;
    if (!monitor)
        return;
    const HmiTrendingString record = monitor->getTrendingString();
    setChDisabled(!record.byte0Bits[1]);
    setFlameOn(record.byte1Bits[0]);
    setDhwPrimaryActive(record.byte2Bits[4]);
    setHeatDemand(isHeatDemandStatus(record.deviceState));
    // Hundredths of a percent, truncated.
    setPowerLevel(record.bytes15And16 / 100);
}

void StatusBarModel::updateOperatingModeIcon()
{
    if (!m_operatingMode) {
        // Until the master node is known there is nothing to build the mode
        // over; a later run tries again.
        INode *master = m_mapper ? m_mapper->getMasterNode(0) : nullptr;
        if (!master)
            return;
        m_operatingMode = std::make_unique<OperatingModeDataPoint>(master);
    }
    // Starts false, so that "no value" is never taken for a mode.
    bool valid = false;
    const int mode = m_operatingMode->getValue(&valid, 0);
    if (valid)
        setOperatingModeIconSource(getOperatingModeIconPath(mode, false, false));
}

#define STATUS_BAR_SETTER(Setter, member, Type, signal)                                                               \
    void StatusBarModel::Setter(Type value)                                                                           \
    {                                                                                                                 \
        if (member == value)                                                                                          \
            return;                                                                                                   \
        member = value;                                                                                               \
        emit signal(member);                                                                                          \
    }

STATUS_BAR_SETTER(setLoadTestActive, m_loadTestActive, bool, loadTestActiveChanged)
STATUS_BAR_SETTER(setServiceNotificationActive, m_serviceNotificationActive, bool, serviceNotificationActiveChanged)
STATUS_BAR_SETTER(setErrorActive, m_errorActive, bool, errorActiveChanged)
STATUS_BAR_SETTER(setErrorColor, m_errorColor, const QVariant &, errorColorChanged)
STATUS_BAR_SETTER(setLocalTime, m_localTime, const QDateTime &, localTimeChanged)
STATUS_BAR_SETTER(setXelbusNodeIDs, m_xelbusNodeIDs, const QList<int> &, xelbusNodeIDsChanged)
STATUS_BAR_SETTER(setChDisabled, m_chDisabled, bool, chDisabledChanged)
STATUS_BAR_SETTER(setDhwPrimaryActive, m_dhwPrimaryActive, bool, dhwPrimaryActiveChanged)
STATUS_BAR_SETTER(setPowerLevel, m_powerLevel, int, powerLevelChanged)
STATUS_BAR_SETTER(setHeatDemand, m_heatDemand, bool, heatDemandChanged)
STATUS_BAR_SETTER(setFlameOn, m_flameOn, bool, flameOnChanged)
STATUS_BAR_SETTER(setAutoFillingStatus, m_autoFillingStatus, int, autoFillingStatusChanged)
STATUS_BAR_SETTER(setOperatingModeIconSource, m_operatingModeIconSource, const QString &, operatingModeIconSourceChanged)

#undef STATUS_BAR_SETTER
