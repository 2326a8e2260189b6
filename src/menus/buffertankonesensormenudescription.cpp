#include "menus/buffertankonesensormenudescription.h"

BufferTankOneSensorMenuDescription::BufferTankOneSensorMenuDescription()
{
    setName(QStringLiteral("FG0501_B_02"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString BufferTankOneSensorMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("TANK_SETUP_TITLE", functionUnit);
}
