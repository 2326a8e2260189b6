#pragma once

#include "foundation/itimer.h"
#include "hardware/leds.h"
#include "hardware/watchdogthreadhelper.h"

#include <atomic>
#include <memory>

// Shows the error state on the two status LEDs, in the mode the peripheral
// controller chooses:
//
//     mode            first LED              red LED
//     0 no error      on                     off
//     1 warning       blinks 500/500 ms      off
//     2 blocking      off                    on
//     3 locking       off                    blinks
//
// In locking mode every 500 ms the phase flips and redLedStateChange tells
// the screens the new phase at once; the red LED itself follows 150 ms
// later. A new mode cancels the red LED's pending switch. The modes, the
// blink timer and the delayed switches run on the GUI thread, with the
// object.
//
// The unit's LED pins are not set up here: the constructor says so, the
// thread stays uninitialised and every LED switch logs that the LED is not
// configured. Whoever knows the pins configures and initialises firstLed()
// and redLed().
class LedThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    enum Mode { NoErrorMode = 0, WarningMode = 1, BlockingMode = 2, LockingMode = 3 };

    // Starts in no-error mode.
    explicit LedThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());
    ~LedThread() override;

    int mode() const { return m_mode; }
    bool blinkPhase() const { return m_blinkPhase; }
    Leds &firstLed() { return m_firstLed; }
    Leds &redLed() { return m_redLed; }

signals:
    // The red LED's phase in locking mode, as it flips.
    void redLedStateChange(bool state);

public slots:
    void SetLockingMode();
    void SetBlockingMode();
    void SetWarningMode();
    void SetNoErrorMode();
    void BlinkTimeout();
    // Lights the red LED only while a blinking mode still runs.
    void turnRedLedOn();
    void turnRedLedOff();

protected:
    void run() override;

private:
    void SetMode(int mode);

    std::unique_ptr<ITimer> m_blinkTimer;
    std::unique_ptr<ITimer> m_redOnTimer;
    std::unique_ptr<ITimer> m_redOffTimer;
    Leds m_firstLed;
    Leds m_redLed;
    std::atomic<int> m_mode{-1};
    std::atomic<bool> m_blinkPhase{false};
};
