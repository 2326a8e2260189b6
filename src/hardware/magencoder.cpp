/*
 * Turns the two Hall sensors' readings into a shaft angle and whole-degree movements. The
 * calibration comes from the settings database or is passed in, and it is centred once at
 * construction. Initialise opens the I2C device twice, takes a starting angle, and then marks the
 * encoder failed or counts one recovery step. Movement compares each new angle with the last
 * counted one, and the state set by MarkFailed and EncoderNormalOperation decides whether a
 * movement is reported.
 */
#include "hardware/magencoder.h"

#include "foundation/databasemanager.h"
#include "foundation/dbentries.h"
#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <cmath>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

const double pi = 3.14159265;

int settingInt(DbEntry entry)
{
    return DatabaseManager::instance().getValue(entry).toInt();
}

// The middle of a sensor's range; the range's ends become their distances
// from it.
int centre(int &maximum, int &minimum)
{
    // Example: maximum 1000 and minimum 200 give offset 600, maximum 400 and minimum -400.
    const int offset = int((maximum - minimum) * 0.5 + minimum);
    maximum -= offset;
    minimum -= offset;
    return offset;
}

} // namespace

MagEncoder::Calibration MagEncoder::StoredCalibration()
{
    Calibration calibration;
    calibration.highMax = settingInt(DbEntry::MagEncoderHighMax);
    calibration.highMin = settingInt(DbEntry::MagEncoderHighMin);
    calibration.lowMax = settingInt(DbEntry::MagEncoderLowMax);
    calibration.lowMin = settingInt(DbEntry::MagEncoderLowMin);
    calibration.phaseDifference = DatabaseManager::instance().getValue(DbEntry::MagEncoderSensorPhaseDiff).toDouble();
    return calibration;
}

MagEncoder::MagEncoder()
    : MagEncoder(StoredCalibration())
{
}

MagEncoder::MagEncoder(const Calibration &calibration)
    : mHighMax(calibration.highMax)
    , mHighMin(calibration.highMin)
    , mLowMax(calibration.lowMax)
    , mLowMin(calibration.lowMin)
    , mPhaseDifference(calibration.phaseDifference)
{
    mHighOffset = centre(mHighMax, mHighMin);
    mLowOffset = centre(mLowMax, mLowMin);
}

MagEncoder::~MagEncoder()
{
    closeSensors();
}

void MagEncoder::closeSensors()
{
    if (mLowFd >= 0)
        ::close(mLowFd);
    if (mHighFd >= 0)
        ::close(mHighFd);
    mLowFd = -1;
    mHighFd = -1;
}

int MagEncoder::Initialise(int fieldRange, int)
{
    switch (fieldRange) {
    case 0: mFieldRange = "50mT"; break;
    case 1: mFieldRange = "25mT"; break;
    case 2: mFieldRange = "12.5mT"; break;
    default: mFieldRange = "18.75mT"; break;
    }
    // Closing first lets Initialise run again without keeping the earlier descriptors open.
    closeSensors();
    mDevicePath = "/dev/i2c-1";
    const std::string file = DeviceRoot::resolve(mDevicePath);
    int result = 0;
    // Both descriptors open the same bus device. Each failure is logged, and the second open is
    // tried even when the first failed.
    mLowFd = ::open(file.c_str(), O_RDWR);
    if (mLowFd < 0) {
        LOGF(LogLevel::Warning, "ERROR opening to mADRLowFd(%s)", mDevicePath.c_str());
        result = -1;
    }
    mHighFd = ::open(file.c_str(), O_RDWR);
    if (mHighFd < 0) {
        LOGF(LogLevel::Warning, "ERROR opening to mADRHighFd(%s)", mDevicePath.c_str());
        result = -1;
    }
    // This angle becomes the starting point of the first movement, unless it is not a number.
    const double angle = PresentAngle();
    if (std::isfinite(angle))
        mLastAngle = angle;
    // After a successful open only one recovery step is counted. A fresh encoder, whose count is
    // already RecoverySteps, stays in normal operation.
    if (mLowFd < 0 || mHighFd < 0)
        MarkFailed();
    else
        EncoderNormalOperation();
    return result;
}

double MagEncoder::PresentAngle()
{
    // The sensors' raw field values are not read on this unit.
    return Angle(0, 0);
}

double MagEncoder::Angle(int lowValue, int highValue) const
{
    // The angle is atan(sin φ / (r − cos φ)) in degrees plus 90, where r is the centred low value
    // over the centred high value. Example: φ 90 and r 1 give 45 + 90 = 135.
    const double divisor = double(highValue) - mHighOffset;
    // With PresentAngle's zero readings the divisor is minus the high offset, so a high offset of
    // 0 makes every angle not a number.
    if (divisor == 0.0 || !std::isfinite(divisor))
        return std::nan("");
    const double phase = mPhaseDifference / 180.0 * pi;
    const double ratio = (double(lowValue) - mLowOffset) / divisor;
    return std::atan(std::sin(phase) / (ratio - std::cos(phase))) * 180.0 / pi + 90.0;
}

int MagEncoder::Movement()
{
    const double angle = PresentAngle();
    // No angle is no movement, and no angle to measure the next one from.
    if (!std::isfinite(angle))
        return 0;
    // While the encoder recovers, the angle is still tracked, so the first counted movement
    // afterwards starts from a current angle.
    if (!mNormalOperation) {
        mLastAngle = angle;
        return 0;
    }
    // Example: last 175 and now 5 give -170. That is beyond 90, so it becomes -170 + 180 = +10
    // across the seam.
    const double turned = angle - mLastAngle;
    int degrees = int(turned);
    if (std::abs(degrees) > 90)
        degrees = int(turned > 0 ? turned - 180.0 : turned + 180.0);
    // A part degree is dropped without moving mLastAngle, so slow turns add up until they reach a
    // whole degree.
    if (std::abs(degrees) < 1)
        return 0;
    mLastAngle = angle;
    return degrees;
}

void MagEncoder::EncoderNormalOperation()
{
    mFailed = false;
    ++mRecoveryCount;
    // After MarkFailed the count is 0, and only the 300th call passes 299 and restores normal
    // operation. Later calls keep the count capped at 300 and do not log.
    if (mRecoveryCount > RecoverySteps - 1) {
        mRecoveryCount = RecoverySteps;
        mNormalOperation = true;
        return;
    }
    LOGF(LogLevel::Warning, "Normal operation, recovery in %d", mRecoveryCount);
}

void MagEncoder::MarkFailed()
{
    mFailed = true;
    mRecoveryCount = 0;
    mNormalOperation = false;
}
