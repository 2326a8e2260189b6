#pragma once

#include "hardware/clickergpio.h"
#include "hardware/watchdogthreadhelper.h"

#include <atomic>

// Gives the dial its audible click: each dialClick while the click is enabled
// (settings entry 18) asks the loop for one pulse on the click output. The
// slots run on the GUI thread and only count the request; the loop pulses.
//
// The unit's click output is not set up here: the constructor says so, the
// thread stays uninitialised and clicks go nowhere. InitialiseOutput sets the
// output up and lets the loop run.
class ClickerThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    explicit ClickerThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());
    ~ClickerThread() override;

    // Sets the click output up; 0 and initialised when it worked.
    int InitialiseOutput();

    bool isClickerEnabled() const { return m_enabled; }
    // One pass of the loop: the clicks asked for since the last one.
    void ClickPass();

public slots:
    void dialClick();
    void SetClickerEnable(bool enable);

protected:
    void run() override;

private:
    ClickerGpio m_gpio;
    std::atomic<bool> m_enabled{false};
    std::atomic<int> m_pendingClicks{0};
};
