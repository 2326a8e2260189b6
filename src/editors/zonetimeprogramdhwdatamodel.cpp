/*
 * Hot-water schedule editor. It loads the same three programs as the heating activities editor and
 * opens the unit menu "DHWSMSSetpoints" for its temperatures.
 */
#include "editors/zonetimeprogramdhwdatamodel.h"

ZoneTimeProgramDHWDataModel::ZoneTimeProgramDHWDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_DHW_TITLE", "SCHEDULE_DHW_EDIT_DESCRIPTION");
}

void ZoneTimeProgramDHWDataModel::initializeTimePrograms()
{
    initializePrograms({0x3431, 0x3438, 0x343F}, true);
}

void ZoneTimeProgramDHWDataModel::changeActivitySetpoints()
{
    showUnitMenu(QStringLiteral("DHWSMSSetpoints"));
}
