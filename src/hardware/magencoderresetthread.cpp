/*
 * Runs the power-cycle loop of the encoder's sensors. resetMagEncoder and RequestToStopThread only
 * set atomic flags, and run polls them, pulsing the power switch once for each request it serves.
 * The loop runs only after InitialiseOutput has set the switch up.
 */
#include "hardware/magencoderresetthread.h"

#include "foundation/logger.h"

namespace {

const unsigned int resetPassMs = 10;
const unsigned int restartMs = 10000;

} // namespace

MagEncoderResetThread::MagEncoderResetThread(const DeviceClocks &clocks)
    : QThread(nullptr)
    , m_clocks(clocks.orSystem())
{
}

MagEncoderResetThread::~MagEncoderResetThread() = default;

int MagEncoderResetThread::InitialiseOutput()
{
    if (m_gpio.Intialise() != 0)
        return -1;
    m_initialised = true;
    return 0;
}

void MagEncoderResetThread::RequestToStopThread()
{
    m_stopRequested = true;
}

void MagEncoderResetThread::resetMagEncoder()
{
    m_resetRequested = true;
}

void MagEncoderResetThread::run()
{
    // Clearing the flag at start lets a stopped thread be started again.
    m_stopRequested = false;
    if (!m_initialised)
        return;
    while (m_initialised && !m_stopRequested) {
        if (m_resetRequested) {
            LOGF(LogLevel::Warning, "Magencoder Reset is requested");
            m_gpio.pulse(1, 0);
            // The stop flag is not checked during this rest, so a stop can wait up to 10 s.
            m_clocks.sleep(restartMs);
            LOGF(LogLevel::Warning, "Magencoder Reset is finished");
            m_resetRequested = false;
        }
        m_clocks.sleep(resetPassMs);
    }
}
