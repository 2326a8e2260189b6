#include "menus/outdoorsensormenudescription.h"

OutdoorSensorMenuDescription::OutdoorSensorMenuDescription()
{
    setName(QStringLiteral("FG0302_A_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
