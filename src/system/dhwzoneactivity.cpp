#include "system/dhwzoneactivity.h"

#include "datapoints/imetadatapointnumeric.h"

namespace {

constexpr uint16_t FlowSetPoint = 0x5408;

} // namespace

bool DHWZoneActivity::hasDemand()
{
    auto *flowSetPoint = dataPoint<IMetaDataPointNumeric>(FlowSetPoint);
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
