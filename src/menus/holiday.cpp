/*
 * Narrows the unit holiday row with a rule that needs no OpenTherm device present, and sets its
 * order.
 */
#include "menus/holiday.h"

#include "appliance/rulesengine.h"

Holiday::Holiday(IFunctionUnit *functionUnit)
    : HolidayunitRepresentation(functionUnit)
{
    appendRule(RuleCombination::OR, &RulesEngine::instance().openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.87F);
}
