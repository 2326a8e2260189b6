/*
 * Sets up a zone's temporary temperature change: its title with the unit's name, end timestamp
 * 0x3423, and a set-point row.
 */
#include "app/shorttempchangezonewithsetpointdatamodel.h"

ShortTempChangeZoneWithSetpointDataModel::ShortTempChangeZoneWithSetpointDataModel(IFunctionUnit *functionUnit)
    : ShortTempChangeDataModel(functionUnit)
{
    setTitle(unitTitle("SHORT_TEMP_CHANGE_TITLE"));
    setDescription(qtTrId("SHORT_TEMP_CHANGE_CONFIGURE_DESCRIPTION"));
    setEndTimestampDatapoint(0x3423);
    setWithSetpoint(true);
}
