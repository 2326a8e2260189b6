#pragma once

#include "hardware/buttonsensorbase.h"

#include <string>

// A push button on a sysfs GPIO input, active low: the idle level is 1.
class ButtonSensorGPIO : public ButtonSensorBase
{
public:
    ButtonSensorGPIO();

    // Exports the pin as an input and takes its present level as the start.
    int Intialise() override;
    int Listen() override;
    // Pins above 159 are refused.
    int Configure(int pin) override;
    int Configure(int channel, int expectedLevel) override;

private:
    void reset();

    std::string mExportPath;
    std::string mDirectionPath;
    std::string mValuePath;
    int mPin = -1;
    int mLastValue = 1;
};
