#include "editors/zonetimeprogramcoolingdatamodel.h"

ZoneTimeProgramCoolingDataModel::ZoneTimeProgramCoolingDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_COOLING_TITLE", "SCHEDULE_COOLING_EDIT_DESCRIPTION");
}
