#include "menus/zoneelectricaltankmenudescription.h"

ZoneElectricalTankMenuDescription::ZoneElectricalTankMenuDescription()
{
    setName(QStringLiteral("FG0101_A_08"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
