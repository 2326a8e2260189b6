#include "menus/dhwprimarysetpointsdescription.h"

DHWPrimarySetpointsDescription::DHWPrimarySetpointsDescription()
{
    setName(QStringLiteral("DHWPrimarySetpoints"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString DHWPrimarySetpointsDescription::title() const
{
    return qtTrId("DHW_SETPOINT_TITLE");
}

QString DHWPrimarySetpointsDescription::description() const
{
    return qtTrId("DHW_SETPOINT_SET_DESCRIPTION");
}
