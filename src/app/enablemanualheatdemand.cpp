/*
 * The manual heat demand switch as an enumeration row, built from the function unit's datapoint
 * described by `row`.
 */
#include "app/enablemanualheatdemand.h"

const MenuRow EnableManualHeatDemand::row = {MenuRows::enumeration, 0x3002, -1, 0.5F, RowAccess::AsDatapoint, "always"};

EnableManualHeatDemand::EnableManualHeatDemand(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    // Applies the rest of the row description to this representation after the base is built.
    row.applyTo(this);
}
