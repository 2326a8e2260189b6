/*
 * A hot-water zone unit whose boost is a short temperature change set on its own datapoint. Boost
 * capability comes from the subtype in the top byte of the group type.
 */
#include "system/dhwzonefunctionunit.h"

#include "datapoints/imetadatapointtimestamp.h"

namespace {

constexpr uint16_t ShortTemperatureChangeEnd = 0x3423;

} // namespace

DHWZoneFunctionUnit::DHWZoneFunctionUnit(INode *node, SystemDiscoveryZone zone)
    : ZoneFunctionUnit(node, std::move(zone))
    , m_activity(this, &m_timeProgram)
{}

DHWZoneFunctionUnit::~DHWZoneFunctionUnit() = default;

IConsumerActivity *DHWZoneFunctionUnit::getConsumerActivity()
{
    return &m_activity;
}

bool DHWZoneFunctionUnit::isBoostAvailable()
{
    return isBoostCapable();
}

bool DHWZoneFunctionUnit::isBoostCapable()
{
    // Example: group type 0x0B010140 has subtype 11, so it can boost; subtype 3 cannot.
    const uint8_t subtype = uint8_t(getFunctionGroupType() >> 24);
    return subtype == 7 || subtype == 11 || subtype == 12;
}

void DHWZoneFunctionUnit::startBoost(int minutes)
{
    // This is skipped without notice when the end datapoint is missing or is not a timestamp.
    if (auto *end = dynamic_cast<IMetaDataPointTimestamp *>(getMetaDataPoint(ShortTemperatureChangeEnd, -1)))
        setBoostEndTime(end, minutes);
}
