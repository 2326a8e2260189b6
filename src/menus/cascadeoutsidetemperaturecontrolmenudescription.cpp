#include "menus/cascadeoutsidetemperaturecontrolmenudescription.h"

CascadeOutsideTemperatureControlMenuDescription::CascadeOutsideTemperatureControlMenuDescription()
{
    setName(QStringLiteral("CascadeOutsideTemperatureControlMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeOutsideTemperatureControlMenuDescription::title() const
{
    return qtTrId("CASCADE_OUTSIDE_TEMP_CONTROL_TITLE");
}

QString CascadeOutsideTemperatureControlMenuDescription::description() const
{
    return qtTrId("CASCADE_OUTSIDE_TEMP_CONTROL_DESCRIPTION");
}
