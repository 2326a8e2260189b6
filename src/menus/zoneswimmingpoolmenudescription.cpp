#include "menus/zoneswimmingpoolmenudescription.h"

ZoneSwimmingPoolMenuDescription::ZoneSwimmingPoolMenuDescription()
{
    setName(QStringLiteral("FG0101_A_04"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
