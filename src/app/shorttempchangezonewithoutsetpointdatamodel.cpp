/*
 * Sets up a hot-water zone's boost: the boost title with the unit's name, end timestamp 0x3423,
 * and no set-point row.
 */
#include "app/shorttempchangezonewithoutsetpointdatamodel.h"

ShortTempChangeZoneWithoutSetPointDataModel::ShortTempChangeZoneWithoutSetPointDataModel(IFunctionUnit *functionUnit)
    : ShortTempChangeDataModel(functionUnit)
{
    setTitle(unitTitle("DHW_BOOST_TITLE"));
    setDescription(qtTrId("DHW_BOOST_CONFIGURE_DESCRIPTION"));
    setEndTimestampDatapoint(0x3423);
    setWithSetpoint(false);
}
