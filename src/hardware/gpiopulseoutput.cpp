/*
 * Drives a sysfs GPIO output as short high-low pulses. Intialise turns the step that failed during
 * SysfsGpio::SetUpOutput into the file path it reports.
 */
#include "hardware/gpiopulseoutput.h"

#include <iostream>

#include <unistd.h>

GpioPulseOutput::GpioPulseOutput(int pin)
    : mPin(pin)
{
}

int GpioPulseOutput::Intialise()
{
    std::string failed;
    switch (SysfsGpio::SetUpOutput(mPin, mValue)) {
    case SysfsGpio::OutputStep::Export: failed = SysfsGpio::ExportPath; break;
    case SysfsGpio::OutputStep::Direction: failed = SysfsGpio::DirectionPath(mPin); break;
    case SysfsGpio::OutputStep::Value: failed = SysfsGpio::ValuePath(mPin); break;
    // When set-up succeeds no message is printed; any other step ends in the single error line
    // below.
    case SysfsGpio::OutputStep::Done: return 0;
    }
    std::cout << "ERROR: Could not open file '" << failed << "'" << std::endl;
    return -1;
}

void GpioPulseOutput::pulse(int count, unsigned int pauseUs)
{
    // Before a successful Intialise, a pulse does nothing.
    if (!mValue.IsOpen())
        return;
    for (int i = 0; i < count; ++i) {
        mValue.Write(1);
        ::usleep(0);
        mValue.Write(0);
        // A pause of 0 sends the pulses back to back.
        if (pauseUs != 0)
            ::usleep(pauseUs);
    }
}
