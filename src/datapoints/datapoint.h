#pragma once

#include <cstdint>
#include <tuple>

// The key of the datapoint-properties cache: a datapoint of one node. In the
// registered list the node id is 0 and sub-index 0xFF stands for the
// sub-index of the active zone.
struct dataPoint
{
    uint8_t nodeId = 0;
    uint16_t objectId = 0;
    uint8_t subIndex = 0;

    // By node, then object index, then sub-index: the order of the entries in
    // a properties request.
    bool operator<(const dataPoint &other) const
    {
        return std::tie(nodeId, objectId, subIndex) < std::tie(other.nodeId, other.objectId, other.subIndex);
    }
    bool operator==(const dataPoint &other) const
    {
        return nodeId == other.nodeId && objectId == other.objectId && subIndex == other.subIndex;
    }
};
