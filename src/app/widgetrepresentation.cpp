/*
 * Keeps a function unit and a list of rules for a widget row; subclass constructors call setUp and
 * appendRule, and availability evaluates the rules against that unit.
 */
#include "app/widgetrepresentation.h"

#include "appliance/rulesengine.h"

WidgetRepresentation::WidgetRepresentation()
    : MenuItemRepresentation(nullptr)
{
    setItemType(WIDGET);
}

bool WidgetRepresentation::isAvailable()
{
    // Before setUp, or with a null unit, the rules are not consulted at all.
    if (!m_functionUnit)
        return true;
    return RulesEngine::evaluate(m_rules, m_functionUnit);
}

void WidgetRepresentation::setUp(IFunctionUnit *functionUnit, const char *nameId, const char *descriptionId)
{
    m_functionUnit = functionUnit;
    setName(qtTrId(nameId));
    setDescription(qtTrId(descriptionId));
}

void WidgetRepresentation::appendRule(RuleCombination combination, ConditionValue *condition, RuleComparison comparison,
                                      int operand)
{
    m_rules.append(Rule{combination, condition, comparison, operand, true});
}
