/*
 * Runs the quadrature thread as a watched loop in 100 ms passes; the constructor logs a warning
 * that the real dial hardware is not enabled.
 */
#include "hardware/quadraturethread.h"

#include "foundation/logger.h"

namespace {

const unsigned int quadraturePassMs = 100;

} // namespace

QuadratureThread::QuadratureThread(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
{
    LOGF(LogLevel::Warning, "Real Hardware for the Quadrature is not enabled");
}

QuadratureThread::~QuadratureThread() = default;

void QuadratureThread::run()
{
    runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), quadraturePassMs);
}
