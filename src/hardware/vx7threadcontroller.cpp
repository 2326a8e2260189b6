/*
 * Owns the software watchdog and the five device threads: the constructor builds the monitor and
 * its repeating poll timer, startThreads creates and connects the threads, and stopThreads
 * disconnects, stops, waits for and deletes them, leaving every pointer null so they can be
 * started again. Button and encoder-crash signals pass through relay slots that emit the
 * application-facing handle signals; LED, click and display signals are wired straight between the
 * threads and the peripheral controller singleton.
 */
#include "hardware/vx7threadcontroller.h"

#include "foundation/databasemanager.h"
#include "foundation/dbentries.h"
#include "foundation/logger.h"
#include "hardware/buttonthread.h"
#include "hardware/clickerthread.h"
#include "hardware/displaybrightnessthread.h"
#include "hardware/ledthread.h"
#include "hardware/magencoderresetthread.h"
#include "hardware/vx7peripheralcontroller.h"
#include "hardware/watchdogmonitor.h"

#include <QMetaType>

namespace {

const int watchdogPollMs = 5000;
const unsigned int stopWaitMs = 500;

} // namespace

VX7ThreadController::VX7ThreadController(WatchDogFailureFunctor *failureFunctor, const DeviceClocks &clocks)
    : QObject(nullptr)
    , m_clocks(clocks.orSystem())
{
    // Button lists travel from the input threads through queued connections.
    qRegisterMetaType<QVector<int>>("QVector<int>");
    // Builds the peripheral controller now, so its settings read, standby timer and event listener
    // exist before any thread is connected to it.
    VX7PeripheralController::instance();
    // Every watched thread gets this monitor; the failure functor and the monotonic clock are
    // handed on to it.
    m_monitor = std::make_unique<WatchDogMonitor>(failureFunctor, m_clocks.monotonic);
    // A repeating timer: every 5000 ms it hands a poll to the monitor through
    // SimulatorWatchdogPongTimeout.
    m_pollTimer = m_clocks.timers();
    m_pollTimer->setSingleShot(false);
    m_pollTimer->setInterval(watchdogPollMs);
    m_pollTimer->setCallback([this] { SimulatorWatchdogPongTimeout(); });
    m_pollTimer->start();
}

VX7ThreadController::~VX7ThreadController()
{
    // A QThread must not be destroyed while it runs.
    if (m_buttonThread || m_displayBrightnessThread || m_clickerThread || m_ledThread || m_magEncoderResetThread)
        stopThreads();
    // The monitor goes only after the threads that report to it are deleted, and the poll timer
    // after it.
    m_monitor.reset();
    m_pollTimer.reset();
}

void VX7ThreadController::startThreads()
{
    // Expects no threads to exist: each start function assigns a new thread object to its pointer,
    // so stopThreads must come between two calls.
    startButtonThread();
    startClickerThread();
    startLedThread();
    startDisplayBrightnessThread();
    startMagEncoderResetThread();
}

void VX7ThreadController::startButtonThread()
{
    m_buttonThread = new ButtonThread(m_monitor.get(), m_clocks);
    m_buttonThread->start(QThread::InheritPriority);
    // QOverload picks between the two buttonPressed overloads of both the thread and the
    // controller.
    connect(m_buttonThread, QOverload<int, int, unsigned int>::of(&ButtonThread::buttonPressed), this,
            QOverload<int, int, unsigned int>::of(&VX7ThreadController::buttonPressed));
    connect(m_buttonThread, QOverload<QVector<int>>::of(&ButtonThread::buttonPressed), this,
            QOverload<QVector<int>>::of(&VX7ThreadController::buttonPressed));
    connect(m_buttonThread, &ButtonThread::buttonVeryLongPressed, this, &VX7ThreadController::buttonVeryLongPressed);
}

bool VX7ThreadController::clickerEnabledSetting()
{
    return DatabaseManager::instance().getValue(DbEntry::ClickerIsOn) == QLatin1String("true");
}

void VX7ThreadController::startClickerThread()
{
    m_clickerThread = new ClickerThread(m_monitor.get(), m_clocks);
    // The click setting is applied before the thread starts, so its first clicks already follow
    // entry 18.
    m_clickerThread->SetClickerEnable(clickerEnabledSetting());
    m_clickerThread->start(QThread::InheritPriority);
    connect(this, &VX7ThreadController::dialClick, m_clickerThread, &ClickerThread::dialClick);
    // The setting change is routed through this controller, which rereads the setting and hands it
    // to the click thread.
    connect(&VX7PeripheralController::instance(), &VX7PeripheralController::clickerSettingChanged, this,
            &VX7ThreadController::clickerSettingChanged);
}

void VX7ThreadController::startLedThread()
{
    m_ledThread = new LedThread(m_monitor.get(), m_clocks);
    m_ledThread->start(QThread::InheritPriority);
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();
    connect(&peripherals, &VX7PeripheralController::SetLedLockingMode, m_ledThread, &LedThread::SetLockingMode);
    connect(&peripherals, &VX7PeripheralController::SetLedBlockingMode, m_ledThread, &LedThread::SetBlockingMode);
    connect(&peripherals, &VX7PeripheralController::SetLedWarningMode, m_ledThread, &LedThread::SetWarningMode);
    connect(&peripherals, &VX7PeripheralController::SetLedNoErrorMode, m_ledThread, &LedThread::SetNoErrorMode);
    // The thread's red-LED phase is re-emitted as the peripheral controller's own signal.
    connect(m_ledThread, &LedThread::redLedStateChange, &peripherals, &VX7PeripheralController::redLedStateChange);
}

void VX7ThreadController::startMagEncoderResetThread()
{
    // Built with the clocks only: unlike the other four threads it is not given the watchdog
    // monitor.
    m_magEncoderResetThread = new MagEncoderResetThread(m_clocks);
    m_magEncoderResetThread->start(QThread::InheritPriority);
    connect(this, &VX7ThreadController::handleMagEncoderChrashed, m_magEncoderResetThread,
            &MagEncoderResetThread::resetMagEncoder);
}

void VX7ThreadController::startDisplayBrightnessThread()
{
    m_displayBrightnessThread = new DisplayBrightnessThread(m_monitor.get(), m_clocks);
    m_displayBrightnessThread->start(QThread::InheritPriority);
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();
    connect(&peripherals, &VX7PeripheralController::SetMaxBrightness, m_displayBrightnessThread,
            &DisplayBrightnessThread::SetMaxBrightness);
    connect(&peripherals, &VX7PeripheralController::FadeToBlack, m_displayBrightnessThread,
            &DisplayBrightnessThread::FadeToBlack);
    connect(&peripherals, &VX7PeripheralController::ReactivateScreen, m_displayBrightnessThread,
            &DisplayBrightnessThread::ReactivateScreen);
    connect(m_displayBrightnessThread, &DisplayBrightnessThread::ReactivateScreenDone, &peripherals,
            &VX7PeripheralController::WakeUpAndEnableKeyPresses);
    // The stored maximum brightness, once. Where none is stored yet (a first
    // start) or it is none the settings offer, full brightness is applied and
    // stored, so that the backlight, the setting and its page agree.
    const int stored = VX7PeripheralController::getMaxBrightnessPercentage();
    const int usable = VX7PeripheralController::usableMaxBrightnessPercentage();
    if (usable != stored)
        LOGF(LogLevel::Info, "No usable maximum brightness stored (%d): using and storing %d%%", stored, usable);
    // Called after the connections above, so the SetMaxBrightness it emits reaches the new thread.
    // Example: stored 0 gives usable 100, logged and stored as "100"; stored 60 is stored again
    // unchanged and sent as 60.
    peripherals.setMaxBrightnessPercentage(static_cast<unsigned short>(usable));
}

void VX7ThreadController::disconnectButtonThread()
{
    // Each disconnect mirrors a connect in the matching start function, with the same overloads,
    // so exactly those connections are removed.
    disconnect(m_buttonThread, QOverload<int, int, unsigned int>::of(&ButtonThread::buttonPressed), this,
               QOverload<int, int, unsigned int>::of(&VX7ThreadController::buttonPressed));
    disconnect(m_buttonThread, QOverload<QVector<int>>::of(&ButtonThread::buttonPressed), this,
               QOverload<QVector<int>>::of(&VX7ThreadController::buttonPressed));
    disconnect(m_buttonThread, &ButtonThread::buttonVeryLongPressed, this,
               &VX7ThreadController::buttonVeryLongPressed);
}

void VX7ThreadController::disconnectDisplayBrightnessRequests()
{
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();
    disconnect(&peripherals, &VX7PeripheralController::SetMaxBrightness, m_displayBrightnessThread,
               &DisplayBrightnessThread::SetMaxBrightness);
    disconnect(&peripherals, &VX7PeripheralController::FadeToBlack, m_displayBrightnessThread,
               &DisplayBrightnessThread::FadeToBlack);
    disconnect(&peripherals, &VX7PeripheralController::ReactivateScreen, m_displayBrightnessThread,
               &DisplayBrightnessThread::ReactivateScreen);
}

void VX7ThreadController::disconnectDisplayBrightnessDone()
{
    disconnect(m_displayBrightnessThread, &DisplayBrightnessThread::ReactivateScreenDone,
               &VX7PeripheralController::instance(), &VX7PeripheralController::WakeUpAndEnableKeyPresses);
}

void VX7ThreadController::disconnectClickerThread()
{
    disconnect(this, &VX7ThreadController::dialClick, m_clickerThread, &ClickerThread::dialClick);
    disconnect(&VX7PeripheralController::instance(), &VX7PeripheralController::clickerSettingChanged, this,
               &VX7ThreadController::clickerSettingChanged);
}

void VX7ThreadController::disconnectLedModes()
{
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();
    disconnect(&peripherals, &VX7PeripheralController::SetLedLockingMode, m_ledThread, &LedThread::SetLockingMode);
    disconnect(&peripherals, &VX7PeripheralController::SetLedBlockingMode, m_ledThread,
               &LedThread::SetBlockingMode);
    disconnect(&peripherals, &VX7PeripheralController::SetLedWarningMode, m_ledThread, &LedThread::SetWarningMode);
    disconnect(&peripherals, &VX7PeripheralController::SetLedNoErrorMode, m_ledThread, &LedThread::SetNoErrorMode);
}

void VX7ThreadController::stopThreads()
{
    if (m_buttonThread) {
        disconnectButtonThread();
        m_buttonThread->RequestToStopThread();
    }
    if (m_displayBrightnessThread) {
        // New fade and brightness requests are cut before the stop request; the done signal is cut
        // only after it.
        disconnectDisplayBrightnessRequests();
        m_displayBrightnessThread->RequestToStopThread();
        disconnectDisplayBrightnessDone();
    }
    if (m_clickerThread) {
        disconnectClickerThread();
        m_clickerThread->RequestToStopThread();
    }
    if (m_ledThread) {
        m_ledThread->RequestToStopThread();
        // The phase signal goes with the thread object.
        disconnectLedModes();
    }
    if (m_magEncoderResetThread) {
        m_magEncoderResetThread->RequestToStopThread();
        disconnect(this, &VX7ThreadController::handleMagEncoderChrashed, m_magEncoderResetThread,
                   &MagEncoderResetThread::resetMagEncoder);
    }
    // Blocks the calling thread 500 ms per round for as long as any thread still runs; deletion
    // waits for all of them, since a running QThread must not be destroyed.
    while (anyThreadRunning())
        m_clocks.sleep(stopWaitMs);
    // deleteThread also nulls each pointer, which lets startThreads run again and lets the
    // destructor skip stopThreads.
    deleteThread(m_buttonThread);
    deleteThread(m_displayBrightnessThread);
    deleteThread(m_clickerThread);
    deleteThread(m_ledThread);
    deleteThread(m_magEncoderResetThread);
}

bool VX7ThreadController::anyThreadRunning() const
{
    return isRunning(m_buttonThread) || isRunning(m_clickerThread) || isRunning(m_displayBrightnessThread)
           || isRunning(m_ledThread) || isRunning(m_magEncoderResetThread);
}

bool VX7ThreadController::isRunning(const QThread *thread)
{
    // A thread not yet made or already deleted counts as not running.
    return thread && thread->isRunning();
}

void VX7ThreadController::turnBackLightOn()
{
    // No effect while the display thread does not exist, before startThreads or after stopThreads.
    if (m_displayBrightnessThread)
        m_displayBrightnessThread->turnBackLightOn();
}

void VX7ThreadController::turnBackLightOff()
{
    if (m_displayBrightnessThread)
        m_displayBrightnessThread->TurnBackLightOff();
}

void VX7ThreadController::buttonPressed(int buttonId, int pressType, unsigned int count)
{
    emit handleButtonPressed(buttonId, pressType, count);
}

void VX7ThreadController::buttonPressed(QVector<int> buttonIDs)
{
    emit handleButtonPressed(buttonIDs);
}

void VX7ThreadController::buttonVeryLongPressed(int buttonID)
{
    emit handleButtonVeryLongPressed(buttonID);
}

void VX7ThreadController::MagEncoderChrashed()
{
    // Reaches the encoder-reset thread's resetMagEncoder only while that thread exists; after
    // stopThreads the signal has no receiver here.
    emit handleMagEncoderChrashed();
}

void VX7ThreadController::clickerSettingChanged()
{
    // The null check covers a setting change while the threads are stopped; each call rereads
    // entry 18.
    if (m_clickerThread)
        m_clickerThread->SetClickerEnable(clickerEnabledSetting());
}

void VX7ThreadController::SimulatorWatchdogPongTimeout()
{
    // Whether a poll actually happens is left to the monitor.
    m_monitor->MaybePollTheWatchDog();
}
