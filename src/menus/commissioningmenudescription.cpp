#include "menus/commissioningmenudescription.h"

CommissioningMenuDescription::CommissioningMenuDescription()
{
    setName(QStringLiteral("CommissioningMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString CommissioningMenuDescription::title() const
{
    return qtTrId("COMMISSIONING_MENU_TITLE");
}

QString CommissioningMenuDescription::description() const
{
    return qtTrId("COMMISSIONING_MENU_DESCRIPTION");
}
