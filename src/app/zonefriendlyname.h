#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationstring.h"

class IFunctionUnit;

// The name the user gives the zone.
class ZoneFriendlyName : public MetaDataPointRepresentationString
{
    Q_OBJECT
public:
    // {MenuRows::text, 0x340F, -1, 0.38F, RowAccess::AsDatapoint, "always"}
    static const MenuRow row;

    explicit ZoneFriendlyName(IFunctionUnit *functionUnit);
};
