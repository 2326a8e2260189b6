/*
 * Builds the heat pump's parameter menu as a fixed list of rows: generic parameters, consumption
 * and burning-hour counters, hours since service, the central-heating enable and the counter
 * reset, each made over the same unit.
 */
#include "menus/heatpumpmenudescription.h"

#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"
#include "menus/resetcountersrepresentation.h"

HeatPumpMenuDescription::HeatPumpMenuDescription()
{
    setName(QStringLiteral("FG1001_A_41"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void HeatPumpMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *heatPump, QList<QObject *> &rows) const
{
    // All ten rows are new objects built over the heat-pump unit that was passed in, appended in
    // the order written here.
    appendMenuItem(new GenericFunctionGroup(heatPump), rows);
    appendMenuItem(new ConsumptionHeatingCounter(heatPump), rows);
    appendMenuItem(new ConsumptionDHWCounter(heatPump), rows);
    appendMenuItem(new BurningHoursDHWCounter(heatPump), rows);
    appendMenuItem(new EnableCentralHeating(heatPump), rows);
    appendMenuItem(new HoursSinceLastServiceCounter(heatPump), rows);
    appendMenuItem(new ConsumptionCoolingCounter(heatPump), rows);
    appendMenuItem(new ResetCountersRepresentation(heatPump), rows);
    appendMenuItem(new BurningHoursCHCounter(heatPump), rows);
    appendMenuItem(new BurningHoursCoolingCounter(heatPump), rows);
}
