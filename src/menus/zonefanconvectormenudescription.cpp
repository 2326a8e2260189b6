#include "menus/zonefanconvectormenudescription.h"

ZoneFanConvectorMenuDescription::ZoneFanConvectorMenuDescription()
{
    setName(QStringLiteral("FG0101_A_06"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
