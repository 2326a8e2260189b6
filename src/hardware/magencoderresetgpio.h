#pragma once

#include "hardware/gpiopulseoutput.h"

// The power switch of the magnetic encoder's sensors, "pioD31" (pin 127): a
// pulse power-cycles them.
class MagEncoderResetGpio : public GpioPulseOutput
{
public:
    static constexpr int Pin = 127;

    MagEncoderResetGpio()
        : GpioPulseOutput(Pin)
    {}
};
