#include "menus/dhwprimarymenudescription.h"

DHWPrimaryMenuDescription::DHWPrimaryMenuDescription()
{
    setName(QStringLiteral("FG0140_X_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
