#include "menus/buffertankdisabledmenudescription.h"

BufferTankDisabledMenuDescription::BufferTankDisabledMenuDescription()
{
    setName(QStringLiteral("FG0501_B_01"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString BufferTankDisabledMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("TANK_SETUP_TITLE", functionUnit);
}
