/*
 * Power program over day objects from 0x3757, with two fixed activities, "Disabled" at 0 and
 * "Enabled" at 24, set before the weeks are built.
 */
#include "system/timeprogrampower.h"

TimeProgramPower::TimeProgramPower(IFunctionUnit *unit)
    : TimeProgramElectricalPower(unit, 0x3757)
{
    updateActivities();
    updateSetPoints();
    buildWeeks();
}

void TimeProgramPower::updateActivities()
{
    setActivityNames({QStringLiteral("Disabled"), QStringLiteral("Enabled")});
}

void TimeProgramPower::updateSetPoints()
{
    setActivitySetPoints({0.0, 24.0});
}
