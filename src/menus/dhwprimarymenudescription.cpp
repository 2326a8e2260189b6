#include "menus/dhwprimarymenudescription.h"

DHWPrimaryMenuDescription::DHWPrimaryMenuDescription()
{
    setName(QStringLiteral("FG0140_X_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString DHWPrimaryMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("DHW_SETUP_TITLE", functionUnit);
}
