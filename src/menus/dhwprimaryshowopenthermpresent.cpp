/*
 * Sets up a read-only datapoint row from its name and description keys. The row shows under the
 * OpenTherm-present rule equal to 1 and sorts at 0.99, after the other hot-water rows shown.
 */
#include "menus/dhwprimaryshowopenthermpresent.h"

#include "appliance/rulesengine.h"

DHWPrimaryShowOpenThermPresent::DHWPrimaryShowOpenThermPresent(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "DHW_OPEN_THERM_CONNECTED_NAME", "DHW_OPEN_THERM_CONNECTED_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().dhwOpenThermPresentCondition, RuleComparison::EQUAL, 1);
    setOrder(0.99F);
    setReadOnly(true);
    setItemType(DATAPOINT_READONLY);
}

void DHWPrimaryShowOpenThermPresent::onSelected()
{}
