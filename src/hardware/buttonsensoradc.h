#pragma once

#include "hardware/buttonsensorbase.h"

#include <string>

// A push button on a resistor ladder, read through an IIO analogue input:
// the button counts as down while the reading lies within 99 of the level it
// pulls the input to (or is 99 or less).
class ButtonSensorADC : public ButtonSensorBase
{
public:
    int Intialise() override;
    int Listen() override;
    int Configure(int pin) override;
    // The raw file is "/sys/bus/iio/devices/iio:device0/in_voltage<channel>_raw".
    int Configure(int channel, int expectedLevel) override;

    // The raw reading; -1 when the file cannot be opened or read.
    int GetyRawADCValue();

private:
    std::string mDevicePath;
    bool mPressed = false;
    int mExpectedLevel = -1;
};
