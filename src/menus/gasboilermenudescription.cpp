#include "menus/gasboilermenudescription.h"

GasBoilerMenuDescription::GasBoilerMenuDescription()
{
    setName(QStringLiteral("FG1001_A_01"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
