/*
 * Supplies the mixing zone menu from the shared heating rows of the Mixing kind: cooling rows, the
 * mixing cooling set point and the flow temperature read-out.
 */
#include "menus/zonemixingmenudescription.h"

#include "menus/zonemenurows.h"

ZoneMixingMenuDescription::ZoneMixingMenuDescription()
{
    setName(QStringLiteral("FG0101_A_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

// The Mixing kind is the only one that also appends the current flow temperature row.
void ZoneMixingMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHeatingZoneRows(*this, zone, rows, HeatingZoneKind::Mixing);
}
