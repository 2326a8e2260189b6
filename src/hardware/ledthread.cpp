/*
 * Plays the status LED patterns from three single-shot timers. SetMode sets both LEDs and starts
 * or stops the 500 ms blink timer. BlinkTimeout flips the phase and starts the blink timer again;
 * in locking mode it also starts a 150 ms timer that switches the red LED. Two process-wide
 * mutexes guard mode changes and blink steps separately, and run takes no part in the switching.
 */
#include "hardware/ledthread.h"

#include "foundation/logger.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

const int blinkMs = 500;
const int redLedDelayMs = 150;
const unsigned int ledPassMs = 100;

// One for the mode changes, one for the blink steps, shared by every LED
// thread of the process: the LEDs are the unit's.
QMutex &modeMutex()
{
    static QMutex mutex;
    return mutex;
}

QMutex &blinkMutex()
{
    static QMutex mutex;
    return mutex;
}

// Each timer is single-shot, so a blink step must start m_blinkTimer again itself to keep
// blinking.
std::unique_ptr<ITimer> singleShot(const TimerFactory &timers, int msec, std::function<void()> callback)
{
    std::unique_ptr<ITimer> timer = timers();
    timer->setSingleShot(true);
    timer->setInterval(msec);
    timer->setCallback(std::move(callback));
    return timer;
}

} // namespace

LedThread::LedThread(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
{
    LOGF(LogLevel::Warning, "Real Hardware for the LED is not enabled");
    const TimerFactory &timers = this->clocks().timers;
    m_blinkTimer = singleShot(timers, blinkMs, [this] { BlinkTimeout(); });
    m_redOnTimer = singleShot(timers, redLedDelayMs, [this] { turnRedLedOn(); });
    m_redOffTimer = singleShot(timers, redLedDelayMs, [this] { turnRedLedOff(); });
    // m_mode starts at -1, so this first call is not dropped as a repeat and sets the LEDs to
    // their no-error state.
    SetMode(NoErrorMode);
}

LedThread::~LedThread() = default;

void LedThread::run()
{
    // The LEDs are switched from the GUI thread; the loop only reports life.
    runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), ledPassMs);
}

void LedThread::SetLockingMode()
{
    SetMode(LockingMode);
}

void LedThread::SetBlockingMode()
{
    SetMode(BlockingMode);
}

void LedThread::SetWarningMode()
{
    SetMode(WarningMode);
}

void LedThread::SetNoErrorMode()
{
    SetMode(NoErrorMode);
}

void LedThread::SetMode(int mode)
{
    QMutexLocker lock(&modeMutex());
    // Asking again for the current blinking mode returns here and keeps its phase running.
    if (mode == m_mode)
        return;
    m_mode = mode;
    // A red LED switch still pending belongs to the old pattern.
    m_redOnTimer->stop();
    m_redOffTimer->stop();
    switch (mode) {
    case NoErrorMode:
        m_blinkTimer->stop();
        m_firstLed.TurnOn();
        m_redLed.TurnOff();
        break;
    case BlockingMode:
        m_blinkTimer->stop();
        m_firstLed.TurnOff();
        m_redLed.TurnOn();
        break;
    case WarningMode:
    case LockingMode:
        m_firstLed.TurnOff();
        m_redLed.TurnOff();
        // With phase false the first step lights the LED, 500 ms after the mode change. In warning
        // mode that is the first LED; in locking mode it is the red LED, 150 ms after that.
        m_blinkPhase = false;
        m_blinkTimer->start();
        break;
    default:
        LOGF(LogLevel::Error, "Unknown led mode requested");
        break;
    }
}

void LedThread::BlinkTimeout()
{
    QMutexLocker lock(&blinkMutex());
    // The mode is read once, so the branch stays consistent if SetMode changes it meanwhile.
    // SetMode holds the other mutex, so it is not excluded here.
    const int mode = m_mode;
    if (mode == WarningMode) {
        if (!m_blinkPhase)
            m_firstLed.TurnOn();
        else
            m_firstLed.TurnOff();
        m_blinkPhase = !m_blinkPhase;
    } else if (mode == LockingMode) {
        // Example: phase false gives on true. The red-on timer starts, redLedStateChange(true) is
        // emitted now, and the red LED lights 150 ms later. The next step does the reverse.
        const bool on = !m_blinkPhase;
        (on ? m_redOnTimer : m_redOffTimer)->start();
        emit redLedStateChange(on);
        m_blinkPhase = on;
    } else {
        // A late timeout in no-error or blocking mode ends here without starting the timer again,
        // so blinking stops.
        return;
    }
    m_blinkTimer->start();
}

void LedThread::turnRedLedOn()
{
    // In no-error mode the blink timer is stopped, so a late call cannot light the red LED that
    // SetMode turned off.
    if (m_blinkTimer->isActive())
        m_redLed.TurnOn();
}

void LedThread::turnRedLedOff()
{
    m_redLed.TurnOff();
}
