#pragma once

#include <cstdint>
#include <string>

// The quadrature encoder of the dial, "/dev/quade": reading the device gives
// its running count as hexadecimal text.
class Quadrature
{
public:
    Quadrature();
    ~Quadrature();
    Quadrature(const Quadrature &) = delete;
    Quadrature &operator=(const Quadrature &) = delete;

    int Intialise();
    // The count's change since the last reading, in unsigned 32-bit
    // arithmetic (a step down reads as a wrapped value); 0 without a device,
    // for an unchanged count and for a reading that gave nothing.
    uint32_t ReadMovement();

private:
    int mFd = 0;
    std::string mDevicePath;
    uint32_t mLastCount = 0;
};
