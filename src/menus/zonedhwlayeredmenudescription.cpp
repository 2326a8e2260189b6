/*
 * Names the layered hot-water zone menu and builds its rows with appendHotWaterZoneRows, passing
 * true, the same call the commercial menu makes.
 */
#include "menus/zonedhwlayeredmenudescription.h"

#include "menus/zonemenurows.h"

ZoneDHWLayeredMenuDescription::ZoneDHWLayeredMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0B"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void ZoneDHWLayeredMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHotWaterZoneRows(*this, zone, rows, true);
}
