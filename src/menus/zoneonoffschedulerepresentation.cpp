/*
 * Supplies the on/off schedule row used by the swimming-pool and time-program menus. It carries a
 * single rule requiring OpenTherm presence to equal 0 and opens the schedule screen over the time
 * program without set points.
 */
#include "menus/zoneonoffschedulerepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

ZoneOnOffScheduleRepresentation::ZoneOnOffScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    // The opposite of the read-only OpenTherm row, which requires this condition to equal 1.
    appendRule(RuleCombination::OR, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.8F);
}

void ZoneOnOffScheduleRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("ZoneTimeProgramNoSetpointsDataModel"),
                                                            functionUnit()),
               QStringLiteral("ScheduleScreen"));
}
