#include "menus/buffertanktwosensormenudescription.h"

BufferTankTwoSensorMenuDescription::BufferTankTwoSensorMenuDescription()
{
    setName(QStringLiteral("FG0501_B_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString BufferTankTwoSensorMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("TANK_SETUP_TITLE", functionUnit);
}
