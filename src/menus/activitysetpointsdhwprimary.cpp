/*
 * Builds the row that opens the "DHWPrimarySetpoints" menu as a widget at order 0.79. Its single
 * rule compares the hot-water OpenTherm condition with 0.
 */
#include "menus/activitysetpointsdhwprimary.h"

#include "appliance/rulesengine.h"

ActivitySetpointsDHWPrimary::ActivitySetpointsDHWPrimary(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("DHWPrimarySetpoints"), functionUnit)
{
    appendRule(Rule{RuleCombination::OR, &RulesEngine::instance().dhwOpenThermPresentCondition, RuleComparison::EQUAL,
                    0, true});
    setOrder(0.79F);
    setItemType(WIDGET);
}
