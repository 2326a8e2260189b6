/*
 * Sets up the encoder thread. It owns a MagEncoder built from the stored calibration and an
 * unstarted ButtonThread whose button signals it re-emits as its own. initializeSensor opens the
 * encoder and records whether it is ready, and run repeats the watched loop every 100 ms.
 */
#include "hardware/magencoderthread.h"

#include "foundation/logger.h"
#include "hardware/buttonthread.h"

namespace {

const unsigned int encoderPassMs = 100;

} // namespace

MagEncoderThread::MagEncoderThread(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
    , m_encoder(std::make_unique<MagEncoder>())
{
    LOGF(LogLevel::Warning, "Real Hardware for the Mag Encoder is not enabled");
    // Never started: only its signals are used.
    m_buttons = std::make_unique<ButtonThread>(monitor, this->clocks());
    // QOverload picks one overload of each buttonPressed pair, which a plain member pointer cannot
    // name. The signal-to-signal connections re-emit the inner thread's events from this object.
    connect(m_buttons.get(), QOverload<int, int, unsigned int>::of(&ButtonThread::buttonPressed), this,
            QOverload<int, int, unsigned int>::of(&MagEncoderThread::buttonPressed));
    connect(m_buttons.get(), QOverload<QVector<int>>::of(&ButtonThread::buttonPressed), this,
            QOverload<QVector<int>>::of(&MagEncoderThread::buttonPressed));
    connect(m_buttons.get(), &ButtonThread::buttonVeryLongPressed, this, &MagEncoderThread::buttonVeryLongPressed);
    connect(m_buttons.get(), &ButtonThread::DeviceInteraction, this, &MagEncoderThread::DeviceInteraction);
    // The thread counts as initialised although no sensor is open yet; only initializeSensor opens
    // it.
    setInitialised(true);
}

MagEncoderThread::~MagEncoderThread() = default;

void MagEncoderThread::initializeSensor()
{
    // Initialise returns -1 when either descriptor failed, and that also marks the encoder failed.
    if (m_encoder->Initialise(0, 0) == 0) {
        m_sensorReady = true;
        return;
    }
    LOGF(LogLevel::Error, "Could not intialise the Mag Encoder driver");
    m_sensorReady = false;
}

void MagEncoderThread::run()
{
    runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), encoderPassMs);
}
