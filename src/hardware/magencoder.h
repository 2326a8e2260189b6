#pragma once

#include <string>

// The dial's magnetic angle encoder: two Hall sensors ("low" and "high") at a
// known phase difference on "/dev/i2c-1" give the shaft angle over half a
// turn, 0 to 180 degrees. Movements are whole degrees, wrapped across the
// 0/180 seam and ignored below one degree; after a sensor failure they stay
// 0 until 300 steps of normal operation have passed.
//
// The calibration is centred: each sensor's offset is the middle of its
// range, and its maximum and minimum become their distances from it
// (signed). This unit reads no raw values from the sensors: both read 0.
class MagEncoder
{
public:
    static constexpr int RecoverySteps = 300;

    // Each sensor's range of raw values, and their phase difference in
    // degrees.
    struct Calibration
    {
        int highMax = 0;
        int highMin = 0;
        int lowMax = 0;
        int lowMin = 0;
        double phaseDifference = 0.0;
    };
    // Settings entries 52 to 56; 0 where one is not stored.
    static Calibration StoredCalibration();

    MagEncoder();
    explicit MagEncoder(const Calibration &calibration);
    virtual ~MagEncoder();
    MagEncoder(const MagEncoder &) = delete;
    MagEncoder &operator=(const MagEncoder &) = delete;

    // Opens both sensors; -1 when either failed, which counts as a sensor
    // failure. The range picks the sensors' field range: 0 "50mT", 1 "25mT",
    // 2 "12.5mT", any other "18.75mT" (not sent to the sensors here).
    int Initialise(int fieldRange, int unused);
    int Initialise() { return Initialise(0, 0); }
    const std::string &FieldRange() const { return mFieldRange; }

    // The shaft angle in degrees; not a number when the calibration gives no
    // angle (the high sensor's value equals its offset).
    virtual double PresentAngle();
    double Angle(int lowValue, int highValue) const;
    // The whole degrees turned since the last movement counted.
    int Movement();

    void EncoderNormalOperation();
    void MarkFailed();
    bool IsFailed() const { return mFailed; }
    bool IsNormalOperation() const { return mNormalOperation; }
    int RecoveryCount() const { return mRecoveryCount; }
    double LastAngle() const { return mLastAngle; }

    int HighSpan() const { return mHighMax - mHighMin; }
    int LowSpan() const { return mLowMax - mLowMin; }
    int HighOffset() const { return mHighOffset; }
    int LowOffset() const { return mLowOffset; }
    double PhaseDifference() const { return mPhaseDifference; }

private:
    void closeSensors();

    int mHighMax = 0;
    int mHighMin = 0;
    int mLowMax = 0;
    int mLowMin = 0;
    int mHighOffset = 0;
    int mLowOffset = 0;
    double mPhaseDifference = 0.0;
    bool mFailed = false;
    int mRecoveryCount = RecoverySteps;
    bool mNormalOperation = true;
    std::string mDevicePath;
    int mLowFd = -1;
    int mHighFd = -1;
    double mLastAngle = 0.0;
    std::string mFieldRange;
};
