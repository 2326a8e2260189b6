/*
 * The primary hot-water unit, built from a zone record that it keeps and replaces on update.
 * Members are built in declaration order, so the time program exists before the activity takes its
 * address. Boost and the group type both come from the record.
 */
#include "system/dhwprimaryfunctionunit.h"

#include "datapoints/imetadatapointtimestamp.h"
#include "system/genericfunctionunit.h"

#include <QString>

namespace {

constexpr uint16_t BoostEnd = 0x3660;

} // namespace

DHWPrimaryFunctionUnit::DHWPrimaryFunctionUnit(INode *node, SystemDiscoveryZone zone)
    : FunctionUnit(node)
    , m_zone(std::move(zone))
    , m_timeProgram(this)
    , m_activity(this, &m_timeProgram)
{}

DHWPrimaryFunctionUnit::~DHWPrimaryFunctionUnit() = default;

QString DHWPrimaryFunctionUnit::getName()
{
    return GenericFunctionUnit::nameOf(getFunctionGroupType());
}

uint32_t DHWPrimaryFunctionUnit::getFunctionGroupType()
{
    // Example: group id "0140", not primary, type 3 gives 0x0140 | 1 << 16 | 3 << 24 = 0x03010140.
    // An id that does not parse as hex contributes 0.
    const uint32_t id = QString::fromStdString(m_zone.functionGroupID).toUInt(nullptr, 16) & 0xFFFF;
    const uint32_t variant = m_zone.primary ? 0 : 1;
    return id | variant << 16 | uint32_t(m_zone.functionGroupType) << 24;
}

bool DHWPrimaryFunctionUnit::isBoostCapable()
{
    return m_zone.zoneType == 1 || m_zone.zoneType == 2;
}

void DHWPrimaryFunctionUnit::startBoost(int minutes)
{
    // Nothing happens when this unit's boost-end datapoint is missing or is not a timestamp.
    if (auto *end = dynamic_cast<IMetaDataPointTimestamp *>(getMetaDataPoint(BoostEnd, -1)))
        setBoostEndTime(end, minutes);
}

void DHWPrimaryFunctionUnit::updateZone(const SystemDiscoveryZone &zone)
{
    m_zone = zone;
}
