#include "hardware/clickerthread.h"

#include "foundation/logger.h"

namespace {

// A click may come this late after the dial moved: well below what the ear
// notices.
const unsigned int clickerPassMs = 10;

} // namespace

ClickerThread::ClickerThread(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
{
    LOGF(LogLevel::Warning, "Real Hardware for the Clicker is not enabled");
}

ClickerThread::~ClickerThread() = default;

int ClickerThread::InitialiseOutput()
{
    if (m_gpio.Intialise() != 0)
        return -1;
    setInitialised(true);
    return 0;
}

void ClickerThread::run()
{
    runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), clickerPassMs, [this] { ClickPass(); });
}

void ClickerThread::ClickPass()
{
    for (int clicks = m_pendingClicks.exchange(0); clicks > 0; --clicks)
        m_gpio.click();
}

void ClickerThread::dialClick()
{
    // Without an output no click is kept for later.
    if (m_enabled && isInitialised())
        ++m_pendingClicks;
}

void ClickerThread::SetClickerEnable(bool enable)
{
    m_enabled = enable;
}
