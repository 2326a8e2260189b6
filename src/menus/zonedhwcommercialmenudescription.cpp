/*
 * Names the commercial hot-water zone menu and builds its rows with appendHotWaterZoneRows,
 * passing true like the layered menu and unlike the subtype 0x0C one.
 */
#include "menus/zonedhwcommercialmenudescription.h"

#include "menus/zonemenurows.h"

ZoneDHWCommercialMenuDescription::ZoneDHWCommercialMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0D"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void ZoneDHWCommercialMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHotWaterZoneRows(*this, zone, rows, true);
}
