#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationenum.h"

class IFunctionUnit;

// The switch of a producer's manual heat demand (0x3002).
class EnableManualHeatDemand : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3002, -1, 0.5F, RowAccess::AsDatapoint, "always"}
    static const MenuRow row;

    explicit EnableManualHeatDemand(IFunctionUnit *functionUnit);
};
