/*
 * Demand program built over day objects from 0x3720. It fills its four fixed names and power
 * values, then builds its weeks, in the order the base requires.
 */
#include "system/timeprogramelectricaldemand.h"

TimeProgramElectricalDemand::TimeProgramElectricalDemand(IFunctionUnit *unit)
    : TimeProgramElectricalPower(unit, 0x3720)
{
    updateActivities();
    updateSetPoints();
    buildWeeks();
}

void TimeProgramElectricalDemand::updateActivities()
{
    setActivityNames({QStringLiteral("Off"), QStringLiteral("50 %"), QStringLiteral("75 %"), QStringLiteral("100 %")});
}

void TimeProgramElectricalDemand::updateSetPoints()
{
    // Positionally paired with the names: "Off" 0, "50 %" 8, "75 %" 16, "100 %" 24.
    setActivitySetPoints({0.0, 8.0, 16.0, 24.0});
}
