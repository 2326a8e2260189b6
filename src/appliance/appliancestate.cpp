#include "appliance/appliancestate.h"

#include "bus/busqueryhandler.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"

#include <vector>

namespace {

constexpr uint16_t StatusRecordIndex = 0x503F;
// Node 1 of line 0.
constexpr int MasterNodeKey = 1;

} // namespace

ApplianceState &ApplianceState::instance()
{
    static ApplianceState state;
    return state;
}

ApplianceState::ApplianceState()
{
    clear();
}

ApplianceState::~ApplianceState() = default;

void ApplianceState::clear()
{
    m_records.clear();
    m_dataValid = false;
}

bool ApplianceState::isDHWOpenThermPresent(INode *node)
{
    return recordFor(node).isDHWOpenThermPresent();
}

void ApplianceState::updateHMIDisplayInfo()
{
    m_records = readTrendingStringFromDevices(installationActiveNodes());
    m_dataValid = true;
}

QMap<int, HmiTrendingString> ApplianceState::readTrendingStringFromDevices(const QList<INode *> &nodes) const
{
    QMap<int, HmiTrendingString> records;
    BusQueryHandler *busQuery = FunctionUnitMapper::instance()->getBusQueryHandler();
    for (INode *node : nodes) {
        if (!node)
            continue;
        std::vector<uint8_t> bytes;
        const bool ok =
            busQuery && busQuery->getVal(node->getLineId(), node->getNodeId(), StatusRecordIndex, 0, &bytes);
        const std::optional<HmiTrendingString> record =
            ok ? HmiTrendingString::fromBytes(
                     QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())))
               : std::nullopt;
        if (!record) {
            LOGF(LogLevel::Warning, "Could not read HMI Display Info from node 0x%x", node->getAddress());
            continue;
        }
        records.insert(node->getAddress(), *record);
    }
    return records;
}

const HmiTrendingString &ApplianceState::recordFor(INode *node)
{
    if (!m_dataValid)
        updateHMIDisplayInfo();
    if (node) {
        const auto found = m_records.constFind(node->getAddress());
        if (found != m_records.constEnd())
            return *found;
    }
    auto master = m_records.find(MasterNodeKey);
    if (master == m_records.end())
        master = m_records.insert(MasterNodeKey, HmiTrendingString());
    return *master;
}
