#include "menus/zonedhwcommercialmenudescription.h"

ZoneDHWCommercialMenuDescription::ZoneDHWCommercialMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0D"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
