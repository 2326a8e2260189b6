#pragma once

#include "hardware/deviceclocks.h"

#include <QThread>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class WatchDogFailureFunctor;

// The software watchdog of the device threads. A thread registers when its
// loop begins, pongs at least every few seconds while it runs and unregisters
// when it ends; every poll (the thread controller's timer, and the end of
// every pong) warns once about a thread silent for longer than its warning
// time and reports it failed once it is silent for longer than its failure
// time. After a poll in which no thread stands failed, the failure functor
// keeps the outer watchdog alive; a failed thread stops that until it pongs
// again or unregisters. Every operation takes the monitor's one lock, so the
// functor is always called with it held. Usable from any thread.
class WatchDogMonitor
{
public:
    using ThreadId = Qt::HANDLE;

    // The functor is not owned and may be null. The clock is the system's
    // monotonic clock unless a test passes another one.
    explicit WatchDogMonitor(WatchDogFailureFunctor *failureFunctor, MonotonicClock clock = MonotonicClock());
    virtual ~WatchDogMonitor();

    WatchDogMonitor(const WatchDogMonitor &) = delete;
    WatchDogMonitor &operator=(const WatchDogMonitor &) = delete;

    // Creates the thread's record, or renews the one it has, as silent since
    // now; the times are whole seconds.
    void ThreadRegister(const std::string &name, ThreadId threadId, uint32_t warningSeconds, uint32_t failureSeconds);
    void ThreadUnRegister(const std::string &name, ThreadId threadId);
    // The thread is alive; a poll follows.
    void Pong(ThreadId threadId);
    void MaybePollTheWatchDog();

    void countStates(unsigned int &warned, unsigned int &failed);
    int threadCount();

private:
    struct ThreadRecord
    {
        ThreadId threadId = nullptr;
        std::string name;
        uint32_t warningSeconds = 0;
        uint32_t failureSeconds = 0;
        MonotonicTime lastPong;
        bool warned = false;
        bool failed = false;
    };

    // With the lock held.
    void poll();

    std::map<ThreadId, ThreadRecord> m_threads;
    WatchDogFailureFunctor *m_failureFunctor;
    MonotonicClock m_clock;
    std::mutex m_mutex;
};
