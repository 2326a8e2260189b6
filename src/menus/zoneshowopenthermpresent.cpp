/*
 * Supplies a read-only row shown when the OpenTherm condition equals 1, the inverse of the
 * schedule rows' rule.
 */
#include "menus/zoneshowopenthermpresent.h"

#include "appliance/rulesengine.h"

ZoneShowOpenThermPresent::ZoneShowOpenThermPresent(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "ZONE_OPEN_THERM_CONNECTED", "ZONE_OPEN_THERM_CONNECTED_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().openThermPresentCondition, RuleComparison::EQUAL, 1);
    // Order 0.99 lies above the schedule rows' 0.8.
    setOrder(0.99F);
    setReadOnly(true);
    setItemType(DATAPOINT_READONLY);
}

void ZoneShowOpenThermPresent::onSelected()
{}
