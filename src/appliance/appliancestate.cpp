/*
 * Polls each active node's status record over the bus and its auto-filling enumeration, and keeps
 * both in maps keyed by node address. A repeating timer drives getHMIDisplayStates, which keeps
 * the previous maps so that the merge and the change check also see nodes that have left since the
 * last poll. Queries read lazily: while m_dataValid is false, the first one reads every record
 * synchronously. The node provider and the bus fall back to the function unit registry on each
 * call, so a setter takes effect on the next read.
 */
#include "appliance/appliancestate.h"

#include "bus/busqueryhandler.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "foundation/qttimer.h"
#include "system/errorstate.h"
#include "system/functionunitmapper.h"
#include "system/inodeprovider.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr uint16_t StatusRecordIndex = 0x503F;
constexpr uint16_t AutoFillingStateIndex = 0x50AA;
constexpr int NullNodeKey = 0;
constexpr int MasterNodeKey = 1;

// Keys of current, in QMap order, then those only in previous; a key in both appears once.
template <class Map> QList<int> keyUnion(const Map &current, const Map &previous)
{
    QList<int> keys = current.keys();
    for (auto it = previous.constBegin(); it != previous.constEnd(); ++it) {
        if (!current.contains(it.key()))
            keys.append(it.key());
    }
    return keys;
}

} // namespace

ApplianceState &ApplianceState::instance()
{
    static ApplianceState state;
    return state;
}

// The factory is called once; the timer repeats at PollIntervalMs and polls on each timeout.
ApplianceState::ApplianceState(TimerFactory timers)
    : m_timer(QtTimer::orDefault(std::move(timers))())
{
    // Lets INode pointers, as in detectedAutoFilling, travel through queued connections.
    qRegisterMetaType<INode *>();
    m_timer->setSingleShot(false);
    m_timer->setInterval(PollIntervalMs);
    m_timer->setCallback([this] { getHMIDisplayStates(); });
    clear();
}

ApplianceState::~ApplianceState()
{
    m_timer->stop();
}

void ApplianceState::start()
{
    // Clearing first leaves the previous states empty, so the first poll announces every node that
    // is already auto filling.
    clear();
    getHMIDisplayStates();
    m_timer->start();
}

void ApplianceState::stop()
{
    m_timer->stop();
    clear();
}

void ApplianceState::clear()
{
    m_combined = HmiTrendingString();
    m_records.clear();
    m_autoFillingStates.clear();
    m_dataValid = false;
}

// Keeps the maps and m_dataValid, unlike stop.
void ApplianceState::pause()
{
    m_timer->stop();
}

void ApplianceState::resume()
{
    m_timer->start();
}

bool ApplianceState::isPolling() const
{
    return m_timer->isActive();
}

HmiTrendingString ApplianceState::getHMIDisplayInfo(INode *node)
{
    // Reads only while nothing valid is kept; after that, records change only on a poll, an update
    // or a clear.
    if (!m_dataValid)
        updateHMIDisplayInfo();
    const int key = node ? node->getAddress() : NullNodeKey;
    auto found = m_records.find(key);
    if (found == m_records.end())
        found = m_records.insert(key, HmiTrendingString());
    return *found;
}

bool ApplianceState::isWaterPressureAvailable(INode *node)
{
    return flagRecord(node).isWaterPressureAvailable();
}

bool ApplianceState::isDHWOpenThermPresent(INode *node)
{
    return flagRecord(node).isDHWOpenThermPresent();
}

bool ApplianceState::isPowerDownResetRequired(INode *node)
{
    return flagRecord(node).isPowerDownResetRequired();
}

void ApplianceState::updateHMIDisplayInfo()
{
    m_records = readTrendingStringFromDevices(activeNodes());
    m_dataValid = true;
}

void ApplianceState::getHMIDisplayStates()
{
    const QList<INode *> nodes = activeNodes();

    const QMap<int, HmiTrendingString> previousRecords = m_records;
    m_records = readTrendingStringFromDevices(nodes);
    m_dataValid = true;
    combineHMIDisplayStates(previousRecords);

    const QMap<int, quint8> previousStates = m_autoFillingStates;
    m_autoFillingStates = readAutoFillingStatusFromDevices(nodes);
    determineAutoFillingChanges(previousStates);
}

INodeProvider *ApplianceState::nodeProvider() const
{
    return m_nodes ? m_nodes : FunctionUnitMapper::instance();
}

QList<INode *> ApplianceState::activeNodes() const
{
    return nodeProvider()->getActiveNodes();
}

BusQueryHandler *ApplianceState::busQuery() const
{
    return m_busQuery ? m_busQuery : FunctionUnitMapper::instance()->getBusQueryHandler();
}

QMap<int, HmiTrendingString> ApplianceState::readTrendingStringFromDevices(const QList<INode *> &nodes) const
{
    QMap<int, HmiTrendingString> records;
    BusQueryHandler *bus = busQuery();
    for (INode *node : nodes) {
        if (!node)
            continue;
        std::vector<uint8_t> bytes;
        std::optional<HmiTrendingString> record;
        // Read at subindex 0 by line and node id; a failed read, or a record fromBytes rejects, is
        // logged and the node left out, so it looks as if it had left.
        if (bus && bus->getVal(node->getLineId(), node->getNodeId(), StatusRecordIndex, 0, &bytes))
            record = HmiTrendingString::fromBytes(
                QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())));
        if (!record) {
            LOGF(LogLevel::Warning, "Could not read HMI Display Info from node 0x%x", unsigned(node->getAddress()));
            continue;
        }
        records.insert(node->getAddress(), *record);
    }
    return records;
}

QMap<int, quint8> ApplianceState::readAutoFillingStatusFromDevices(const QList<INode *> &nodes) const
{
    QMap<int, quint8> states;
    for (INode *node : nodes) {
        if (!node)
            continue;
        // Uses getMetaDataPoint, not the mandatory lookup: a node without the entry, or with a
        // non-enumeration one, is skipped without a warning.
        auto *state = dynamic_cast<IMetaDataPointEnum *>(node->getMetaDataPoint(AutoFillingStateIndex, 0));
        if (!state)
            continue;
        bool ok = false;
        const uint8_t value = state->getValue(&ok, 0);
        if (!ok) {
            LOGF(LogLevel::Warning, "Auto filling state of node 0x%x is not valid.", unsigned(node->getAddress()));
            continue;
        }
        states.insert(node->getAddress(), value);
    }
    return states;
}

void ApplianceState::combineHMIDisplayStates(const QMap<int, HmiTrendingString> &previous)
{
    HmiTrendingString combined;
    const HmiTrendingString none;
    // A node present only in previous contributes the default record.
    for (int key : keyUnion(m_records, previous)) {
        const auto found = m_records.constFind(key);
        const HmiTrendingString &record = found != m_records.constEnd() ? *found : none;
        combined.byte1Bits[0] = combined.byte1Bits[0] || record.byte1Bits[0];
        // Of byte 2, only bits 0, 2, 4 and 5 are merged.
        for (int bit : {0, 2, 4, 5})
            combined.byte2Bits[bit] = combined.byte2Bits[bit] || record.byte2Bits[bit];
        combined.deaerationActive = combined.deaerationActive || record.deaerationActive;
        // Priority and error start from the default record's values; a lower priority is taken
        // only when isDisplayedErrorPriority accepts it, and error 0 is never taken.
        if (record.currentErrorPriority < combined.currentErrorPriority
            && isDisplayedErrorPriority(record.currentErrorPriority))
            combined.currentErrorPriority = record.currentErrorPriority;
        if (record.currentError != 0 && record.currentError < combined.currentError)
            combined.currentError = record.currentError;
    }
    m_combined = combined;
}

void ApplianceState::determineAutoFillingChanges(const QMap<int, quint8> &previous)
{
    int highest = 0;
    for (int key : keyUnion(m_autoFillingStates, previous)) {
        const auto current = m_autoFillingStates.constFind(key);
        // 0 is no auto filling, 255 no value; a node that left says nothing.
        if (current == m_autoFillingStates.constEnd() || *current < 1 || *current > 254)
            continue;
        highest = std::max(highest, int(*current));
        const auto before = previous.constFind(key);
        if (before != previous.constEnd() && *before == *current)
            continue;
        LOGF(LogLevel::Warning, "trigger AutoFilling for node %d", key);
        emit detectedAutoFilling(nodeOfKey(key));
    }
    // Published after every poll, and 0 when no node is in the range.
    if (m_publish)
        m_publish(highest);
}

const HmiTrendingString &ApplianceState::flagRecord(INode *node)
{
    if (!m_dataValid)
        updateHMIDisplayInfo();
    if (node) {
        const auto found = m_records.constFind(node->getAddress());
        if (found != m_records.constEnd())
            return *found;
    }
    // The master's default record is inserted once and reused by later queries until the maps are
    // read again.
    auto master = m_records.find(MasterNodeKey);
    if (master == m_records.end())
        master = m_records.insert(MasterNodeKey, HmiTrendingString());
    return *master;
}

INode *ApplianceState::nodeOfKey(int key) const
{
    return nodeProvider()->getNode(uint8_t(key & 0x7F), uint8_t(key >> 7));
}
