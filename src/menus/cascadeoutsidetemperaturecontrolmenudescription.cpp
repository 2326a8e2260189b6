/*
 * Describes the cascade outside temperature control menu for one cascade unit. After the shared
 * start check, which returns no rows without a unit and otherwise resets the rules engine, it
 * appends the heating and cooling trigger rows, the sensor-connected row and the outside
 * temperature row, each bound to the cascade unit.
 */
#include "menus/cascadeoutsidetemperaturecontrolmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"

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

QList<QObject *> CascadeOutsideTemperatureControlMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeHeatingTemperatureTrigger(functionUnit), rows);
    appendMenuItem(new CascadeCoolingTemperatureTrigger(functionUnit), rows);
    appendMenuItem(new CascadeOutsideTemperatureConnected(functionUnit), rows);
    // This is the same row type that the manual heat demand menu ends with, here created again for
    // this menu.
    appendMenuItem(new CascadeOutsideTemperature(functionUnit), rows);
    return rows;
}
