/*
 * Builds the widget row with icon that opens "CascadeOutsideTemperatureControlMenu" at order 0.64.
 * It needs three rules: the installer condition above 1, the bus-master condition above 0 and the
 * cascade-type condition equal to 1. The first is joined with OR and the other two with AND.
 */
#include "menus/cascadeoutsidetemperaturecontrol.h"

#include "appliance/rulesengine.h"

CascadeOutsideTemperatureControl::CascadeOutsideTemperatureControl(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeOutsideTemperatureControlMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0, true});
    // This third rule is the only difference from the power-control row's rules, which test the
    // algorithm-type condition instead.
    appendRule(Rule{RuleCombination::AND, &engine.cascadeTypeCondition, RuleComparison::EQUAL, 1, true});
    setOrder(0.64F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_otc"), true);
}
