#include "editors/zonetimeprogramactivitiesdatamodel.h"

ZoneTimeProgramActivitiesDataModel::ZoneTimeProgramActivitiesDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_USER_ACTIVITIES_DESCRIPTION");
}
