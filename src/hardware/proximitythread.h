#pragma once

#include "hardware/proximitysensor.h"
#include "hardware/watchdogthreadhelper.h"

#include <atomic>

// Decides from a stream of proximity readings whether someone is near the
// panel. The filter caps samples at the natural maximum, drops single
// upward jumps, follows the mean and a filtered deviation of the samples,
// and counts samples that stand out: past the trigger threshold someone is
// near (1); after more quiet samples than the maximum count no one is (2).
// The parameters are those of settings entries 59 to 68, in that order.
//
// No sensor loop is set up on this unit: the constructor says so and the
// thread stays uninitialised.
class ProximityThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    enum Step { Near = 1, NotNear = 2 };

    ProximityThread(WatchDogMonitor *monitor, double naturalMaximum, double singleSampleThreshold,
                    double varianceFactor, double sdForgetFactor, double sdFilterAlpha, double skewFilterAlpha,
                    double skewFilterThreshold, double outputTriggerSDHysteresis, double outputTriggerThreshold,
                    double outputTriggerMaxSampleCount, const DeviceClocks &clocks = DeviceClocks());
    ~ProximityThread() override;

    // One sample through the filter: Near or NotNear.
    int ProximityStep(int sample);

    bool isTriggered() const { return m_triggered != 0.0; }
    double acceptedSample() const { return m_accepted; }
    double triggerCount() const { return m_triggerCount; }
    bool areMeasurementsEnabled() const { return m_measurementsEnabled; }
    bool isProcessingEnabled() const { return m_processingEnabled; }

signals:
    void AmbientlightReading(int value);
    void IRReading(int value);
    void ProximityAlert();
    void RequestProximityOnOrOff();
    void ProximityAlertStop();

public slots:
    void StopProcessingProximityReadings();
    void StartProcessingProximityReadings();
    void DisableProximityMeasurements();
    void EnableProximityMeasurements();

protected:
    void run() override;

private:
    ProximitySensor m_sensor;
    std::atomic<bool> m_measurementsEnabled{false};
    std::atomic<bool> m_processingEnabled{false};

    double m_naturalMaximum;
    double m_singleSampleThreshold;
    double m_varianceFactor;
    double m_sdForgetFactor;
    double m_sdFilterAlpha;
    double m_skewFilterAlpha;
    double m_skewFilterThreshold;
    double m_outputTriggerSDHysteresis;
    double m_outputTriggerThreshold;
    double m_outputTriggerMaxSampleCount;

    double m_lastWithinMaximum = 0;
    double m_previousAccepted = 0;
    double m_accepted = 0;
    double m_sampleCount = 0;
    double m_window = 0;
    double m_mean = 0;
    double m_filteredDeviation = 0;
    double m_slowDeviation = 0;
    double m_skew = 0;
    double m_triggerCount = 0;
    double m_triggered = 0;
    double m_quietCount = 0;
};
