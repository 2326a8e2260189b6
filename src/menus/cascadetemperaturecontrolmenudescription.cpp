#include "menus/cascadetemperaturecontrolmenudescription.h"

CascadeTemperatureControlMenuDescription::CascadeTemperatureControlMenuDescription()
{
    setName(QStringLiteral("CascadeTemperatureControlMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeTemperatureControlMenuDescription::title() const
{
    return qtTrId("CASCADE_TEMP_CONTROL_TITLE");
}

QString CascadeTemperatureControlMenuDescription::description() const
{
    return qtTrId("CASCADE_TEMP_CONTROL_DESCRIPTION");
}
