/*
 * Menu row for a unit's heating activity temperatures. The constructor registers the row's texts,
 * its display order and four visibility rules. Selecting the row opens a new heating set-point
 * model on "ListViewMenu". Availability needs both the rules and the unit's 0x340C datapoint.
 */
#include "app/activitysetpointsheatingrepresentation.h"

#include "app/activitysetpointsheatingdatamodel.h"
#include "appliance/rulesengine.h"

ActivitySetpointsHeatingRepresentation::ActivitySetpointsHeatingRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "ACTIVITY_TEMP_HEATING_TITLE", "ACTIVITY_TEMP_HEATING_SET_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    // The three OR rules each test a condition for a value above 0; the AND rule below tests the
    // OpenTherm condition for 0.
    appendRule(RuleCombination::OR, &engine.outdoorSensorPresentCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::OR, &engine.roomUnitPresentCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::OR, &engine.heatingStrategyCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.79F);
}

void ActivitySetpointsHeatingRepresentation::onSelected()
{
    openScreen(std::make_shared<ActivitySetpointsHeatingDataModel>(functionUnit()), QStringLiteral("ListViewMenu"));
}

bool ActivitySetpointsHeatingRepresentation::isAvailable()
{
    // Without a unit the row counts as available, and neither the rules nor the datapoint are
    // checked.
    if (!functionUnit())
        return true;
    // Both are asked: looking the datapoint up may add it to the node's pool.
    const bool rulesHold = WidgetRepresentation::isAvailable();
    const bool hasSetpoints = ActivitySetpointsHeatingDataModel::isAvailable(functionUnit());
    return rulesHold && hasSetpoints;
}
