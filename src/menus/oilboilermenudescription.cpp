#include "menus/oilboilermenudescription.h"

OilBoilerMenuDescription::OilBoilerMenuDescription()
{
    setName(QStringLiteral("FG1001_A_61"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
