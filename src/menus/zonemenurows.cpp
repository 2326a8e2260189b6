/*
 * Builds the row lists shared by the heating and hot-water zone menus, each row created for the
 * given zone and passed to the description's appendMenuItem. The heating variant chooses its
 * cooling and flow-temperature rows from the zone kind; the hot-water variant adds or omits the
 * schedule choice and maximum flow temperature rows according to a flag. Both lists insert the
 * common zone rows through addCommonZoneMenuItems between the temporary-change row and the zone
 * mode row.
 */
#include "menus/zonemenurows.h"

#include "app/activitysetpointscoolingrepresentation.h"
#include "app/activitysetpointsheatingrepresentation.h"
#include "app/menudescription.h"
#include "menus/activitysetpointsdhwsms.h"
#include "menus/antilegionella.h"
#include "menus/heatingcurverepresentation.h"
#include "menus/holiday.h"
#include "menus/nameddatapointentries.h"
#include "menus/screeddryingrepresentation.h"
#include "menus/shorttempchangezonewithoutsetpointrepresentation.h"
#include "menus/shorttempchangezonewithsetpointrepresentation.h"
#include "menus/specializedzonemenudescription.h"
#include "menus/zoneactivitiesschedulerepresentation.h"
#include "menus/zonecoolingschedulerepresentation.h"
#include "menus/zonenoactivitiesschedulerepresentation.h"
#include "menus/zoneonoffsetpointsschedulerepresentation.h"

void appendHeatingZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows,
                           HeatingZoneKind kind)
{
    // Mixing and FanConvector both count as cooling kinds; only Direct skips the cooling schedule
    // and cooling set-point rows.
    const bool cools = kind != HeatingZoneKind::Direct;
    description.appendMenuItem(new ZoneActivitiesScheduleRepresentation(zone), rows);
    description.appendMenuItem(new ActivitySetpointsHeatingRepresentation(zone), rows);
    description.appendMenuItem(new ZoneNoActivitiesScheduleRepresentation(zone), rows);
    if (cools) {
        description.appendMenuItem(new ZoneCoolingScheduleRepresentation(zone), rows);
        description.appendMenuItem(new ActivitySetpointsCoolingRepresentation(zone), rows);
    }
    description.appendMenuItem(new HeatingCurveRepresentation(zone), rows);
    description.appendMenuItem(new ScreedDryingRepresentation(zone), rows);
    description.appendMenuItem(new Holiday(zone), rows);
    description.appendMenuItem(new ShortTempChangeZoneWithSetpointRepresentation(zone), rows);
    // The common zone rows are shared with the other zone menus, which also call this directly.
    addCommonZoneMenuItems(description, zone, rows);
    description.appendMenuItem(new ZoneMode(zone), rows);
    description.appendMenuItem(new CurrentSelectedSchedule(zone), rows);
    description.appendMenuItem(new LinkedIndoorSensor(zone), rows);
    // At most one cooling set-point row is added, matched to the kind; a Direct zone gets none.
    if (kind == HeatingZoneKind::Mixing)
        description.appendMenuItem(new CoolingSetpointMixing(zone), rows);
    else if (kind == HeatingZoneKind::FanConvector)
        description.appendMenuItem(new CoolingSetpointFanConvector(zone), rows);
    description.appendMenuItem(new MaxFlowTemp(zone), rows);
    description.appendMenuItem(new ZoneTFlow(zone), rows);
    description.appendMenuItem(new HeatingControlStrategy(zone), rows);
    description.appendMenuItem(new ZoneRoomManualSetpoint(zone), rows);
    description.appendMenuItem(new CurrentFlowSetpoint(zone), rows);
    // Only a Mixing zone shows the current flow temperature; a FanConvector zone lists the flow
    // set point without it.
    if (kind == HeatingZoneKind::Mixing)
        description.appendMenuItem(new CurrentFlowTemp(zone), rows);
    description.appendMenuItem(new CurrentZoneActivity(zone), rows);
    description.appendMenuItem(new ZoneTargetTemp(zone), rows);
    description.appendMenuItem(new HeatingMode(zone), rows);
    description.appendMenuItem(new CurrentZoneTemperature(zone), rows);
}

// With the flag false, only the schedule choice and maximum flow rows are left out; every other
// row is appended in both cases.
void appendHotWaterZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows,
                            bool withScheduleChoiceAndMaxFlow)
{
    // Opens with the hot-water schedule row, which uses the hot-water time program model.
    description.appendMenuItem(new ZoneOnOffSetpointsScheduleRepresentation(zone), rows);
    description.appendMenuItem(new ActivitySetpointsDHWSMS(zone), rows);
    description.appendMenuItem(new Holiday(zone), rows);
    description.appendMenuItem(new AntiLegionella(zone), rows);
    // The temporary change here is the variant without a set point, unlike the heating rows.
    description.appendMenuItem(new ShortTempChangeZoneWithoutSetPointRepresentation(zone), rows);
    addCommonZoneMenuItems(description, zone, rows);
    description.appendMenuItem(new ZoneMode(zone), rows);
    if (withScheduleChoiceAndMaxFlow) {
        description.appendMenuItem(new CurrentSelectedSchedule(zone), rows);
        description.appendMenuItem(new MaxFlowTemp(zone), rows);
    }
    description.appendMenuItem(new CurrentFlowSetpoint(zone), rows);
    description.appendMenuItem(new CurrentFlowTemp(zone), rows);
    description.appendMenuItem(new CurrentZoneActivity(zone), rows);
    description.appendMenuItem(new CurrentZoneTemperature(zone), rows);
}
