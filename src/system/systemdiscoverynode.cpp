/*
 * Nodes are equal only when every field matches, including the bus place, the configuration number
 * and the three lists element by element in order.
 */
#include "system/systemdiscoverynode.h"

bool SystemDiscoveryNode::operator==(const SystemDiscoveryNode &other) const
{
    return lineID == other.lineID && nodeID == other.nodeID && serialNumber == other.serialNumber
           && deviceType == other.deviceType && configurationNumber == other.configurationNumber
           && deviceName == other.deviceName && hardwareVersion == other.hardwareVersion
           && softwareVersion == other.softwareVersion && functionGroups == other.functionGroups
           && zones == other.zones && producers == other.producers;
}
