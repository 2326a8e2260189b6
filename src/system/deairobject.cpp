/*
 * Handles deaeration for one function unit. Availability is read from the unit's datapoint. The
 * running state and one status bit come from a record copied from the node's trending string
 * monitor. Progress and both commands go through the unit's node. A missing unit, node or monitor
 * makes queries return false or null and commands fail. Availability is the exception and then
 * defaults to true.
 */
#include "system/deairobject.h"

#include "datapoints/hmitrendingstring.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "datapoints/itrendingstringmonitor.h"
#include "system/functionunit.h"

namespace {

constexpr uint16_t DeaerationAvailable = 0x2223;
constexpr uint8_t DeaerationCommand = 0x31;
constexpr uint8_t StartDeaeration = 0x0D;
constexpr uint8_t StopDeaeration = 0x0E;

} // namespace

DeairObject::DeairObject(FunctionUnit *functionUnit)
    : QObject(nullptr)
    , m_functionUnit(functionUnit)
{}

bool DeairObject::statusRecord(HmiTrendingString *record) const
{
    INode *node = m_functionUnit ? m_functionUnit->getNode() : nullptr;
    ITrendingStringMonitor *monitor = node ? node->getTrendingStringMonitor() : nullptr;
    if (!monitor)
        return false;
    *record = monitor->getTrendingString();
    return true;
}

bool DeairObject::isDeairationActive()
{
    HmiTrendingString record;
    return statusRecord(&record) && record.deaerationActive;
}

bool DeairObject::isStatusByte0Bit5Set()
{
    HmiTrendingString record;
    return statusRecord(&record) && record.byte0Bit5;
}

bool DeairObject::isDeairationAvailable()
{
    // A missing unit or datapoint counts as available, so only a device that reads 0 hides
    // deaeration.
    if (!m_functionUnit)
        return true;
    auto *available = dynamic_cast<IMetaDataPointEnum *>(m_functionUnit->getMetaDataPoint(DeaerationAvailable, -1));
    if (!available)
        return true;
    // Only a device that says 0 has none; a failed read counts as available.
    bool ok = false;
    const uint8_t value = available->getValue(&ok, 0);
    return !(ok && value == 0);
}

IProgressState *DeairObject::getDeairationProgress()
{
    INode *node = m_functionUnit ? m_functionUnit->getNode() : nullptr;
    // Progress is returned only while the record says deaeration is running, and is null otherwise
    // even when the node has a progress state.
    return node && isDeairationActive() ? node->getProgressState() : nullptr;
}

bool DeairObject::startDeairation()
{
    INode *node = m_functionUnit ? m_functionUnit->getNode() : nullptr;
    // Returns true only when a node exists and sendCommand reports success. Start and stop send
    // the same command with different arguments.
    return node && node->sendCommand(DeaerationCommand, StartDeaeration, nullptr);
}

bool DeairObject::stopDeairation()
{
    INode *node = m_functionUnit ? m_functionUnit->getNode() : nullptr;
    return node && node->sendCommand(DeaerationCommand, StopDeaeration, nullptr);
}
