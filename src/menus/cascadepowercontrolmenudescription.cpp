/*
 * Describes the cascade power control menu for one cascade unit. After the shared start check,
 * which returns no rows without a unit and otherwise resets the rules engine, it appends the upper
 * power band, lower power band and switching strategy rows.
 */
#include "menus/cascadepowercontrolmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"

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

QList<QObject *> CascadePowerControlMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    // An empty list here means no cascade unit was given.
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeUpperPowerBand(functionUnit), rows);
    appendMenuItem(new CascadeLowerPowerBand(functionUnit), rows);
    appendMenuItem(new CascadeSwitchingStrategy(functionUnit), rows);
    return rows;
}
