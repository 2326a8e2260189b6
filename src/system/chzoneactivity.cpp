/*
 * Works out a central-heating zone's demand and demand state. A demand needs the zone's flow set
 * point to read above 5, and the heating mode and the second flag then pick the state.
 */
#include "system/chzoneactivity.h"

#include "datapoints/imetadatapointnumeric.h"
#include "dictionary/datapointindexes.h"

namespace {

constexpr double MinimumDemand = 5.0;

} // namespace

bool CHZoneActivity::hasDemand()
{
    auto *flowSetPoint = dataPoint<IMetaDataPointNumeric>(DatapointIndex::ZoneFlowSetPoint);
    if (!flowSetPoint)
        return false;
    bool ok = false;
    const double value = flowSetPoint->getValue(&ok, 0);
    return ok && value > MinimumDemand;
}

int32_t CHZoneActivity::getDemandState()
{
    const int32_t heatingMode = getHeatingMode();
    // Example: mode 2 with a demand and the second flag gives 4. Without a demand, or with a mode
    // of 0 or below, the result is 0.
    if (heatingMode <= 0 || !hasDemand())
        return 0;
    const bool second = hasSecondDemandFlag();
    switch (heatingMode) {
    case 1:
        return second ? 2 : 1;
    case 2:
        return second ? 4 : 3;
    default:
        return 0;
    }
}
