#include "bus/busquerysimulation.h"

#include "bus/deferredanswer.h"
#include "bus/simulation_helper.h"
#include "foundation/logger.h"

#include <QStringList>

#include <utility>
#include <vector>

// Log lines of this bus access carry the unit name "busqueryexecution_simulation".
constexpr const char *kLogSource = "busqueryexecution_simulation";

namespace {

constexpr const char *kSourceFile = "CANDataPoints/CANDataPoints.csv";
constexpr const char *kLiveFile = "CANDataPoints/LiveCANDataPoints.csv";
constexpr const char *kSoftwareVersion = "1.75.103";
constexpr const char *kNoResponse = "Simulation did not have response for datapoint";
// The device types this unit can be, in the order they are looked for.
constexpr int kOwnDeviceTypes[] = {0x1403, 0x3201, 0x3202, 0x3203};

// The service-tool command object of a node: the command is written to
// sub-index 1, and the appliance answers through the status at sub-index 2.
constexpr uint16_t kCommandObject = 0x4000;
constexpr uint8_t kCommandSubIndex = 1;
constexpr uint8_t kCommandStatusSubIndex = 2;

std::string inDirectory(const std::string &directory, const char *file)
{
    if (directory.empty())
        return file;
    return directory.back() == '/' ? directory + file : directory + '/' + file;
}

} // namespace

BusQuerySimulation::BusQuerySimulation(QObject *parent)
    : BusQuerySimulation(std::string(), parent)
{}

BusQuerySimulation::BusQuerySimulation(const std::string &directory, QObject *parent,
                                       SimulatedClocks::Monotonic monotonic)
    : QObject(parent)
    , m_helper(
          std::make_unique<simulation_helper>(inDirectory(directory, kSourceFile), inDirectory(directory, kLiveFile)))
    , m_clocks(std::move(monotonic))
{
    // The live file starts as the source with this program's version in it,
    // written once.
    m_helper->checkFile(&BusQuerySimulation::writeSoftwareVersion);
    startClocks();
}

// The appliances' clocks run from the start, not from their first reading.
void BusQuerySimulation::startClocks()
{
    if (!m_helper->checkFormat())
        return;
    std::vector<uint8_t> nodeKeys;
    for (const auto &node : m_helper->readCSVFile()) {
        const auto object = node.second.find(SimulatedClocks::kIndex);
        if (object != node.second.end() && object->second.count(SimulatedClocks::kSubIndex) > 0)
            nodeKeys.push_back(node.first);
    }
    // Each reading may parse the file again: the table is walked first.
    for (const uint8_t nodeKey : nodeKeys) {
        QByteArray stored;
        if (m_helper->parseByteArray(nodeKey, SimulatedClocks::kIndex, SimulatedClocks::kSubIndex, &stored))
            m_clocks.read(nodeKey, stored);
    }
}

bool BusQuerySimulation::startAhead(const std::string &directory)
{
    return simulation_helper::startAhead(inDirectory(directory, kSourceFile), inDirectory(directory, kLiveFile),
                                         &BusQuerySimulation::writeSoftwareVersion);
}

BusQuerySimulation::~BusQuerySimulation() = default;

// The own node's datapoints 0x2001 sub-index 4 (minor, major) and 14 (build)
// hold the program's version.
bool BusQuerySimulation::writeSoftwareVersion(simulation_helper::Table &table)
{
    // A part that is not a decimal number counts as 0.
    const QStringList parts = QString::fromLatin1(kSoftwareVersion).trimmed().split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    const int major = parts.at(0).toInt();
    const int minor = parts.at(1).toInt();
    const int build = parts.at(2).toInt();

    const uint8_t nodeKey = simulation_helper::makeNodeKey(0, ownNodeKey(table));

    QByteArray release;
    release.append(char(minor & 0xFF));
    release.append(char(major & 0xFF));
    const bool releaseSet = simulation_helper::setBytes(table, nodeKey, 0x2001, 4, release);

    QByteArray buildBytes;
    buildBytes.append(char(build & 0xFF));
    buildBytes.append(char((build >> 8) & 0xFF));
    const bool buildSet = simulation_helper::setBytes(table, nodeKey, 0x2001, 14, buildBytes);
    return releaseSet || buildSet;
}

bool BusQuerySimulation::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    if (!value) {
        LOGF_FROM(kLogSource, LogLevel::Error, "Trying to retrieve datapoint value without allocating payload destination!");
        return false;
    }
    const uint8_t nodeKey = simulation_helper::makeNodeKey(line, node);
    if (m_helper->parseByteArray(nodeKey, index, subIndex, value)) {
        if (SimulatedClocks::isClock(index, subIndex))
            *value = m_clocks.read(nodeKey, *value);
        return true;
    }
    LOGF_FROM(kLogSource, LogLevel::Warning,
                   "Could not retrieve data for datapoint at line ID %d, node ID %d, idx 0x%x, subIdx %u", line, node,
                   unsigned(index), unsigned(subIndex));
    return false;
}

bool BusQuerySimulation::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    return getVal(line, node, index, subIndex, value);
}

bool BusQuerySimulation::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    const uint8_t nodeKey = simulation_helper::makeNodeKey(line, node);
    if (refusesCommand(nodeKey, index, subIndex))
        return false;
    if (!m_helper->setByteArrayVal(nodeKey, index, subIndex, value))
        return false;
    // Set to the value the files hold already, the clock starts from it all the same.
    if (SimulatedClocks::isClock(index, subIndex))
        m_clocks.set(nodeKey, value);
    return true;
}

// Only a node whose command status the files hold can answer a service-tool
// command: another process playing the appliance keeps that status. A command
// to any other node is refused before it is written, instead of being stored
// in the live file only to go unanswered.
bool BusQuerySimulation::refusesCommand(uint8_t nodeKey, uint16_t index, uint8_t subIndex)
{
    if (index != kCommandObject || subIndex != kCommandSubIndex)
        return false;
    QByteArray status;
    return !m_helper->parseByteArray(nodeKey, kCommandObject, kCommandStatusSubIndex, &status);
}

void BusQuerySimulation::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                    BusReadCallback callback)
{
    QByteArray value;
    const bool ok = getCanData(line, node, index, subIndex, &value);
    DeferredAnswer::read(std::move(callback), ok, value, kNoResponse);
}

void BusQuerySimulation::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                                    BusWriteCallback callback)
{
    const bool written = setCanData(line, node, index, subIndex, value);
    DeferredAnswer::write(std::move(callback), written, kNoResponse);
}

uint8_t BusQuerySimulation::getOwnNodeId(uint8_t)
{
    return ownNodeKey(m_helper->readCSVFile());
}

// The first of the own device types the table holds a node of; 0xFF when none.
uint8_t BusQuerySimulation::ownNodeKey(const simulation_helper::Table &table)
{
    for (int deviceType : kOwnDeviceTypes) {
        if (const uint8_t nodeKey = simulation_helper::ownNodeId(table, deviceType))
            return nodeKey;
    }
    return 0xFF;
}
