/*
 * Runs the screen's standby cycle on one single-shot timer: awake at construction and on a key
 * press or attention request while faded, faded when the timer fires. It also maps error
 * priorities onto four LED modes and keeps the brightness setting in DatabaseManager; all output
 * leaves as signals or as DisplayBrightnessEvents posted to the HMI event hub, which feeds
 * eventFilter from construction to destruction.
 */
#include "hardware/vx7peripheralcontroller.h"

#include "foundation/databasemanager.h"
#include "foundation/dbentries.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/qttimer.h"
#include "foundation/userattentionevent.h"

namespace {

const uint32_t defaultStandbyMs = 300000;
const int noErrorCode = 255;

} // namespace

VX7PeripheralController &VX7PeripheralController::instance()
{
    static VX7PeripheralController controller;
    return controller;
}

VX7PeripheralController::VX7PeripheralController(TimerFactory timers)
    : QObject(nullptr)
    , m_standbyTimer(QtTimer::orDefault(std::move(timers))())
    , m_standbyInterval(standbyIntervalOf(DatabaseManager::instance().getValue(DbEntry::DisplayFadeTimeout)))
{
    // The timer is configured before reactivateScreen starts it, so the first countdown already
    // uses the stored interval; the listener is added last, once the timer is ready for
    // eventFilter.
    m_standbyTimer->setSingleShot(true);
    m_standbyTimer->setInterval(int(m_standbyInterval));
    m_standbyTimer->setCallback([this] { StandbyTimeout(); });
    reactivateScreen();
    HMIEventAggregator::addListener(this);
}

VX7PeripheralController::~VX7PeripheralController()
{
    // Leaves the event hub before the timer goes, so no event can reach eventFilter with the timer
    // already reset.
    HMIEventAggregator::removeListener(this);
    m_standbyTimer->stop();
    m_standbyTimer.reset();
}

uint32_t VX7PeripheralController::standbyIntervalOf(const QString &setting)
{
    bool ok = false;
    // Example: "90" gives 90000 ms; "0", "3601", "-5" or text give the default 300000; 3600 s is
    // 3600000 ms, well inside 32 bits.
    const uint seconds = setting.toUInt(&ok);
    // Checked in seconds: a huge value must not wrap into a short interval.
    if (!ok || seconds < 1 || seconds > 3600)
        return defaultStandbyMs;
    return seconds * 1000;
}

void VX7PeripheralController::reactivateScreen()
{
    m_asleep = false;
    m_standbyTimer->start();
    emit ReactivateScreen();
    HMIEventAggregator::postEvent(new DisplayBrightnessEvent(2), 0);
}

void VX7PeripheralController::fadeToBlack()
{
    m_asleep = true;
    m_standbyTimer->stop();
    emit FadeToBlack();
    HMIEventAggregator::postEvent(new DisplayBrightnessEvent(0), 0);
}

void VX7PeripheralController::StandbyTimeout()
{
    fadeToBlack();
}

void VX7PeripheralController::WakeUpAndEnableKeyPresses()
{
    HMIEventAggregator::postEvent(new DisplayBrightnessEvent(3), 0);
}

bool VX7PeripheralController::setMaxBrightnessPercentage(unsigned short percent)
{
    const bool stored = DatabaseManager::instance().setValue(DbEntry::MaxBrightnessPercentage, QString::number(percent));
    // Emitted even when storing failed, so the display thread gets the new value either way.
    emit SetMaxBrightness(percent);
    return stored;
}

int VX7PeripheralController::getMaxBrightnessPercentage()
{
    return DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage).toInt();
}

int VX7PeripheralController::usableMaxBrightnessPercentage()
{
    const int stored = getMaxBrightnessPercentage();
    // Example: an empty entry reads as 0 and gives 100, 150 gives 100, 60 stays 60.
    return stored < LowestBrightnessPercent || stored > HighestBrightnessPercent ? HighestBrightnessPercent : stored;
}

void VX7PeripheralController::setErrorPriorityReader(ErrorPriorityReader reader)
{
    m_errorPriorityReader = std::move(reader);
}

void VX7PeripheralController::setErrorLedMode(int mode)
{
    switch (mode) {
    case 0:
    case 1:
        emit SetLedNoErrorMode();
        break;
    case 2:
        emit SetLedWarningMode();
        break;
    case 3:
        emit SetLedBlockingMode();
        break;
    case 4:
        emit SetLedLockingMode();
        break;
    default:
        break;
    }
}

void VX7PeripheralController::showErrorPriority(const ErrorPriority &error)
{
    // Priorities 8 and above and code 255 mean no error; of the rest, 0, 3 and 6 pick locking,
    // blocking and warning, 4 and 7 change nothing, and any other value, negative ones included,
    // clears the LED.
    if (error.errorCode == noErrorCode || error.errorPriority >= 8) {
        setErrorLedMode(0);
        return;
    }
    switch (error.errorPriority) {
    case 0: // locking
        setErrorLedMode(4);
        break;
    case 3: // blocking
        setErrorLedMode(3);
        break;
    case 6: // warning
        setErrorLedMode(2);
        break;
    case 4:
    case 7:
        // Leaves the LED as the error before it had it.
        break;
    default:
        setErrorLedMode(0);
        break;
    }
}

bool VX7PeripheralController::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (!event)
        return false;
    if (m_errorPriorityReader) {
        // Error-priority events end here: they set the LED but never count as activity for the
        // standby timer.
        if (const std::optional<ErrorPriority> error = m_errorPriorityReader(*event)) {
            showErrorPriority(*error);
            return false;
        }
    }
    const bool attention = event->type() == UserAttentionEvent::eventType()
                           && static_cast<UserAttentionEvent *>(event)->isUserAttentionNeeded();
    // Only waking from the faded state sends the screen signals and brightness event; while awake
    // the standby timer is merely started again. Every event is passed on, as the filter always
    // returns false.
    if (event->type() == QEvent::KeyPress || attention) {
        if (m_asleep)
            reactivateScreen();
        else
            m_standbyTimer->start();
    }
    return false;
}
