#pragma once

#include <cstdint>
#include <string>

// One zone of a discovered node: a central-heating zone or a primary
// hot-water circuit.
struct SystemDiscoveryZone
{
    std::string zoneIndex;
    // The zone's number on its node, from 1: the sub-index of its datapoints.
    uint8_t subIndex = 0;
    std::string functionGroupID;
    uint8_t functionGroupType = 0;
    uint8_t zoneType = 0;
    bool primary = false;
    std::string friendlyName;
    // 0xFF: no setting.
    uint8_t rotaryButtonSetting = 0;
    std::string linkedRoomUnit;
    bool openThermPresent = false;
    uint8_t zoneIcon = 0;

    bool operator==(const SystemDiscoveryZone &other) const;
    bool operator!=(const SystemDiscoveryZone &other) const { return !(*this == other); }
};
