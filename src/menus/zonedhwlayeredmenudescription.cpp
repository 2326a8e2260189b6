#include "menus/zonedhwlayeredmenudescription.h"

ZoneDHWLayeredMenuDescription::ZoneDHWLayeredMenuDescription()
{
    setName(QStringLiteral("FG0101_A_0B"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
