#include "menus/oilmodulatingboilermenudescription.h"

OilModulatingBoilerMenuDescription::OilModulatingBoilerMenuDescription()
{
    setName(QStringLiteral("FG1001_A_62"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
