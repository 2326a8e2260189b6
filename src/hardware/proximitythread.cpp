/*
 * Keeps the proximity thread's settings and its detection filter's state. ProximityStep carries
 * one sample through capping, jump rejection, a running mean, two smoothed deviations and a
 * counter with hysteresis. The enable slots only flip atomic flags, and run repeats the watched
 * loop every 100 ms.
 */
#include "hardware/proximitythread.h"

#include "foundation/logger.h"

#include <algorithm>
#include <cmath>

namespace {

const unsigned int proximityPassMs = 100;
const double maximumWindow = 500;

} // namespace

ProximityThread::ProximityThread(WatchDogMonitor *monitor, double naturalMaximum, double singleSampleThreshold,
                                 double varianceFactor, double sdForgetFactor, double sdFilterAlpha,
                                 double skewFilterAlpha, double skewFilterThreshold,
                                 double outputTriggerSDHysteresis, double outputTriggerThreshold,
                                 double outputTriggerMaxSampleCount, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
    , m_naturalMaximum(naturalMaximum)
    , m_singleSampleThreshold(singleSampleThreshold)
    , m_varianceFactor(varianceFactor)
    , m_sdForgetFactor(sdForgetFactor)
    , m_sdFilterAlpha(sdFilterAlpha)
    , m_skewFilterAlpha(skewFilterAlpha)
    , m_skewFilterThreshold(skewFilterThreshold)
    , m_outputTriggerSDHysteresis(outputTriggerSDHysteresis)
    , m_outputTriggerThreshold(outputTriggerThreshold)
    , m_outputTriggerMaxSampleCount(outputTriggerMaxSampleCount)
{
    LOGF(LogLevel::Warning, "Real Hardware for the Proximity is not enabled");
}

ProximityThread::~ProximityThread() = default;

void ProximityThread::run()
{
    runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), proximityPassMs);
}

int ProximityThread::ProximityStep(int sample)
{
    double x = sample;

    // Readings above the natural maximum are glitches: the last sane one
    // stands in.
    if (x <= m_naturalMaximum)
        m_lastWithinMaximum = x;
    else
        x = m_lastWithinMaximum != 0 ? m_lastWithinMaximum : m_naturalMaximum;

    // So is a single jump upwards.
    if (x - m_previousAccepted <= m_singleSampleThreshold) {
        m_accepted = x;
        m_previousAccepted = x;
    } else {
        // A first jump, while the reference is still 0, becomes the new reference, so a stream
        // that starts high is accepted from its next close sample on.
        if (m_previousAccepted == 0)
            m_previousAccepted = x;
        x = m_accepted;
    }

    m_sampleCount += 1;
    // For the first 500 samples the mean is a true average; after that each sample moves it by
    // 1/500 of its distance. Example: the third sample moves the mean a third of the way to it.
    m_window = std::min(m_sampleCount, maximumWindow);

    double deviation = 0;
    double integerMean = 0;
    if (m_sampleCount == 1) {
        m_mean = x;
    } else {
        m_mean += (x - m_mean) / m_window;
        // The deviation is this sample's truncated distance from the updated mean, not a standard
        // deviation.
        deviation = std::trunc(std::abs(x - m_mean));
        integerMean = std::trunc(m_mean);
    }

    // A filtered deviation of 0 starts the filter again from the current deviation.
    if (m_filteredDeviation == 0)
        m_filteredDeviation = deviation;
    else
        m_filteredDeviation = m_sdFilterAlpha * deviation + (1 - m_sdFilterAlpha) * m_filteredDeviation;
    // The skew follows the gap between the deviation and a slower copy of it: steady noise drives
    // it towards 0, and changing noise raises it.
    m_slowDeviation = m_skewFilterAlpha * m_filteredDeviation + (1 - m_skewFilterAlpha) * m_slowDeviation;
    m_skew = m_skewFilterAlpha * std::abs(std::trunc(m_filteredDeviation) - std::trunc(m_slowDeviation))
             + (1 - m_skewFilterAlpha) * m_skew;

    // Example: with integer mean 100, filtered deviation 4 and variance factor 3, a sample of 113
    // counts up (13 > 12) and one of 110 counts down.
    if (x - integerMean > m_varianceFactor * m_filteredDeviation && m_filteredDeviation > 1)
        m_triggerCount += 1;
    else if (m_triggerCount > 0)
        m_triggerCount -= 1;

    // Near is returned early only on the step that trips the trigger, which also restarts the
    // quiet count.
    if (m_triggerCount > m_outputTriggerThreshold && m_triggered == 0) {
        m_triggered = 1;
        m_quietCount = 0;
        return Near;
    }
    // A step is quiet when the truncated skew is below the threshold. Past the maximum quiet count
    // the trigger clears, even if the counter is still high.
    if (std::trunc(m_skew) < m_skewFilterThreshold) {
        m_quietCount += 1;
        if (m_quietCount > m_outputTriggerMaxSampleCount) {
            m_triggered = 0;
            return NotNear;
        }
    } else {
        m_quietCount = 0;
    }
    // Between these events the output holds the last state.
    return m_triggered != 0 ? Near : NotNear;
}

void ProximityThread::StopProcessingProximityReadings()
{
    m_processingEnabled = false;
}

void ProximityThread::StartProcessingProximityReadings()
{
    m_processingEnabled = true;
}

void ProximityThread::DisableProximityMeasurements()
{
    m_measurementsEnabled = false;
}

void ProximityThread::EnableProximityMeasurements()
{
    m_measurementsEnabled = true;
}
