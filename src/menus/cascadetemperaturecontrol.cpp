#include "menus/cascadetemperaturecontrol.h"

#include "appliance/rulesengine.h"

CascadeTemperatureControl::CascadeTemperatureControl(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeTemperatureControlMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0, true});
    setOrder(0.5F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_temperature_control"), true);
}
