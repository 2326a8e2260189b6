/*
 * Reads the primary hot-water circuit's activity. The current activity is an enumeration at a
 * fixed sub-index. Demand comes from one field of a structure datapoint. The set-point text is
 * hidden for some hot-water kinds and activities. The second demand flag repeats the demand test,
 * so the shared hot-water rule yields only 0 or 6.
 */
#include "system/dhwprimaryactivity.h"

#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstructure.h"
#include "dictionary/datapointindexes.h"

namespace {

constexpr uint16_t Demand = 0x5707;
constexpr int DemandField = 1;
constexpr uint16_t HotWaterKind = 0x365B;
constexpr int HotWaterKindSubIndex = 1;
constexpr uint16_t DhwSetPoint = 0x5610;

} // namespace

int32_t DHWPrimaryActivity::getCurrentActivity()
{
    return enumValueOrMinusOne(DatapointIndex::DhwPrimaryCurrentActivity,
                               DatapointIndex::DhwPrimaryCurrentActivitySubIndex);
}

QString DHWPrimaryActivity::getCurrentActivityName()
{
    auto *activity = dataPoint<IMetaDataPointEnum>(DatapointIndex::DhwPrimaryCurrentActivity,
                                                   DatapointIndex::DhwPrimaryCurrentActivitySubIndex);
    return activity ? activity->getValueAsString(0) : QString();
}

bool DHWPrimaryActivity::hasDemand()
{
    auto *demand = dataPoint<IMetaDataPointStructure>(Demand, 0);
    if (!demand)
        return false;
    bool ok = false;
    const KVOstruct value = demand->getValue(&ok, 0);
    if (!ok)
        return false;
    bool fieldOk = false;
    // valueInt runs before fieldOk is tested, so the flag is already set. A positive field 1 that
    // does not read still gives no demand.
    return value.valueInt(DemandField, &fieldOk) > 0 && fieldOk;
}

bool DHWPrimaryActivity::hasSecondDemandFlag()
{
    // This is the same test as hasDemand, so hotWaterDemandState never returns 5 here.
    return hasDemand();
}

int32_t DHWPrimaryActivity::getDemandState()
{
    return hotWaterDemandState();
}

QString DHWPrimaryActivity::getCurrentSetPointText()
{
    auto *kind = dataPoint<IMetaDataPointEnum>(HotWaterKind, HotWaterKindSubIndex);
    auto *setPoint = dataPoint<IMetaDataPointNumeric>(DhwSetPoint, 0);
    if (!kind || !setPoint)
        return QString();
    // A value that does not read counts as 0.
    bool ok = false;
    const uint8_t value = kind->getValue(&ok, 0);
    const int kindValue = ok ? value : 0;
    // Example: kind 3 always hides the set point, and kind 0 hides it only while the current
    // activity is 1. Kind 1 shows it.
    if (kindValue == 3 || (kindValue == 0 && getCurrentActivity() == 1))
        return QString();
    return setPoint->getValueAsString(0);
}
