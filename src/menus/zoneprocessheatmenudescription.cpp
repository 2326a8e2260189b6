#include "menus/zoneprocessheatmenudescription.h"

ZoneProcessHeatMenuDescription::ZoneProcessHeatMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0A"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
