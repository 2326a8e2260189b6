/*
 * Describes the cascade manual heat demand menu for one cascade unit. After the shared start
 * check, which returns no rows without a unit and otherwise resets the rules engine, it appends
 * the minimal power, manual set point, outside temperature trigger and outside temperature rows.
 */
#include "menus/cascademanualheatdemandmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"

CascadeManualHeatDemandMenuDescription::CascadeManualHeatDemandMenuDescription()
{
    setName(QStringLiteral("CascadeManualHeatDemandMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeManualHeatDemandMenuDescription::title() const
{
    return qtTrId("CASCADE_HEAT_DEMAND_TITLE");
}

QString CascadeManualHeatDemandMenuDescription::description() const
{
    return qtTrId("CASCADE_HEAT_DEMAND_DESCRIPTION");
}

QList<QObject *> CascadeManualHeatDemandMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeMinimalPower(functionUnit), rows);
    appendMenuItem(new CascadeManualTemperatureSetpoint(functionUnit), rows);
    appendMenuItem(new CascadeManualHeatDemandOutsideTempTriggerValue(functionUnit), rows);
    // The outside temperature row type is also used in the outside temperature control menu; each
    // menu creates its own instance.
    appendMenuItem(new CascadeOutsideTemperature(functionUnit), rows);
    return rows;
}
