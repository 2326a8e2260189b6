#include "menus/zonedirectmenudescription.h"

ZoneDirectMenuDescription::ZoneDirectMenuDescription()
{
    setName(QStringLiteral("FG0101_A_02"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
