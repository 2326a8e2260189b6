/*
 * Supplies the direct heating zone menu, built from the shared heating rows of the Direct kind,
 * which adds no cooling rows.
 */
#include "menus/zonedirectmenudescription.h"

#include "menus/zonemenurows.h"

ZoneDirectMenuDescription::ZoneDirectMenuDescription()
{
    setName(QStringLiteral("FG0101_A_02"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

// With the Direct kind, no cooling schedule, cooling set point or flow temperature read-out row is
// appended.
void ZoneDirectMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHeatingZoneRows(*this, zone, rows, HeatingZoneKind::Direct);
}
