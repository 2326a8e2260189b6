/*
 * Builds the widget row with icon that opens "CascadePowerControlMenu" at order 0.63. The OR-led
 * first rule needs the installer condition above 1. The AND rules need the bus-master condition
 * above 0 and the cascade algorithm-type condition equal to 1.
 */
#include "menus/cascadepowercontrol.h"

#include "appliance/rulesengine.h"

CascadePowerControl::CascadePowerControl(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadePowerControlMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0, true});
    appendRule(Rule{RuleCombination::AND, &engine.cascadeAlgorithmTypeCondition, RuleComparison::EQUAL, 1, true});
    setOrder(0.63F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_power_control"), true);
}
