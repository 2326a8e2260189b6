/*
 * Builds the zone icon row from its table entry: datapoint and numbering first, then applyTo.
 */
#include "app/zoneicon.h"

const MenuRow ZoneIcon::row = {MenuRows::icon, 0x3463, -1, 0.37F, RowAccess::Settable, "always"};

ZoneIcon::ZoneIcon(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationIcon(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}
