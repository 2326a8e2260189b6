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

QList<QObject *> DHWSMSSetpointsDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    // Both at the unit's own sub-index; a set point the unit lacks is left out.
    appendFunctionUnitDatapoint(functionUnit, rows, 0x3425, -1, false, QString());
    appendFunctionUnitDatapoint(functionUnit, rows, 0x3426, -1, false, QString());
    return rows;
}
