/*
 * Names the menu for hot-water zones of subtype 0x0C and fills it through appendHotWaterZoneRows
 * with the flag false, where the commercial and layered menus pass true.
 */
#include "menus/zonedhwbicmenudescription.h"

#include "menus/zonemenurows.h"

ZoneDHWBicMenuDescription::ZoneDHWBicMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0C"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void ZoneDHWBicMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHotWaterZoneRows(*this, zone, rows, false);
}
