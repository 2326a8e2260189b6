#pragma once

#include "hardware/sysfsgpio.h"

#include <string>

// A fixed sysfs GPIO output that gives short pulses: the click output and the
// encoder's power switch. Intialise exports the pin as an output and keeps
// its value file open; until then pulses do nothing.
class GpioPulseOutput
{
public:
    explicit GpioPulseOutput(int pin);

    // A file that cannot be opened is reported on standard output.
    int Intialise();
    bool IsInitialised() const { return mValue.IsOpen(); }
    // count times "1" then "0", each pulse followed by the pause (in
    // microseconds) when it is not 0.
    void pulse(int count, unsigned int pauseUs);

private:
    GpioOutputValue mValue;
    int mPin;
};
