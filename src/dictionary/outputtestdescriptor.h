#pragma once

#include <cstdint>

// One actuator of a device's output test, as its output-test table lists it.
struct OutputTestDescriptor
{
    uint8_t category = 0;
    uint8_t valueListIndex = 0;
    uint8_t nameIndex = 0;
    uint8_t actuatorId = 0;
    int16_t objectIndex = -1; // -1: no datapoint
    uint8_t subIndex = 0;
};
