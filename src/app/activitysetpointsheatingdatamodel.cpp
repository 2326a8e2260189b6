/*
 * Heating variant of the activity set-point screen: it sets the heating texts, is offered when the
 * unit has datapoint 0x340C, and claims time programs 0 to 2.
 */
#include "app/activitysetpointsheatingdatamodel.h"

#include "datapoints/ifunctionunit.h"

ActivitySetpointsHeatingDataModel::ActivitySetpointsHeatingDataModel(IFunctionUnit *functionUnit)
    : ActivitySetpointsDataModel(functionUnit)
{
    setClassDescription(qtTrId("ACTIVITY_TEMP_HEATING_SET_DESCRIPTION"));
    setTitle(unitTitle("ACTIVITY_TEMP_HEATING_TITLE"));
}

bool ActivitySetpointsHeatingDataModel::isAvailable(IFunctionUnit *functionUnit)
{
    return functionUnit && functionUnit->getMetaDataPoint(0x340C, -1);
}

bool ActivitySetpointsHeatingDataModel::isOwnProgram(uint8_t program) const
{
    // Programs 0, 1 and 2 count as heating programs; any higher number belongs elsewhere.
    return program < 3;
}
