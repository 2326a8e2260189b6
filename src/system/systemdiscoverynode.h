#pragma once

#include "system/systemdiscoveryfunctiongroup.h"
#include "system/systemdiscoveryproducer.h"
#include "system/systemdiscoveryzone.h"

#include <cstdint>
#include <string>
#include <vector>

// One discovered bus node. Its place on the bus is (lineID, nodeID); the
// device itself is known by its serial number.
struct SystemDiscoveryNode
{
    uint8_t lineID = 0;
    uint8_t nodeID = 0;
    std::string serialNumber;
    uint16_t deviceType = 0;
    uint16_t configurationNumber = 0;
    std::string deviceName;
    uint16_t hardwareVersion = 0;
    std::string softwareVersion;
    // Each list in the order in which its elements were found.
    std::vector<SystemDiscoveryFunctionGroup> functionGroups;
    std::vector<SystemDiscoveryZone> zones;
    std::vector<SystemDiscoveryProducer> producers;

    bool operator==(const SystemDiscoveryNode &other) const;
    bool operator!=(const SystemDiscoveryNode &other) const { return !(*this == other); }
};
