#pragma once

#include <cstdint>

// The 2-byte error parameter; only the low byte of each field travels.
struct KvoErrorParam
{
    uint16_t byte1 = 0;
    uint16_t byte0 = 0;
};
