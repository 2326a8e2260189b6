/*
 * Supplies the hot-water tank zone menu, using the shared hot-water rows with the schedule choice
 * and maximum flow temperature included.
 */
#include "menus/zonedhwtankmenudescription.h"

#include "menus/zonemenurows.h"

ZoneDHWTankMenuDescription::ZoneDHWTankMenuDescription()
{
    setName(QStringLiteral("FG0101_A_07"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

// Adds the shared hot-water rows with the flag true, so both extra rows appear.
void ZoneDHWTankMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHotWaterZoneRows(*this, zone, rows, true);
}
