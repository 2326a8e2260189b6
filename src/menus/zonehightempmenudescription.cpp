/*
 * Supplies the high-temperature zone menu, using the same shared heating rows as a direct zone,
 * without any cooling rows.
 */
#include "menus/zonehightempmenudescription.h"

#include "menus/zonemenurows.h"

ZoneHighTempMenuDescription::ZoneHighTempMenuDescription()
{
    setName(QStringLiteral("FG0101_A_05"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

// Passes the Direct kind, so this menu and the direct zone menu list the same rows.
void ZoneHighTempMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHeatingZoneRows(*this, zone, rows, HeatingZoneKind::Direct);
}
