/*
 * Zone equality compares every field, strings by content, so two zones differing only in icon or
 * in the room-unit link are unequal.
 */
#include "system/systemdiscoveryzone.h"

bool SystemDiscoveryZone::operator==(const SystemDiscoveryZone &other) const
{
    return zoneIndex == other.zoneIndex && subIndex == other.subIndex && functionGroupID == other.functionGroupID
           && functionGroupType == other.functionGroupType && zoneType == other.zoneType && primary == other.primary
           && friendlyName == other.friendlyName && rotaryButtonSetting == other.rotaryButtonSetting
           && linkedRoomUnit == other.linkedRoomUnit && openThermPresent == other.openThermPresent
           && zoneIcon == other.zoneIcon;
}
