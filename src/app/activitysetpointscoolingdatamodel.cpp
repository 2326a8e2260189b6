/*
 * Cooling variant of the activity set points. It sets the cooling title and description, is
 * available only when the unit has datapoint 0x3412, and claims program 3.
 */
#include "app/activitysetpointscoolingdatamodel.h"

#include "datapoints/ifunctionunit.h"

ActivitySetpointsCoolingDataModel::ActivitySetpointsCoolingDataModel(IFunctionUnit *functionUnit)
    : ActivitySetpointsDataModel(functionUnit)
{
    setClassDescription(qtTrId("ACTIVITY_TEMP_COOLING_SET_DESCRIPTION"));
    setTitle(unitTitle("ACTIVITY_TEMP_COOLING_TITLE"));
}

bool ActivitySetpointsCoolingDataModel::isAvailable(IFunctionUnit *functionUnit)
{
    // A null unit is never available.
    return functionUnit && functionUnit->getMetaDataPoint(0x3412, -1);
}

bool ActivitySetpointsCoolingDataModel::isOwnProgram(uint8_t program) const
{
    // Program 3 is the cooling program that the base class asks about when it builds its rows, so
    // this model lists cooling set points.
    return program == 3;
}
