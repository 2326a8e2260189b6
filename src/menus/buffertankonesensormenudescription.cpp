#include "menus/buffertankonesensormenudescription.h"

BufferTankOneSensorMenuDescription::BufferTankOneSensorMenuDescription()
{
    setName(QStringLiteral("FG0501_B_02"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
