#include "menus/zonedhwtankmenudescription.h"

ZoneDHWTankMenuDescription::ZoneDHWTankMenuDescription()
{
    setName(QStringLiteral("FG0101_A_07"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
