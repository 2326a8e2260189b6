#pragma once

// A driver of one push button. Listen answers what happened since the last
// call: 0 the button went down, 1 it went up, 2 no change, -1 not configured
// or a read error. Each driver answers the Configure form it does not use
// with -1.
class ButtonSensorBase
{
public:
    enum Event { Down = 0, Up = 1, NoChange = 2, NoEvent = -1 };

    virtual ~ButtonSensorBase() = default;

    // 0 when the device is ready, -1 when it is not.
    virtual int Intialise() = 0;
    virtual int Listen() = 0;
    // A GPIO pin number.
    virtual int Configure(int pin) = 0;
    // An ADC channel and the level the button pulls it to.
    virtual int Configure(int channel, int expectedLevel) = 0;
};
