#include "editors/buffertanktimeprogramdatamodel.h"

BufferTankTimeProgramDataModel::BufferTankTimeProgramDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_TANK_TITLE", "SCHEDULE_TANK_EDIT_DESCRIPTION");
}
