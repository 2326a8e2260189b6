/*
 * Supplies the fan-convector zone menu from the shared heating rows, adding the cooling rows and
 * the fan-convector cooling set point.
 */
#include "menus/zonefanconvectormenudescription.h"

#include "menus/zonemenurows.h"

ZoneFanConvectorMenuDescription::ZoneFanConvectorMenuDescription()
{
    setName(QStringLiteral("FG0101_A_06"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

// The FanConvector kind adds the cooling rows and its own cooling set point, but no flow
// temperature read-out.
void ZoneFanConvectorMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendHeatingZoneRows(*this, zone, rows, HeatingZoneKind::FanConvector);
}
