/*
 * Cooling schedule editor. It loads a single program as CoolingProgram (3) and opens the cooling
 * activity temperatures as a list page.
 */
#include "editors/zonetimeprogramcoolingdatamodel.h"

#include "app/activitysetpointscoolingdatamodel.h"
#include "app/openscreen.h"

ZoneTimeProgramCoolingDataModel::ZoneTimeProgramCoolingDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_COOLING_TITLE", "SCHEDULE_COOLING_EDIT_DESCRIPTION");
}

void ZoneTimeProgramCoolingDataModel::initializeTimePrograms()
{
    // Unlike the heating variants, this passes one id and an explicit program number.
    initializePrograms({0x3446}, true, CoolingProgram);
}

void ZoneTimeProgramCoolingDataModel::changeActivitySetpoints()
{
    openScreen(std::make_shared<ActivitySetpointsCoolingDataModel>(functionUnit()), QStringLiteral("ListViewMenu"));
}
