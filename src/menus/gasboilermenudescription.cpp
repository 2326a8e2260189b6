/*
 * Defines the gas boiler's parameter menu by name and list screen, with its rows supplied by the
 * shared boiler-row builder.
 */
#include "menus/gasboilermenudescription.h"

#include "menus/boilermenurows.h"

GasBoilerMenuDescription::GasBoilerMenuDescription()
{
    setName(QStringLiteral("FG1001_A_01"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void GasBoilerMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *boiler, QList<QObject *> &rows) const
{
    appendBoilerRows(*this, boiler, rows);
}
