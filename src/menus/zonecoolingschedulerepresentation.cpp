/*
 * Builds a zone's cooling schedule row, ruled by cooling enabled equal to 1 and OpenTherm presence
 * equal to 0, with order 0.78 against the heating rows' 0.8. Selecting it opens the schedule
 * screen with a new cooling time program model for the unit.
 */
#include "menus/zonecoolingschedulerepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

ZoneCoolingScheduleRepresentation::ZoneCoolingScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_COOLING_TITLE", "SCHEDULE_COOLING_EDIT_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    appendRule(RuleCombination::OR, &engine.coolingEnabledCondition, RuleComparison::EQUAL, 1);
    appendRule(RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.78F);
}

void ZoneCoolingScheduleRepresentation::onSelected()
{
    openScreen(
        ScreenModelFactory::instance().createForUnit(QStringLiteral("ZoneTimeProgramCoolingDataModel"), functionUnit()),
        QStringLiteral("ScheduleScreen"));
}
