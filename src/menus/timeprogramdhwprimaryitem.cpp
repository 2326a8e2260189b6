/*
 * Adds an OR rule that hot-water OpenTherm presence equals 0, and sets the row's order to 0.8.
 */
#include "menus/timeprogramdhwprimaryitem.h"

#include "appliance/rulesengine.h"

TimeProgramDHWPrimaryItem::TimeProgramDHWPrimaryItem(IFunctionUnit *functionUnit)
    : DHWScheduleRepresentation(functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(RuleCombination::OR, &engine.dhwOpenThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.8F);
}
