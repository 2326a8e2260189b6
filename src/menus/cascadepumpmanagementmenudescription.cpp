#include "menus/cascadepumpmanagementmenudescription.h"

CascadePumpManagementMenuDescription::CascadePumpManagementMenuDescription()
{
    setName(QStringLiteral("CascadePumpManagementMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadePumpManagementMenuDescription::title() const
{
    return qtTrId("CASCADE_PUMP_MANAGEMENT_TITLE");
}

QString CascadePumpManagementMenuDescription::description() const
{
    return qtTrId("CASCADE_PUMP_MANAGEMENT_DESCRIPTION");
}
