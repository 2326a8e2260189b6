#pragma once

#include <cstdint>

// The address of one datapoint within its node.
struct DatapointId
{
    uint16_t objectIndex = 0;
    uint8_t subIndex = 0;

    bool operator==(const DatapointId &other) const
    {
        return objectIndex == other.objectIndex && subIndex == other.subIndex;
    }
    bool operator!=(const DatapointId &other) const { return !(*this == other); }
};
