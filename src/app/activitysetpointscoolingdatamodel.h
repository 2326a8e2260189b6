#pragma once

#include "app/activitysetpointsdatamodel.h"

// The cooling activity temperatures of a zone (0x3412).
class ActivitySetpointsCoolingDataModel : public ActivitySetpointsDataModel
{
    Q_OBJECT
public:
    explicit ActivitySetpointsCoolingDataModel(IFunctionUnit *functionUnit);

    // Whether the unit has its cooling activity set points (0x3412 at its own
    // sub-index).
    static bool isAvailable(IFunctionUnit *functionUnit);

    bool isOwnProgram(uint8_t program) const override;
};
