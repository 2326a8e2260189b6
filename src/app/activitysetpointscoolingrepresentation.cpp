/*
 * The menu row for a zone's cooling activity temperatures. It is offered when cooling is enabled
 * and no OpenTherm device is present, and when the zone has the set points. Its order value is
 * 0.77, and selecting it opens a fresh cooling set-point model.
 */
#include "app/activitysetpointscoolingrepresentation.h"

#include "app/activitysetpointscoolingdatamodel.h"
#include "appliance/rulesengine.h"

ActivitySetpointsCoolingRepresentation::ActivitySetpointsCoolingRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "ACTIVITY_TEMP_COOLING_TITLE", "ACTIVITY_TEMP_COOLING_SET_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    appendRule(RuleCombination::OR, &engine.coolingEnabledCondition, RuleComparison::EQUAL, 1);
    appendRule(RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.77F);
}

void ActivitySetpointsCoolingRepresentation::onSelected()
{
    openScreen(std::make_shared<ActivitySetpointsCoolingDataModel>(functionUnit()), QStringLiteral("ListViewMenu"));
}

bool ActivitySetpointsCoolingRepresentation::isAvailable()
{
    // With no unit, the row counts as available without checking its rules.
    if (!functionUnit())
        return true;
    // Both are asked: looking the datapoint up may add it to the node's pool.
    const bool rulesHold = WidgetRepresentation::isAvailable();
    const bool hasSetpoints = ActivitySetpointsCoolingDataModel::isAvailable(functionUnit());
    return rulesHold && hasSetpoints;
}
