/*
 * Sets up the buffer tank schedule with its tank texts, a single program given by its first day
 * datapoint, no activity temperatures, and that program shown on every entry.
 */
#include "editors/buffertanktimeprogramdatamodel.h"

BufferTankTimeProgramDataModel::BufferTankTimeProgramDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_TANK_TITLE", "SCHEDULE_TANK_EDIT_DESCRIPTION");
}

void BufferTankTimeProgramDataModel::initializeTimePrograms()
{
    // Setpoints are not offered, so the page has no activity temperatures to open.
    initializePrograms({0x3506}, false);
    selectSchedule(0);
}

// No activity temperatures to open.
void BufferTankTimeProgramDataModel::changeActivitySetpoints() {}
