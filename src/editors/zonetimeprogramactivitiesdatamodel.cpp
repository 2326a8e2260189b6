/*
 * Heating schedule editor for zones whose switch points take activities. It sets its two text
 * keys, loads three programs with the flag set, and opens the heating activity temperatures as a
 * list page.
 */
#include "editors/zonetimeprogramactivitiesdatamodel.h"

#include "app/activitysetpointsheatingdatamodel.h"
#include "app/openscreen.h"

ZoneTimeProgramActivitiesDataModel::ZoneTimeProgramActivitiesDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_USER_ACTIVITIES_DESCRIPTION");
}

void ZoneTimeProgramActivitiesDataModel::initializeTimePrograms()
{
    initializePrograms({0x3431, 0x3438, 0x343F}, true);
}

void ZoneTimeProgramActivitiesDataModel::changeActivitySetpoints()
{
    // The new page model is held by a shared pointer and shown with the "ListViewMenu" page.
    openScreen(std::make_shared<ActivitySetpointsHeatingDataModel>(functionUnit()), QStringLiteral("ListViewMenu"));
}
