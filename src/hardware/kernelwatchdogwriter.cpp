/*
 * Builds the keep-alive failure functor; its one action is a single attempt, at construction, to
 * open the resolved keep-alive file.
 */
#include "hardware/kernelwatchdogwriter.h"

#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <fstream>

KernelWatchDogWriter::KernelWatchDogWriter(std::string keepAlivePath)
    : m_keepAlivePath(std::move(keepAlivePath))
{
    // Opening with trunc creates the file or empties it. A failure is only logged, and the object
    // is built anyway.
    std::ofstream file(DeviceRoot::resolve(m_keepAlivePath), std::ios::out | std::ios::trunc);
    if (!file.is_open())
        LOGF(LogLevel::Critical, "Can't open watchdog 'keep alive' file %s", m_keepAlivePath.c_str());
}
