#pragma once

#include "hardware/gpiopulseoutput.h"

// The dial's click output, "pioC4" (pin 68).
class ClickerGpio : public GpioPulseOutput
{
public:
    static constexpr int Pin = 68;

    ClickerGpio()
        : GpioPulseOutput(Pin)
    {}

    // One click: one pulse and 50 µs of rest.
    void click() { pulse(1, 50); }
};
