#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationstring.h"

class IFunctionUnit;

// The zone's default name (its number on the device), for an installer.
class ZoneShortName : public MetaDataPointRepresentationString
{
    Q_OBJECT
public:
    // {MenuRows::text, 0x3410, -1, 0.11F, RowAccess::ReadOnly, "INST > 1"}
    static const MenuRow row;

    explicit ZoneShortName(IFunctionUnit *functionUnit);
};
