/*
 * Supplies the electrical hot-water tank zone menu, with the same shared hot-water rows as the
 * tank zone, schedule choice and maximum flow included.
 */
#include "menus/zoneelectricaltankmenudescription.h"

#include "menus/zonemenurows.h"

ZoneElectricalTankMenuDescription::ZoneElectricalTankMenuDescription()
{
    setName(QStringLiteral("FG0101_A_08"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

// Same call as the hot-water tank zone, so both menus list identical rows.
void ZoneElectricalTankMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHotWaterZoneRows(*this, zone, rows, true);
}
