/*
 * Sorts function units for the quick-select menu by the subtype byte of their packed
 * function-group type.
 */
#include "app/quickselectzones.h"

#include "datapoints/ifunctionunit.h"

#include <cstdint>

namespace {

// Shifts the top byte down and masks it, so a type of 0x05xxxxxx gives subtype 5.
int zoneSubtype(IFunctionUnit *unit)
{
    return int((unit->getFunctionGroupType() >> 24) & 0xFFU);
}

} // namespace

bool isQuickselectCHZone(IFunctionUnit *unit)
{
    if (unit == nullptr)
        return false;
    switch (zoneSubtype(unit)) {
    case 2:
    case 3:
    case 5:
    case 6:
        return true;
    default:
        return false;
    }
}

bool isQuickselectDHWZone(IFunctionUnit *unit)
{
    if (unit == nullptr)
        return false;
    switch (zoneSubtype(unit)) {
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}
