/*
 * Builds the zone name row from its table entry: datapoint and numbering first, then applyTo.
 */
#include "app/zonefriendlyname.h"

const MenuRow ZoneFriendlyName::row = {MenuRows::text, 0x340F, -1, 0.38F, RowAccess::AsDatapoint, "always"};

ZoneFriendlyName::ZoneFriendlyName(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationString(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}
