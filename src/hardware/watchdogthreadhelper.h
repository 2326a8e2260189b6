#pragma once

#include "hardware/deviceclocks.h"

#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

class WatchDogMonitor;

// The base of every watched device thread. A subclass constructor opens its
// device and, only when that worked, calls setInitialised(true); its run()
// then follows one pattern:
//
//     const std::string name = ThreadNameOf(Q_FUNC_INFO);
//     ThreadStart(name);                      // registers with the monitor
//     while (isInitialised() && !isStopRequested()) {
//         ... one pass of the device's work ...
//         WatchDogPeriodicHeartbeat();        // pongs at most every 2 s
//         sleepMs(ms);                        // the thread's own pace
//     }
//     ThreadEnd(name);                        // unregisters
//
// runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), ms, work) runs exactly that. A
// thread whose device did not open neither registers nor loops. The owner
// stops a thread with RequestToStopThread, waits until isRunning() turns
// false and deletes it. The object lives on the thread that made it (the GUI
// thread); only run() runs on the new thread, so the flags are atomic.
class WatchDogThreadHelper : public QThread
{
    Q_OBJECT

public:
    // The monitor is not owned. The clocks' empty members are the system's.
    explicit WatchDogThreadHelper(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());
    ~WatchDogThreadHelper() override;

    // Registers the calling thread under the name, when initialised.
    void ThreadStart(const std::string &name);
    // Unregisters the calling thread, when initialised.
    void ThreadEnd(const std::string &name);
    // Pongs for the calling thread when more than 2000 ms passed since the
    // last pong.
    void WatchDogPeriodicHeartbeat();
    // Returns at once; the loop ends when it next looks at the flag. A thread
    // that waits for work overrides it to wake up as well.
    virtual void RequestToStopThread();

    bool isInitialised() const { return m_initialised; }
    bool isStopRequested() const { return m_stopRequested; }

    // The class name in a qualified function name such as Q_FUNC_INFO:
    // "virtual void DisplayBrightnessThread::run()" gives
    // "DisplayBrightnessThread".
    static std::string ThreadNameOf(const char *qualifiedFunctionName);

protected:
    // The loop above for a thread named `name` (ThreadNameOf(Q_FUNC_INFO) in
    // its run()): each pass runs the work, when there is any, pongs and
    // sleeps the milliseconds.
    void runWatchedLoop(const std::string &name, unsigned int passMs, const std::function<void()> &work = {});
    void setInitialised(bool initialised) { m_initialised = initialised; }
    WatchDogMonitor *monitor() const { return m_monitor; }
    const DeviceClocks &clocks() const { return m_clocks; }
    // The thread's own pause, through the injected sleep.
    void sleepMs(unsigned int msec) const { m_clocks.sleep(msec); }

private:
    WatchDogMonitor *m_monitor;
    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_stopRequested{false};
    uint32_t m_warningSeconds = 5;
    uint32_t m_failureSeconds = 10;
    // Zero, so that the first heartbeat pongs at once.
    MonotonicTime m_lastPong;
    MonotonicTime m_now;
    DeviceClocks m_clocks;
};
