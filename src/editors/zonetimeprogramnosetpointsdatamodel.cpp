/*
 * Heating schedule editor for zones without activity temperatures. It has the same program ids as
 * the activities variant but passes the flag as false, and it opens no setpoint page.
 */
#include "editors/zonetimeprogramnosetpointsdatamodel.h"

ZoneTimeProgramNoSetpointsDataModel::ZoneTimeProgramNoSetpointsDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_HEATING_TITLE", "SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION");
}

void ZoneTimeProgramNoSetpointsDataModel::initializeTimePrograms()
{
    // The false flag is the only difference from the activities variant's program setup.
    initializePrograms({0x3431, 0x3438, 0x343F}, false);
}

// No activity temperatures to open.
void ZoneTimeProgramNoSetpointsDataModel::changeActivitySetpoints() {}
