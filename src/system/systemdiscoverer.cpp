/*
 * Defines equality for the record of the device that published a discovery structure: two records
 * are equal only when all seven fields match exactly.
 */
#include "system/systemdiscoverer.h"

bool SystemDiscoverer::operator==(const SystemDiscoverer &other) const
{
    return serialNumber == other.serialNumber && deviceType == other.deviceType && deviceName == other.deviceName
           && hardwareVersion == other.hardwareVersion && softwareVersion == other.softwareVersion
           && firstDownstreamNode == other.firstDownstreamNode
           && firstDownStreamZoneSubIndex == other.firstDownStreamZoneSubIndex;
}
