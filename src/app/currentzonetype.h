#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationenum.h"

class IFunctionUnit;

// What the zone heats (its function on the device), for an installer.
class CurrentZoneType : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3404, -1, 0.5F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;

    explicit CurrentZoneType(IFunctionUnit *functionUnit);
};
