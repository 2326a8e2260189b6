/*
 * Controls the backlight level from two sides. GUI-thread slots and timers work out m_target and
 * the fade steps, and the thread's loop writes each new target through the driver. When powering
 * up, the loop clears m_active so that fade steps wait. A loop-written value lives in a
 * process-wide atomic, shared by every instance. After 2000 ms without a change, the power-save
 * timer sets m_paused. The loop then waits on m_wakeUp until setBrightness unparks it or a stop
 * request wakes it.
 */
#include "hardware/displaybrightnessthread.h"

#include "foundation/logger.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

// The raw brightness the device was last given by a loop.
std::atomic<uint16_t> lastWritten{0};

const int fadeStepMs = 10;
const int powerSaveMs = 2000;
const int pulseMs = 1000;
const unsigned int framebufferPowerUpMs = 200;
const unsigned int brightnessPassMs = 15;
// A parked loop still pongs: it wakes a little more often than the
// watchdog's 2000 ms pong interval, far within its 5 s warning time.
const unsigned long parkedWakeUpMs = 2100;

} // namespace

DisplayBrightnessThread::DisplayBrightnessThread(WatchDogMonitor *monitor, const DeviceClocks &clocks,
                                                 const DisplayBrightness::Paths &paths)
    : WatchDogThreadHelper(monitor, clocks)
    , m_driver(paths)
{
    const TimerFactory &timers = this->clocks().timers;
    // Both fade timers repeat every 10 ms; the pulse timer gets its interval only when it is
    // started.
    m_fadeOutTimer = timers();
    m_fadeOutTimer->setInterval(fadeStepMs);
    m_fadeOutTimer->setSingleShot(false);
    m_fadeOutTimer->setCallback([this] { FaderDeactivate(); });
    m_fadeInTimer = timers();
    m_fadeInTimer->setInterval(fadeStepMs);
    m_fadeInTimer->setSingleShot(false);
    m_fadeInTimer->setCallback([this] { FaderActivate(); });
    m_powerSaveTimer = timers();
    m_powerSaveTimer->setInterval(powerSaveMs);
    m_powerSaveTimer->setSingleShot(true);
    m_powerSaveTimer->setCallback([this] { PowersaveTimer(); });
    m_pulseTimer = timers();
    m_pulseTimer->setSingleShot(true);
    m_pulseTimer->setCallback([this] { PulseBrightNessTimer(); });

    // Whatever the device reports, the loop starts parked.
    m_driver.GetCurrentBrightness();
    // Only a successful open marks the thread initialised, and only then does run() loop.
    if (m_driver.Intialise() == 0)
        setInitialised(true);
    else
        LOGF(LogLevel::Error, "Could not intialise Display Brightness device");
}

DisplayBrightnessThread::~DisplayBrightnessThread() = default;

uint16_t DisplayBrightnessThread::lastWrittenBrightness()
{
    return lastWritten;
}

void DisplayBrightnessThread::resetLastWrittenBrightnessForTesting()
{
    lastWritten = 0;
}

void DisplayBrightnessThread::run()
{
    const std::string name = ThreadNameOf(Q_FUNC_INFO);
    ThreadStart(name);
    while (isInitialised() && LoopPass()) {
    }
    ThreadEnd(name);
}

bool DisplayBrightnessThread::LoopPass()
{
    // A stop request is checked before anything else, so the last pass writes nothing.
    if (isStopRequested())
        return false;
    WatchDogPeriodicHeartbeat();

    // The target is read once, so a change made during this pass is written on the next pass.
    const uint16_t target = m_target;
    if (target != lastWritten) {
        // Coming from dark, the framebuffer is powered and given 200 ms before the first value is
        // written. m_active is false meanwhile, so fade steps wait.
        if (lastWritten == 0) {
            m_active = false;
            m_driver.SetFbPower(true);
            sleepMs(framebufferPowerUpMs);
            m_active = true;
        }
        if (m_driver.SetBrightness(target) == 0) {
            if (target == 0) {
                m_driver.SetFbPower(false);
                emit FadeToBlackDone();
            }
            // This is updated only after a write succeeds, so a failed write is tried again on the
            // next pass.
            lastWritten = target;
        }
    }

    if (m_paused) {
        QMutexLocker lock(&m_mutex);
        m_active = false;
        // Checked under the lock, so that an un-park between the test above
        // and the wait is not lost.
        if (m_paused && !isStopRequested())
            m_wakeUp.wait(&m_mutex, parkedWakeUpMs);
        // The wait ends on a wake-up or after 2100 ms. Either way the loop goes round again and
        // sends its heartbeat.
        m_active = true;
        return isInitialised();
    }
    sleepMs(brightnessPassMs);
    return true;
}

void DisplayBrightnessThread::unpark()
{
    // Setting the flag under the mutex keeps the loop from missing the wake between its check and
    // its wait.
    QMutexLocker lock(&m_mutex);
    m_paused = false;
    m_wakeUp.wakeAll();
}

void DisplayBrightnessThread::RequestToStopThread()
{
    // The stop flag is set before the wake, so the woken loop sees it.
    WatchDogThreadHelper::RequestToStopThread();
    QMutexLocker lock(&m_mutex);
    m_wakeUp.wakeAll();
}

void DisplayBrightnessThread::setBrightness(uint16_t percent, uint16_t rawMaximum)
{
    // An unchanged request does not restart the power-save timer.
    if (percent == m_level && rawMaximum == m_maximum)
        return;
    m_level = percent;
    m_maximum = std::min<uint16_t>(rawMaximum, 255);
    // Levels of 96 % and up give the full maximum. For example, maximum 200 at level 50 gives 100.
    m_target = m_level >= 96 ? m_maximum : uint16_t(m_maximum * m_level / 100);
    if (m_paused)
        unpark();
    // Every change restarts the 2000 ms countdown to parking.
    m_powerSaveTimer->start();
}

void DisplayBrightnessThread::stepDown()
{
    // Levels of 10 or less go straight to 0.
    setBrightness(m_level <= 10 ? 0 : uint16_t(m_level - 10), m_maximum);
}

void DisplayBrightnessThread::stepUp()
{
    // The level is not capped here; FaderActivate stops the fade once the level passes 99.
    setBrightness(uint16_t(m_level + 10), m_maximum);
}

void DisplayBrightnessThread::GetMaxBrightnessAsAPercentage()
{
    // A maximum of 128 reports 128 * 100 / 255 = 50.
    emit returnBrightness(static_cast<unsigned short>(m_maximum * 100 / 255));
}

void DisplayBrightnessThread::SetMaxBrightness(unsigned short percentOfMax)
{
    if (isStopRequested()) {
        LOGF(LogLevel::Warning, "Ignoring request due to shut down of thread requested");
        return;
    }
    m_fadeOutTimer->stop();
    m_fadeInTimer->stop();
    // Rounded up: 50 % is 128.
    const unsigned int raw = (unsigned int)percentOfMax * 255;
    // The level is reset to 100, and setBrightness caps the raw value at 255.
    setBrightness(100, static_cast<uint16_t>(std::min<unsigned int>((raw + 99) / 100, 0xFFFF)));
}

void DisplayBrightnessThread::FadeToBlack()
{
    m_fadeInTimer->stop();
    // A fade already running is left alone; otherwise the first step happens at once.
    if (isStopRequested() || m_fadeOutTimer->isActive())
        return;
    stepDown();
    m_fadeOutTimer->start();
}

void DisplayBrightnessThread::FaderDeactivate()
{
    // Steps are skipped while the loop is inactive, so from 100 the fade takes at least ten 10 ms
    // ticks.
    if (m_active)
        stepDown();
    if (m_level == 0)
        m_fadeOutTimer->stop();
}

void DisplayBrightnessThread::ReactivateScreen()
{
    LOGF(LogLevel::Error, "ReactivateScreen requested");
    m_fadeOutTimer->stop();
    if (m_fadeInTimer->isActive())
        return;
    stepUp();
    m_fadeInTimer->start();
}

void DisplayBrightnessThread::FaderActivate()
{
    if (!m_active)
        return;
    // The check before stepping handles a level already full; the check after handles the step
    // that fills it.
    if (m_level > 99) {
        m_fadeInTimer->stop();
        emit ReactivateScreenDone();
        return;
    }
    stepUp();
    if (m_level > 99) {
        m_fadeInTimer->stop();
        emit ReactivateScreenDone();
    }
}

void DisplayBrightnessThread::PowersaveTimer()
{
    // Only the flag is set; the loop parks on its next pass.
    m_paused = true;
}

void DisplayBrightnessThread::turnBackLightOn()
{
    m_driver.SetFbPower(true);
    unsigned short percent = static_cast<unsigned short>(m_maximum * 100 / 255);
    // A maximum of 0, as at start, reads as 0 % and is replaced by 100 %.
    if (percent < 2) {
        LOGF(LogLevel::Warning, "MaxBrightnessPercentage was set to %d in DB - using 100%% instead", int(percent));
        percent = 100;
    }
    SetMaxBrightness(percent);
}

void DisplayBrightnessThread::TurnBackLightOff()
{
    // These writes go straight to the driver, without the loop, and leave lastWritten unchanged.
    m_driver.SetBrightness(0);
    m_driver.SetFbPower(false);
}

void DisplayBrightnessThread::pulseBrightnessOn()
{
    // A pulse already running is not restarted.
    if (m_pulseTimer->isActive())
        return;
    m_pulseTimer->setInterval(pulseMs);
    m_pulseTimer->start();
}

void DisplayBrightnessThread::pulseBrightnessOff()
{
    if (!m_pulseTimer->isActive())
        return;
    m_pulseTimer->stop();
    // The current target is written back directly.
    m_driver.SetBrightness(m_target);
}

void DisplayBrightnessThread::PulseBrightNessTimer()
{
    // The first tick gives 30 % and the next 100 %, alternating each second until
    // pulseBrightnessOff.
    m_driver.SetBrightnessPercent(m_pulsePhase ? 100 : 30);
    m_pulsePhase = !m_pulsePhase;
    m_pulseTimer->start();
}
