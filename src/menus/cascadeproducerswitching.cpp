/*
 * Builds the widget row with icon that opens "CascadeProducerSwitchingMenu" at order 0.4. The
 * OR-led first rule needs the installer condition above 1, and the AND rule needs the bus-master
 * condition above 0.
 */
#include "menus/cascadeproducerswitching.h"

#include "appliance/rulesengine.h"

CascadeProducerSwitching::CascadeProducerSwitching(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeProducerSwitchingMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0, true});
    setOrder(0.4F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_producer_switching"), true);
}
