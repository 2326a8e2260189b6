#include "app/advancedservicemenudescription.h"

AdvancedServiceMenuDescription::AdvancedServiceMenuDescription()
{
    setName(QStringLiteral("AdvancedServiceMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString AdvancedServiceMenuDescription::title() const
{
    return qtTrId("ADVANCED_SERVICE_MENU_TITLE");
}

QString AdvancedServiceMenuDescription::description() const
{
    return qtTrId("ADVANCED_SERVICE_MENU_DESCRIPTION");
}
