#include "editors/dhwprimarytimeprogramdatamodel.h"

DHWPrimaryTimeProgramDataModel::DHWPrimaryTimeProgramDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_DHW_TITLE", "SCHEDULE_DHW_EDIT_DESCRIPTION");
}
