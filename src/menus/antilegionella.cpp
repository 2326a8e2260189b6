/*
 * Builds the widget row that opens "AntiLegionellaMenu" at order 0.41. The first rule, joined with
 * OR, needs the installer condition above 1. The second, joined with AND, needs the OpenTherm
 * condition equal to 0.
 */
#include "menus/antilegionella.h"

#include "appliance/rulesengine.h"

AntiLegionella::AntiLegionella(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("AntiLegionellaMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0, true});
    setOrder(0.41F);
    setItemType(WIDGET);
}
