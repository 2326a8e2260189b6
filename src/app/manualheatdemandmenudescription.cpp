/*
 * Unit-based menu of one producer's manual heat demand on the ListViewMenu screen: a switch row
 * and a set-point row, both built over the given unit.
 */
#include "app/manualheatdemandmenudescription.h"

#include "app/enablemanualheatdemand.h"
#include "app/manualheatdemandsetpoint.h"
#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"

ManualHeatDemandMenuDescription::ManualHeatDemandMenuDescription()
{
    setName(QStringLiteral("ManualHeatDemandMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString ManualHeatDemandMenuDescription::title() const
{
    return qtTrId("MANUAL_HEAT_DEMAND_TITLE");
}

QString ManualHeatDemandMenuDescription::description() const
{
    return qtTrId("MANUAL_HEAT_DEMAND_SET_DESCRIPTION");
}

QList<QObject *> ManualHeatDemandMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> items;
    if (!functionUnit)
        return items;
    // The rules engine is invalidated before the rows are built; appendMenuItem then checks each
    // row's visibility, and a hidden set point is dropped unless hidden rows are kept.
    RulesEngine::instance().invalidate();
    appendMenuItem(new EnableManualHeatDemand(functionUnit), items);
    appendMenuItem(new ManualHeatDemandSetpoint(functionUnit), items);
    return items;
}
