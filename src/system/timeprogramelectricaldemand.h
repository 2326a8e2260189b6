#pragma once

#include "system/timeprogramelectricalpower.h"

// The electrical demand programs: off, 50 %, 75 % and 100 % of the power
// (0, 8, 16 and 24).
class TimeProgramElectricalDemand : public TimeProgramElectricalPower
{
public:
    // The unit is not owned and must outlive the program.
    explicit TimeProgramElectricalDemand(IFunctionUnit *unit);

    void updateActivities() override;
    void updateSetPoints() override;
};
