/*
 * Supplies the process-heat zone menu: the common zone rows followed by four read-outs and
 * settings for maximum flow, flow set point, flow temperature and zone temperature.
 */
#include "menus/zoneprocessheatmenudescription.h"

#include "menus/nameddatapointentries.h"

ZoneProcessHeatMenuDescription::ZoneProcessHeatMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0A"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void ZoneProcessHeatMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    // No schedule, holiday or temporary change: the process runs on demand.
    addCommonZoneMenuItems(*this, zone, rows);
    // These rows are appended after the common rows, so no zone mode row appears in this menu.
    appendMenuItem(new MaxFlowTemp(zone), rows);
    appendMenuItem(new CurrentFlowSetpoint(zone), rows);
    appendMenuItem(new CurrentFlowTemp(zone), rows);
    appendMenuItem(new CurrentZoneTemperature(zone), rows);
}
