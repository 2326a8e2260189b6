#include "editors/zonetimeprogramnosetpointsdatamodel.h"

ZoneTimeProgramNoSetpointsDataModel::ZoneTimeProgramNoSetpointsDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION");
}
