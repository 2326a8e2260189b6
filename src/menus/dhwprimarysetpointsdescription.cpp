/*
 * Builds the list-view set point menu of a primary hot-water unit from two of its datapoints,
 * 0x3654 first, then 0x3655.
 */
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

QList<QObject *> DHWPrimarySetpointsDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    // Both at the unit's own sub-index; a set point the unit lacks is left out.
    appendFunctionUnitDatapoint(functionUnit, rows, 0x3654, -1, false, QString());
    appendFunctionUnitDatapoint(functionUnit, rows, 0x3655, -1, false, QString());
    return rows;
}
