#include "menus/cascadetemperaturecontrolmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"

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

QList<QObject *> CascadeTemperatureControlMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeNeutralBandHysteresisHigh(functionUnit), rows);
    appendMenuItem(new CascadeNeutralBandHysteresisLow(functionUnit), rows);
    if (cascadeSubtype(functionUnit) == 4)
        appendMenuItem(new CascadeTsetpointOffset(functionUnit), rows);
    return rows;
}
