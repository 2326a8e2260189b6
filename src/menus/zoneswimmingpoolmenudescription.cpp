/*
 * Supplies the swimming-pool zone menu, using the on/off schedule, holiday and common rows,
 * followed by the mode, pool set point, schedule choice and flow and temperature rows.
 */
#include "menus/zoneswimmingpoolmenudescription.h"

#include "menus/holiday.h"
#include "menus/nameddatapointentries.h"
#include "menus/zoneonoffschedulerepresentation.h"

ZoneSwimmingPoolMenuDescription::ZoneSwimmingPoolMenuDescription()
{
    setName(QStringLiteral("FG0101_A_04"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void ZoneSwimmingPoolMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    // Uses the on/off schedule row rather than the heating schedule, and appends no activity
    // set-point rows.
    appendMenuItem(new ZoneOnOffScheduleRepresentation(zone), rows);
    appendMenuItem(new Holiday(zone), rows);
    addCommonZoneMenuItems(*this, zone, rows);
    appendMenuItem(new ZoneMode(zone), rows);
    // The pool's own set point stands where heating zones place the heating curve and cooling set
    // points.
    appendMenuItem(new SwimmingPoolSetpoint(zone), rows);
    appendMenuItem(new CurrentSelectedSchedule(zone), rows);
    appendMenuItem(new MaxFlowTemp(zone), rows);
    appendMenuItem(new CurrentFlowSetpoint(zone), rows);
    appendMenuItem(new CurrentFlowTemp(zone), rows);
    appendMenuItem(new CurrentZoneActivity(zone), rows);
    appendMenuItem(new HeatingMode(zone), rows);
    appendMenuItem(new CurrentZoneTemperature(zone), rows);
}
