#pragma once

#include "hardware/sysfsgpio.h"

#include <string>

// One status LED on a sysfs GPIO output: Configure names the pin, Intialise
// exports it as an output and keeps its value file open. Switching an LED
// that is not set up only logs a warning, once for the LED (blinking would
// repeat it twice a second), so the LED modes run without hardware too.
class Leds
{
public:
    Leds();

    // Pins outside 0 to 159 are refused.
    int Configure(int pin);
    // Leaves the LED off once its files are open.
    int Intialise();
    void TurnOn();
    void TurnOff();

    bool IsConfigured() const { return mConfigured; }

private:
    void reset();
    // Set up and open; else false, with the warning of the switching ("on",
    // "off") the first time.
    bool isUsable(const char *switching);

    GpioOutputValue mValue;
    std::string mExportPath;
    std::string mDirectionPath;
    std::string mValuePath;
    int mPin = -1;
    bool mConfigured = false;
    // The "not configured" warning was logged.
    bool mWarned = false;
};
