#pragma once

#include <cstdint>
#include <string>

// The device that published a discovery structure; only a discovery plug-in
// fills it.
struct SystemDiscoverer
{
    std::string serialNumber;
    uint16_t deviceType = 0;
    std::string deviceName;
    uint16_t hardwareVersion = 0;
    std::string softwareVersion;
    uint8_t firstDownstreamNode = 0;
    uint8_t firstDownStreamZoneSubIndex = 0;

    bool operator==(const SystemDiscoverer &other) const;
    bool operator!=(const SystemDiscoverer &other) const { return !(*this == other); }
};
