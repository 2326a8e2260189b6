#include "menus/autofillingmenudescription.h"

AutoFillingMenuDescription::AutoFillingMenuDescription()
{
    setName(QStringLiteral("FG030D_X_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
