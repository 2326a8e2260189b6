/*
 * Sets up the hot-water schedule row, which its rule hides while an OpenTherm device is present.
 * Selecting the row opens the schedule screen on a time-program model built for the row's unit.
 */
#include "menus/dhwschedulerepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

DHWScheduleRepresentation::DHWScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_DHW_TITLE", "SCHEDULE_DHW_EDIT_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    appendRule(RuleCombination::OR, &engine.dhwOpenThermPresentCondition, RuleComparison::EQUAL, 0);
    // Sorts at 0.8, ahead of the holiday row's 0.87.
    setOrder(0.8F);
}

void DHWScheduleRepresentation::onSelected()
{
    openScreen(
        ScreenModelFactory::instance().createForUnit(QStringLiteral("DHWPrimaryTimeProgramDataModel"), functionUnit()),
        QStringLiteral("ScheduleScreen"));
}
