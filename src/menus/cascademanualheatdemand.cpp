/*
 * Builds the widget row with icon that opens "CascadeManualHeatDemandMenu" at order 0.35. The
 * OR-led first rule needs the installer condition above 1, and the AND rule needs the bus-master
 * condition above 0.
 */
#include "menus/cascademanualheatdemand.h"

#include "appliance/rulesengine.h"

CascadeManualHeatDemand::CascadeManualHeatDemand(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeManualHeatDemandMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0, true});
    setOrder(0.35F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_manual_heat_demand"), true);
}
