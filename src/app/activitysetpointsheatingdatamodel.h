#pragma once

#include "app/activitysetpointsdatamodel.h"

// The heating activity temperatures of a zone (0x340C).
class ActivitySetpointsHeatingDataModel : public ActivitySetpointsDataModel
{
    Q_OBJECT
public:
    explicit ActivitySetpointsHeatingDataModel(IFunctionUnit *functionUnit);

    // Whether the unit has its heating activity set points (0x340C at its own
    // sub-index).
    static bool isAvailable(IFunctionUnit *functionUnit);

    bool isOwnProgram(uint8_t program) const override;
};
