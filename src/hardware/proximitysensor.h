#pragma once

#include <cstdint>
#include <string>

// The proximity and ambient-light sensor (Si114x family) on "/dev/i2c-1".
// This unit has no register access to the chip: every register write fails
// and waiting for the chip's answer gives -1.
class ProximitySensor
{
public:
    ProximitySensor();
    ~ProximitySensor();
    ProximitySensor(const ProximitySensor &) = delete;
    ProximitySensor &operator=(const ProximitySensor &) = delete;

    int Intialise();
    // Writes the value to the chip's PARAM_WR register, then the parameter
    // command.
    int Si114xParamSet(uint8_t parameter, uint8_t value);

private:
    int writeRegister(uint8_t address, uint8_t value);
    // Waits 100 µs for the chip to take a command.
    int waitForResponse();

    int mFd = 0;
    std::string mDevicePath;
};
