#include "hardware/buttonsensoradc.h"

#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

int ButtonSensorADC::Configure(int)
{
    return -1;
}

int ButtonSensorADC::Configure(int channel, int expectedLevel)
{
    mDevicePath = "/sys/bus/iio/devices/iio:device0/in_voltage" + std::to_string(channel) + "_raw";
    mExpectedLevel = expectedLevel;
    return 0;
}

int ButtonSensorADC::GetyRawADCValue()
{
    const int fd = ::open(DeviceRoot::resolve(mDevicePath).c_str(), O_RDONLY);
    if (fd < 1) {
        LOGF(LogLevel::Error, "Could not open device '%s'", mDevicePath.c_str());
        if (fd == 0)
            ::close(fd);
        return -1;
    }
    char buffer[11] = {};
    const ssize_t count = ::read(fd, buffer, 10);
    ::close(fd);
    if (count == 0) {
        LOGF(LogLevel::Error, "Zero bytes read");
        return -1;
    }
    // A failed read is no reading: parsed as 0 it would press every button
    // of the ladder.
    if (count < 0)
        return -1;
    return int(std::strtol(buffer, nullptr, 10));
}

int ButtonSensorADC::Intialise()
{
    if (GetyRawADCValue() == -1) {
        LOGF(LogLevel::Error, "Unable to initialise/ read the Temperature Sensor device");
        return -1;
    }
    return 0;
}

int ButtonSensorADC::Listen()
{
    if (mExpectedLevel == -1)
        return NoEvent;
    const int reading = GetyRawADCValue();
    if (reading == -1) {
        LOGF(LogLevel::Error, "Could not get ADC device data '%s'", mDevicePath.c_str());
        return NoEvent;
    }
    const bool up = std::abs(reading - mExpectedLevel) > 99 && reading > 99;
    if (up) {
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
