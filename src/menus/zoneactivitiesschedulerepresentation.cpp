/*
 * Builds a zone's heating schedule row. Its rules decide visibility, and selecting it opens the
 * schedule screen with a model made for this unit. Three OR rules test outdoor sensor, room unit
 * and heating strategy each for greater than 0. An AND rule tests OpenTherm presence for equal to
 * 0.
 */
#include "menus/zoneactivitiesschedulerepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

ZoneActivitiesScheduleRepresentation::ZoneActivitiesScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_USER_ACTIVITIES_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    appendRule(RuleCombination::OR, &engine.outdoorSensorPresentCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::OR, &engine.roomUnitPresentCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::OR, &engine.heatingStrategyCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.8F);
}

void ZoneActivitiesScheduleRepresentation::onSelected()
{
    // Each selection asks the factory for a new activities model of this unit.
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("ZoneTimeProgramActivitiesDataModel"),
                                                            functionUnit()),
               QStringLiteral("ScheduleScreen"));
}
