/*
 * Gives the holiday row one rule, OpenTherm-present equal to 0, and sorts it at 0.87.
 */
#include "menus/dhwholiday.h"

#include "appliance/rulesengine.h"

DHWHoliday::DHWHoliday(IFunctionUnit *functionUnit)
    : HolidayunitRepresentation(functionUnit)
{
    appendRule(RuleCombination::OR, &RulesEngine::instance().dhwOpenThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.87F);
}
