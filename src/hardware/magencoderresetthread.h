#pragma once

#include "hardware/deviceclocks.h"
#include "hardware/magencoderresetgpio.h"

#include <QThread>

#include <atomic>

// Power-cycles the magnetic encoder's sensors when asked: every 10 ms the loop
// looks for a request, gives one pulse on the power switch and rests 10 s
// while the sensors start again. A request during that rest is dropped with
// the one being served. Not watched by the software watchdog (its rest is
// longer than the watchdog's failure time).
//
// The power switch is not set up on this unit: the thread stays
// uninitialised and its run() ends at once. InitialiseOutput sets the switch
// up and lets the loop run.
class MagEncoderResetThread : public QThread
{
    Q_OBJECT

public:
    // The clocks' empty members are the system's.
    explicit MagEncoderResetThread(const DeviceClocks &clocks = DeviceClocks());
    ~MagEncoderResetThread() override;

    // Sets the power switch up; 0 and initialised when it worked.
    int InitialiseOutput();
    bool isInitialised() const { return m_initialised; }
    bool isResetRequested() const { return m_resetRequested; }

    void RequestToStopThread();

public slots:
    void resetMagEncoder();

protected:
    void run() override;

private:
    DeviceClocks m_clocks;
    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_resetRequested{false};
    MagEncoderResetGpio m_gpio;
};
