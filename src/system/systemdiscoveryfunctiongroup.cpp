/*
 * Equal when ID text, type and side all match, so "101" and "0101" differ.
 */
#include "system/systemdiscoveryfunctiongroup.h"

bool SystemDiscoveryFunctionGroup::operator==(const SystemDiscoveryFunctionGroup &other) const
{
    return functionGroupID == other.functionGroupID && functionGroupType == other.functionGroupType
           && connectionSide == other.connectionSide;
}
