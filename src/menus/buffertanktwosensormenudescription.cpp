#include "menus/buffertanktwosensormenudescription.h"

BufferTankTwoSensorMenuDescription::BufferTankTwoSensorMenuDescription()
{
    setName(QStringLiteral("FG0501_B_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
