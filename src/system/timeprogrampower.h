#pragma once

#include "system/timeprogramelectricalpower.h"

// The electrical power programs: the power disabled (0) or enabled (24).
class TimeProgramPower : public TimeProgramElectricalPower
{
public:
    // The unit is not owned and must outlive the program.
    explicit TimeProgramPower(IFunctionUnit *unit);

    void updateActivities() override;
    void updateSetPoints() override;
};
