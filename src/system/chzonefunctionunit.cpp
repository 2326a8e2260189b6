/*
 * A central-heating zone unit that owns its activity, which reads through this unit's datapoints
 * and time program. Cooling needs both the cooling Monday datapoint and the node's agreement.
 */
#include "system/chzonefunctionunit.h"

#include "datapoints/inode.h"

namespace {

// Monday of the cooling program.
constexpr uint16_t CoolingMonday = 0x3446;

} // namespace

// The base is built before the members, so its time program already exists when the activity takes
// its address.
CHZoneFunctionUnit::CHZoneFunctionUnit(INode *node, SystemDiscoveryZone zone)
    : ZoneFunctionUnit(node, std::move(zone))
    , m_activity(this, &m_timeProgram)
{}

CHZoneFunctionUnit::~CHZoneFunctionUnit() = default;

IConsumerActivity *CHZoneFunctionUnit::getConsumerActivity()
{
    return &m_activity;
}

bool CHZoneFunctionUnit::isCoolingSupported()
{
    // Without the cooling Monday datapoint in this unit's group, cooling is off whatever the node
    // says.
    if (!getMetaDataPoint(CoolingMonday, -1))
        return false;
    INode *node = getNode();
    return node && node->isCoolingSupported(true);
}
