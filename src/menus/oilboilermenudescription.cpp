/*
 * Names the oil-boiler menu, shows it as a list view and builds its rows with the shared
 * appendBoilerRows helper.
 */
#include "menus/oilboilermenudescription.h"

#include "menus/boilermenurows.h"

OilBoilerMenuDescription::OilBoilerMenuDescription()
{
    setName(QStringLiteral("FG1001_A_61"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void OilBoilerMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *boiler, QList<QObject *> &rows) const
{
    appendBoilerRows(*this, boiler, rows);
}
