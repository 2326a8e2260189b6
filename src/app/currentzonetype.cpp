/*
 * Builds the zone-type enumeration row from its table entry, bound to the unit's 0x3404 datapoint.
 */
#include "app/currentzonetype.h"

const MenuRow CurrentZoneType::row = {MenuRows::enumeration, 0x3404, -1, 0.5F, RowAccess::AsDatapoint, "INST > 1"};

CurrentZoneType::CurrentZoneType(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}
