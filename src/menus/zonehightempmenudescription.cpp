#include "menus/zonehightempmenudescription.h"

ZoneHighTempMenuDescription::ZoneHighTempMenuDescription()
{
    setName(QStringLiteral("FG0101_A_05"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
