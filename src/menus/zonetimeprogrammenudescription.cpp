#include "menus/zonetimeprogrammenudescription.h"

ZoneTimeProgramMenuDescription::ZoneTimeProgramMenuDescription()
{
    setName(QStringLiteral("FG0101_A_09"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
