#pragma once

#include <cstdint>

// The 4-byte custom error parameter.
struct KvoCustomErrorParam
{
    uint16_t word = 0;
    uint8_t byte1 = 0;
    uint8_t byte0 = 0;
};
