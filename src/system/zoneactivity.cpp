/*
 * Answers a zone's activity questions from its enum and numeric datapoints, through helpers of
 * ConsumerActivity. When the zone has no current-set-point datapoint, the set point shown is the
 * one mapped from its current activity.
 */
#include "system/zoneactivity.h"

#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "dictionary/datapointindexes.h"

#include <iterator>

namespace {

constexpr uint16_t OpenThermControl = 0x5414;
constexpr uint16_t CurrentSetPoint = 0x5419;
constexpr uint16_t SecondDemandFlag = 0x5401;

// The set point each current activity (0..3) uses; any other activity uses
// the first of them.
constexpr uint16_t ActivitySetPoints[] = {0x3427, 0x3426, 0x3425, 0x3428};
constexpr uint16_t DefaultActivitySetPoint = 0x3425;

} // namespace

bool ZoneActivity::isOpenThermControlled()
{
    // Only a value above 0 counts as OpenTherm control; 0 or a negative value does not.
    return enumValueOrMinusOne(OpenThermControl) > 0;
}

int32_t ZoneActivity::getHeatingMode()
{
    // Negative results are raised to 0.
    return qMax(0, enumValueOrMinusOne(DatapointIndex::ZoneHeatingMode));
}

int32_t ZoneActivity::getCurrentActivity()
{
    return enumValueOrMinusOne(DatapointIndex::ZoneCurrentActivity);
}

QString ZoneActivity::getCurrentActivityName()
{
    // While a switch point is current, its activity name wins over the enum text.
    if (ITimeProgramSwitchPoint *current = getCurrentSwitchPoint())
        return QLatin1Char('"') + current->activityName() + QLatin1Char('"');
    return enumValueText(DatapointIndex::ZoneCurrentActivity);
}

QString ZoneActivity::getCurrentSetPointText()
{
    if (dataPoint<IMetaDataPointNumeric>(CurrentSetPoint))
        return numericText(CurrentSetPoint);
    const int32_t activity = getCurrentActivity();
    // Worked example: activity 1 shows 0x3426 and activity 3 shows 0x3428. Activity -1 or 4 falls
    // outside the table and shows 0x3425.
    const bool known = activity >= 0 && activity < int32_t(std::size(ActivitySetPoints));
    return numericText(known ? ActivitySetPoints[activity] : DefaultActivitySetPoint);
}

bool ZoneActivity::hasSecondDemandFlag()
{
    auto *flag = dataPoint<IMetaDataPointEnum>(SecondDemandFlag);
    if (!flag)
        return false;
    bool ok = false;
    // The ok flag is not checked, and only a value of exactly 1 counts.
    return flag->getValue(&ok, 0) == 1;
}
