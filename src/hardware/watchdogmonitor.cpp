/*
 * Tracks when each registered thread last ponged and, at every poll, turns that silence into a
 * warning or failure state per thread. Every public operation takes the one mutex, and poll runs
 * only under it. Pong renews the caller's time and then polls, so running threads drive the checks
 * themselves; MaybePollTheWatchDog polls for a timer. A poll that ends with no failed record calls
 * KeepAlive, also when no thread is registered at all.
 */
#include "hardware/watchdogmonitor.h"

#include "foundation/logger.h"
#include "hardware/watchdogfailurefunctor.h"

WatchDogMonitor::WatchDogMonitor(WatchDogFailureFunctor *failureFunctor, MonotonicClock clock)
    : m_failureFunctor(failureFunctor)
    , m_clock(clock ? std::move(clock) : MonotonicClock(&DeviceClocks::systemMonotonic))
{
}

WatchDogMonitor::~WatchDogMonitor() = default;

void WatchDogMonitor::ThreadRegister(const std::string &name, ThreadId threadId, uint32_t warningSeconds,
                                     uint32_t failureSeconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // operator[] makes a record or reuses the one of a thread registering again; every field is
    // reset, and lastPong starts at now so the thread is not judged silent since time zero.
    ThreadRecord &record = m_threads[threadId];
    record.threadId = threadId;
    record.name = name;
    record.warningSeconds = warningSeconds;
    record.failureSeconds = failureSeconds;
    record.lastPong = m_clock();
    record.warned = false;
    record.failed = false;
}

void WatchDogMonitor::ThreadUnRegister(const std::string &name, ThreadId threadId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_threads.erase(threadId) == 0)
        LOGF(LogLevel::Warning, "Could not find thread %s (%p)", name.c_str(), threadId);
}

void WatchDogMonitor::Pong(ThreadId threadId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        const auto found = m_threads.find(threadId);
        if (found != m_threads.end()) {
            found->second.lastPong = m_clock();
        } else {
            // Without a record there is no name to print.
            LOGF(LogLevel::Warning,
                 "Pong call from thread %s (%p) which isn't a registered thread. Modify the thread code to add a "
                 "call to WatchDogMonitor::ThreadRegister",
                 "unknown", threadId);
        }
        // The poll runs even for an unregistered caller; the catch also covers a throw from the
        // clock or from the functor's KeepAlive inside it.
        poll();
    } catch (...) {
        LOGF(LogLevel::Error, "Pong call from thread (%p) raised unexpected error", threadId);
    }
}

void WatchDogMonitor::MaybePollTheWatchDog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    poll();
}

void WatchDogMonitor::countStates(unsigned int &warned, unsigned int &failed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    warned = 0;
    failed = 0;
    for (const auto &entry : m_threads) {
        if (entry.second.warned)
            ++warned;
        if (entry.second.failed)
            ++failed;
    }
}

int WatchDogMonitor::threadCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_threads.size());
}

void WatchDogMonitor::poll()
{
    const MonotonicTime now = m_clock();
    bool anyFailed = false;
    for (auto &entry : m_threads) {
        ThreadRecord &record = entry.second;
        const uint32_t silence = static_cast<uint32_t>(DeviceClocks::elapsedMs(record.lastPong, now));
        // Failure is tested first, so a thread past both limits is failed, not warned, and the
        // tests are strict. With 5 and 10 seconds, 7000 ms of silence warns, 10000 ms still only
        // warns, and 10001 ms fails.
        if (silence > uint64_t(record.failureSeconds) * 1000) {
            // Messages go out only on the change into a state; later polls in the same state stay
            // quiet.
            if (!record.failed)
                LOGF(LogLevel::Error, "**Thread Poll Failure** Haven't had a pong from thread %s (%p) for %dms",
                     record.name.c_str(), record.threadId, int(silence));
            record.failed = true;
            record.warned = false;
        } else if (silence > uint64_t(record.warningSeconds) * 1000) {
            if (!record.warned)
                LOGF(LogLevel::Warning, "**Thread Poll Warning** Haven't had a pong from thread %s (%p) for %dms",
                     record.name.c_str(), record.threadId, int(silence));
            record.warned = true;
            record.failed = false;
        } else {
            record.warned = false;
            record.failed = false;
        }
        anyFailed = anyFailed || record.failed;
    }
    if (!anyFailed && m_failureFunctor)
        m_failureFunctor->KeepAlive();
}
