#pragma once

#include <cstdint>
#include <string>

// One function group of a discovered node.
struct SystemDiscoveryFunctionGroup
{
    // The group's number in hexadecimal digits without prefix ("101", "0101"
    // and "1001" alike); records compare the exact text.
    std::string functionGroupID;
    uint8_t functionGroupType = 0;
    // 0 X, 1 A, 2 B.
    uint8_t connectionSide = 0;

    bool operator==(const SystemDiscoveryFunctionGroup &other) const;
    bool operator!=(const SystemDiscoveryFunctionGroup &other) const { return !(*this == other); }
};
