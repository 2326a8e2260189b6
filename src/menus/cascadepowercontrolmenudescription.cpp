#include "menus/cascadepowercontrolmenudescription.h"

CascadePowerControlMenuDescription::CascadePowerControlMenuDescription()
{
    setName(QStringLiteral("CascadePowerControlMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadePowerControlMenuDescription::title() const
{
    return qtTrId("CASCADE_POWER_CONTROL_TITLE");
}

QString CascadePowerControlMenuDescription::description() const
{
    return qtTrId("CASCADE_POWER_CONTROL_DESCRIPTION");
}
