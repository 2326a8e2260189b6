/*
 * Numeric set-point row built from one table entry, which picks the unit's datapoint and then
 * applies its remaining settings.
 */
#include "app/manualheatdemandsetpoint.h"

const MenuRow ManualHeatDemandSetpoint::row = {MenuRows::numeric, 0x301C, -1, 0.5F, RowAccess::AsDatapoint, "MH > 0"};

ManualHeatDemandSetpoint::ManualHeatDemandSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}
