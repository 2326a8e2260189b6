#include "menus/heatpumpmenudescription.h"

HeatPumpMenuDescription::HeatPumpMenuDescription()
{
    setName(QStringLiteral("FG1001_A_41"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
