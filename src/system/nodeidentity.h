#pragma once

#include <cstdint>
#include <string>

// What tells a device apart when the installation is restored: the same
// device may come back at another node address, so the address takes no part
// in the comparison.
struct NodeIdentity
{
    uint8_t address = 0; // line × 128 + node id
    uint16_t deviceType = 0;
    uint8_t rotaryButtonSetting = 0xFF; // 0xFF: none
    std::string displayName;            // UTF-8

    bool operator==(const NodeIdentity &other) const
    {
        return deviceType == other.deviceType && rotaryButtonSetting == other.rotaryButtonSetting
            && displayName == other.displayName;
    }
    bool operator!=(const NodeIdentity &other) const { return !(*this == other); }
};
