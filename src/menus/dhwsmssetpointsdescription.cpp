#include "menus/dhwsmssetpointsdescription.h"

DHWSMSSetpointsDescription::DHWSMSSetpointsDescription()
{
    setName(QStringLiteral("DHWSMSSetpoints"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString DHWSMSSetpointsDescription::title() const
{
    return qtTrId("DHW_SETPOINT_TITLE");
}

QString DHWSMSSetpointsDescription::description() const
{
    return qtTrId("DHW_SETPOINT_SET_DESCRIPTION");
}
