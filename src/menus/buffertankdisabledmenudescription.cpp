/*
 * Describes the menu of a disabled buffer tank, "FG0501_B_01", which lists only the generic
 * function-group row and the tank-type row. Its title joins the TANK_SETUP_TITLE text with the
 * tank unit's name.
 */
#include "menus/buffertankdisabledmenudescription.h"

#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"

BufferTankDisabledMenuDescription::BufferTankDisabledMenuDescription()
{
    setName(QStringLiteral("FG0501_B_01"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString BufferTankDisabledMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("TANK_SETUP_TITLE", functionUnit);
}

void BufferTankDisabledMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *tank, QList<QObject *> &rows) const
{
    appendMenuItem(new GenericFunctionGroup(tank), rows);
    appendMenuItem(new BufferTankType(tank), rows);
}
