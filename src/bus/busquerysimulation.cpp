#include "bus/busquerysimulation.h"

#include "bus/simulation_helper.h"
#include "foundation/logger.h"

#include <QTimer>

#include <stdexcept>

// Log lines of this bus access carry the unit name "busqueryexecution_simulation".
#define SIMULATION_LOG(level, ...)                                                                                     \
    Logger::logfDefault("busqueryexecution_simulation", __func__, __LINE__, (level), __VA_ARGS__)

namespace {

constexpr const char *kSourceFile = "CANDataPoints/CANDataPoints.csv";
constexpr const char *kLiveFile = "CANDataPoints/LiveCANDataPoints.csv";
constexpr const char *kSoftwareVersion = "1.75.103";
constexpr const char *kNoResponse = "Simulation did not have response for datapoint";

std::string inDirectory(const std::string &directory, const char *file)
{
    if (directory.empty())
        return file;
    return directory.back() == '/' ? directory + file : directory + '/' + file;
}

// A decimal number, or 0 when the text is not one.
int toDecimal(const std::string &text)
{
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used, 10);
        return used == text.size() ? value : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

std::vector<std::string> splitAt(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(separator, start);
        parts.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
        if (found == std::string::npos)
            return parts;
        start = found + 1;
    }
}

} // namespace

BusQuerySimulation::BusQuerySimulation(QObject *parent)
    : BusQuerySimulation(std::string(), parent)
{}

BusQuerySimulation::BusQuerySimulation(const std::string &directory, QObject *parent)
    : QObject(parent)
    , m_helper(
          std::make_unique<simulation_helper>(inDirectory(directory, kSourceFile), inDirectory(directory, kLiveFile)))
{
    writeSoftwareVersion();
}

BusQuerySimulation::~BusQuerySimulation() = default;

// The own node's datapoints 0x2001 sub-index 4 (minor, major) and 14 (build)
// hold the program's version.
void BusQuerySimulation::writeSoftwareVersion()
{
    std::string version = kSoftwareVersion;
    const size_t first = version.find_first_not_of(" \t\n\v\f\r");
    const size_t last = version.find_last_not_of(" \t\n\v\f\r");
    version = first == std::string::npos ? std::string() : version.substr(first, last - first + 1);
    const std::vector<std::string> parts = splitAt(version, '.');
    if (parts.size() < 3)
        return;
    const int major = toDecimal(parts[0]);
    const int minor = toDecimal(parts[1]);
    const int build = toDecimal(parts[2]);

    QByteArray release;
    release.append(char(minor & 0xFF));
    release.append(char(major & 0xFF));
    BusQuerySimulation::setCanData(0, BusQuerySimulation::getOwnNodeId(0), 0x2001, 4, release);

    QByteArray buildBytes;
    buildBytes.append(char(build & 0xFF));
    buildBytes.append(char((build >> 8) & 0xFF));
    BusQuerySimulation::setCanData(0, BusQuerySimulation::getOwnNodeId(0), 0x2001, 14, buildBytes);
}

bool BusQuerySimulation::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    if (!value) {
        SIMULATION_LOG(LogLevel::Error, "Trying to retrieve datapoint value without allocating payload destination!");
        return false;
    }
    if (m_helper->parseByteArray(simulation_helper::makeNodeKey(line, node), index, subIndex, value))
        return true;
    SIMULATION_LOG(LogLevel::Warning,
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
    return m_helper->setByteArrayVal(simulation_helper::makeNodeKey(line, node), index, subIndex, value);
}

void BusQuerySimulation::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                    BusReadCallback callback)
{
    QByteArray value;
    if (getCanData(line, node, index, subIndex, &value)) {
        QTimer::singleShot(0, [callback, value]() { callback(std::exception_ptr(), value); });
    } else {
        QTimer::singleShot(
            0, [callback]() { callback(std::make_exception_ptr(std::runtime_error(kNoResponse)), QByteArray()); });
    }
}

void BusQuerySimulation::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                                    BusWriteCallback callback)
{
    const bool written = setCanData(line, node, index, subIndex, value);
    QTimer::singleShot(0, [callback, written]() {
        callback(written ? std::exception_ptr() : std::make_exception_ptr(std::runtime_error(kNoResponse)));
    });
}

uint8_t BusQuerySimulation::getOwnNodeId(uint8_t)
{
    for (int deviceType : m_ownDeviceTypes) {
        const uint8_t nodeKey = m_helper->getOwnNodeId(deviceType);
        if (nodeKey != 0)
            return nodeKey;
    }
    return 0xFF;
}
