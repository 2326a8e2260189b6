#pragma once

#include <cstdint>

// The key of a datapoint in a node's table of datapoints.
inline int entryKey(uint16_t index, int subIndex)
{
    return index * 256 + subIndex;
}
