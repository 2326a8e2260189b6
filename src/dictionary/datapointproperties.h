#pragma once

#include <cstdint>

// What a device reported about one of its datapoints. Limits and step are raw
// bus values, before the dictionary's gain is applied.
struct DatapointProperties
{
    uint8_t maxLength = 0; // longest text of a string datapoint
    uint16_t objectIndex = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    uint8_t subIndex = 0;
    uint8_t increment = 0; // raw step
    uint8_t readAccessLevel = 0;
    uint8_t writeAccessLevel = 0;
};
