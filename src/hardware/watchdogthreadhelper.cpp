/*
 * Gives a watched thread its registration, its throttled pongs and its stop flag, all on the
 * thread that runs the loop, which is the thread the monitor records.
 */
#include "hardware/watchdogthreadhelper.h"

#include "foundation/logger.h"
#include "hardware/watchdogmonitor.h"

WatchDogThreadHelper::WatchDogThreadHelper(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : QThread(nullptr)
    , m_monitor(monitor)
    , m_clocks(clocks.orSystem())
{
}

WatchDogThreadHelper::~WatchDogThreadHelper() = default;

void WatchDogThreadHelper::ThreadStart(const std::string &name)
{
    // Without a successful initialisation or a monitor nothing registers, and ThreadEnd skips
    // unregistering the same way.
    if (m_initialised && m_monitor)
        m_monitor->ThreadRegister(name, QThread::currentThreadId(), m_warningSeconds, m_failureSeconds);
}

void WatchDogThreadHelper::ThreadEnd(const std::string &name)
{
    if (m_initialised && m_monitor)
        m_monitor->ThreadUnRegister(name, QThread::currentThreadId());
}

void WatchDogThreadHelper::runWatchedLoop(const std::string &name, unsigned int passMs,
                                          const std::function<void()> &work)
{
    ThreadStart(name);
    while (m_initialised && !m_stopRequested) {
        if (work)
            work();
        WatchDogPeriodicHeartbeat();
        sleepMs(passMs);
    }
    ThreadEnd(name);
}

void WatchDogThreadHelper::WatchDogPeriodicHeartbeat()
{
    if (!m_initialised) {
        LOGF(LogLevel::Error, "A pong could not be send, because the Thread is not initialized.");
        return;
    }
    m_now = m_clocks.monotonic();
    // With m_lastPong at zero the first heartbeat pongs; after that a pong goes out only once more
    // than 2000 ms have passed, and each pong also costs a monitor poll.
    if (m_lastPong.seconds <= m_now.seconds
        && static_cast<int32_t>(DeviceClocks::elapsedMs(m_lastPong, m_now)) > 2000) {
        if (m_monitor)
            m_monitor->Pong(QThread::currentThreadId());
        m_lastPong = m_now;
    }
}

void WatchDogThreadHelper::RequestToStopThread()
{
    m_stopRequested = true;
}

std::string WatchDogThreadHelper::ThreadNameOf(const char *qualifiedFunctionName)
{
    const std::string text = qualifiedFunctionName ? qualifiedFunctionName : "";
    const std::size_t scope = text.find("::");
    if (scope == std::string::npos)
        return std::string();
    // The name is the text between the last blank before the first "::" and that "::": "void
    // WifiThread::run()" gives "WifiThread"; text without "::", or a null pointer, gives an empty
    // name.
    const std::size_t blank = text.rfind(' ', scope);
    const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
    return text.substr(start, scope - start);
}
