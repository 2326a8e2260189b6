#include "menus/zonemixingmenudescription.h"

ZoneMixingMenuDescription::ZoneMixingMenuDescription()
{
    setName(QStringLiteral("FG0101_A_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
