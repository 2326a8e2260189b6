/*
 * Supplies the hot-water schedule row. It shows under the same OpenTherm rule as the on/off row
 * and opens the schedule screen over the hot-water time program model.
 */
#include "menus/zoneonoffsetpointsschedulerepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

ZoneOnOffSetpointsScheduleRepresentation::ZoneOnOffSetpointsScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_DHW_TITLE", "SCHEDULE_DHW_EDIT_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    appendRule(RuleCombination::OR, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.8F);
}

void ZoneOnOffSetpointsScheduleRepresentation::onSelected()
{
    // Unlike the heating schedule rows, this one builds the hot-water time program model.
    openScreen(
        ScreenModelFactory::instance().createForUnit(QStringLiteral("ZoneTimeProgramDHWDataModel"), functionUnit()),
        QStringLiteral("ScheduleScreen"));
}
