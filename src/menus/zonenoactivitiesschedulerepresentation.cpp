/*
 * Supplies the heating schedule row of a zone. Its rules compare four conditions (outdoor sensor,
 * room unit, heating strategy and OpenTherm) to 0, and selecting the row opens the schedule screen
 * over the zone's time program without set points.
 */
#include "menus/zonenoactivitiesschedulerepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

ZoneNoActivitiesScheduleRepresentation::ZoneNoActivitiesScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    // Each rule compares its condition to 0; the first opens with OR and the next three are joined
    // with AND.
    appendRule(RuleCombination::OR, &engine.outdoorSensorPresentCondition, RuleComparison::EQUAL, 0);
    appendRule(RuleCombination::AND, &engine.roomUnitPresentCondition, RuleComparison::EQUAL, 0);
    appendRule(RuleCombination::AND, &engine.heatingStrategyCondition, RuleComparison::EQUAL, 0);
    appendRule(RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    // The order value 0.8 matches the other schedule rows.
    setOrder(0.8F);
}

// Uses the same screen and model as the on/off schedule row.
void ZoneNoActivitiesScheduleRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("ZoneTimeProgramNoSetpointsDataModel"),
                                                            functionUnit()),
               QStringLiteral("ScheduleScreen"));
}
