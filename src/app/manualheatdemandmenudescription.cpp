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
    RulesEngine &engine = RulesEngine::instance();
    engine.invalidate();

    auto *enable = new EnableManualHeatDemand(functionUnit->getMetaDataPoint(0x3002, -1), false);
    enable->setOrder(0.5F);
    appendMenuItem(enable, items);

    auto *setpoint = new ManualHeatDemandSetpoint(functionUnit->getMetaDataPoint(0x301C, -1), -1, false);
    setpoint->setOrder(0.5F);
    setpoint->appendRule(
        Rule{RuleCombination::OR, &engine.manualHeatDemandModeCondition, RuleComparison::GREATER, 0, true});
    appendMenuItem(setpoint, items);
    return items;
}
