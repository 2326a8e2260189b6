/*
 * Builds the installer's zone short name row from its table entry, then applies the entry.
 */
#include "app/zoneshortname.h"

const MenuRow ZoneShortName::row = {MenuRows::text, 0x3410, -1, 0.11F, RowAccess::ReadOnly, "INST > 1"};

ZoneShortName::ZoneShortName(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationString(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}
