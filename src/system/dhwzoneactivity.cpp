/*
 * A hot-water zone's activity. Any flow set point reading above 0 is a demand, and the shared
 * hot-water rule turns it into 0, 5 or 6.
 */
#include "system/dhwzoneactivity.h"

#include "datapoints/imetadatapointnumeric.h"
#include "dictionary/datapointindexes.h"

bool DHWZoneActivity::hasDemand()
{
    auto *flowSetPoint = dataPoint<IMetaDataPointNumeric>(DatapointIndex::ZoneFlowSetPoint);
    if (!flowSetPoint)
        return false;
    bool ok = false;
    const double value = flowSetPoint->getValue(&ok, 0);
    return ok && value > 0.0;
}

int32_t DHWZoneActivity::getDemandState()
{
    return hotWaterDemandState();
}
