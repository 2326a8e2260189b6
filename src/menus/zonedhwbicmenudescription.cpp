#include "menus/zonedhwbicmenudescription.h"

ZoneDHWBicMenuDescription::ZoneDHWBicMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0C"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
