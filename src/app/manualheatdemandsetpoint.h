#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationnumeric.h"

class IFunctionUnit;

// The set point of a producer's manual heat demand (0x301C), shown while
// the demand is switched on.
class ManualHeatDemandSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x301C, -1, 0.5F, RowAccess::AsDatapoint, "MH > 0"}
    static const MenuRow row;

    explicit ManualHeatDemandSetpoint(IFunctionUnit *functionUnit);
};
