/*
 * Drives a resistor-ladder button. Configure stores the raw file path and the level the button
 * pulls the input to. Listen turns each fresh reading into a down or up edge, tracked in mPressed.
 */
#include "hardware/buttonsensoradc.h"

#include "foundation/logger.h"
#include "hardware/adcinput.h"

#include <cstdlib>

int ButtonSensorADC::Configure(int)
{
    // A single-argument configuration is refused.
    return -1;
}

int ButtonSensorADC::Configure(int channel, int expectedLevel)
{
    mDevicePath = AdcInput::RawPath(channel);
    mExpectedLevel = expectedLevel;
    return 0;
}

int ButtonSensorADC::GetyRawADCValue()
{
    // -1 stays the answer on every outcome but a value.
    int value = -1;
    const AdcInput::Read read = AdcInput::ReadRaw(mDevicePath, 10, value);
    if (read == AdcInput::Read::CannotOpen)
        LOGF(LogLevel::Error, "Could not open device '%s'", mDevicePath.c_str());
    return read == AdcInput::Read::Value ? value : -1;
}

int ButtonSensorADC::Intialise()
{
    // One successful reading counts as ready.
    if (GetyRawADCValue() == -1) {
        LOGF(LogLevel::Error, "Unable to initialise/ read the Temperature Sensor device");
        return -1;
    }
    return 0;
}

int ButtonSensorADC::Listen()
{
    // Without a configured level no reading is taken.
    if (mExpectedLevel == -1)
        return NoEvent;
    const int reading = GetyRawADCValue();
    if (reading == -1) {
        LOGF(LogLevel::Error, "Could not get ADC device data '%s'", mDevicePath.c_str());
        return NoEvent;
    }
    // With level 500: reading 550 is within 99, so down; 700 is up; 50 is not above 99, so down as
    // well.
    const bool up = std::abs(reading - mExpectedLevel) > 99 && reading > 99;
    if (up) {
        // mPressed starts false, so a released button at first reading answers NoChange.
        if (!mPressed)
            return NoChange;
        mPressed = false;
        return Up;
    }
    if (mPressed)
        return NoChange;
    mPressed = true;
    return Down;
}
