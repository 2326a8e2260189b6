#pragma once

#include "hardware/deviceclocks.h"

#include <QObject>
#include <QVector>

#include <memory>

class ButtonThread;
class ClickerThread;
class DisplayBrightnessThread;
class LedThread;
class MagEncoderResetThread;
class ITimer;
class WatchDogFailureFunctor;
class WatchDogMonitor;

// Creates, starts and stops the unit's device threads, owns the software
// watchdog they report to with its 5000 ms poll, and relays the input
// threads' button signals to the application under the names the application
// connects to. On a desktop computer the application's key filter calls the
// relay slots directly, in place of the input threads, so that a key takes
// the path of a hardware button.
//
// The threads and their timers live on the GUI thread; only their loops run
// on their own threads, and their signals reach the controller queued. It
// starts the button, click output, LED, display-brightness and encoder-reset
// threads, in that order, and connects the LED, click and display threads to
// the peripheral controller. GUI thread only.
class VX7ThreadController : public QObject
{
    Q_OBJECT

public:
    // The failure functor keeps the outer watchdog alive; not owned, may be
    // null. The clocks' empty members are the system's; the threads get the
    // same ones.
    explicit VX7ThreadController(WatchDogFailureFunctor *failureFunctor, const DeviceClocks &clocks = DeviceClocks());
    // Stops the threads still there, then deletes them and the watchdog.
    ~VX7ThreadController() override;

    void startThreads();
    // Asks every device thread to stop, waits 500 ms at a time while one
    // still runs, and deletes them. The threads may be started again.
    void stopThreads();
    void turnBackLightOn();
    void turnBackLightOff();

    WatchDogMonitor *monitor() const { return m_monitor.get(); }
    ButtonThread *buttonThread() const { return m_buttonThread; }
    DisplayBrightnessThread *displayBrightnessThread() const { return m_displayBrightnessThread; }
    ClickerThread *clickerThread() const { return m_clickerThread; }
    LedThread *ledThread() const { return m_ledThread; }
    MagEncoderResetThread *magEncoderResetThread() const { return m_magEncoderResetThread; }

    // Settings entry 18 switches the click on with exactly "true".
    static bool clickerEnabledSetting();

signals:
    void handleButtonPressed(int buttonId, int pressType, unsigned int count);
    void handleButtonPressed(QVector<int> buttonIDs);
    void handleButtonVeryLongPressed(int buttonID);
    void handleMagEncoderChrashed();
    void dialClick();

public slots:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
    void buttonPressed(QVector<int> buttonIDs);
    void buttonVeryLongPressed(int buttonID);
    void MagEncoderChrashed();
    // Settings entry 18 changed: passed to the click output thread.
    void clickerSettingChanged();
    void SimulatorWatchdogPongTimeout();

private:
    void startButtonThread();
    void startClickerThread();
    void startLedThread();
    void startDisplayBrightnessThread();
    void startMagEncoderResetThread();
    void disconnectButtonThread();
    void disconnectDisplayBrightnessRequests();
    void disconnectDisplayBrightnessDone();
    void disconnectClickerThread();
    void disconnectLedModes();
    bool anyThreadRunning() const;

    static bool isRunning(const QThread *thread);
    template <typename Thread>
    static void deleteThread(Thread *&thread)
    {
        delete thread;
        thread = nullptr;
    }

    DeviceClocks m_clocks;
    std::unique_ptr<ITimer> m_pollTimer;
    std::unique_ptr<WatchDogMonitor> m_monitor;
    ButtonThread *m_buttonThread = nullptr;
    DisplayBrightnessThread *m_displayBrightnessThread = nullptr;
    ClickerThread *m_clickerThread = nullptr;
    LedThread *m_ledThread = nullptr;
    MagEncoderResetThread *m_magEncoderResetThread = nullptr;
};
