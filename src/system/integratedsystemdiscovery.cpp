#include "system/integratedsystemdiscovery.h"

#include "bus/busqueryhandler.h"
#include "dictionary/datapointindexes.h"
#include "foundation/functiongroupids.h"
#include "foundation/logger.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Datapoints discovery reads.
constexpr uint16_t Identity = 0x2001;
constexpr uint8_t IdentityDeviceType = 2;
constexpr uint8_t IdentityHardwareVersion = 3;
constexpr uint8_t IdentitySerialNumber = 10;
constexpr uint16_t FunctionGroups = 0x3019;
constexpr uint16_t DHWPrimaryCount = 0x365B;
constexpr uint16_t CHZones = 0x3404;
constexpr uint16_t LinkedRoomUnit = 0x3464;
constexpr uint16_t OpenTherm = 0x5414;
constexpr uint16_t ZoneName = 0x340F;
constexpr uint16_t ZoneDefaultName = 0x3410;
constexpr uint16_t CoolingProducer = 0x3012;
constexpr uint16_t CoolingInstallation = 0x301E;
constexpr uint16_t CoolingEnabled = 0x301F;

// Preset before each rotary switch read, so a setting the read does not fill stays at this value
// and adds no suffix to a default zone name.
constexpr uint8_t NoRotarySetting = 0xFF;

constexpr const char *DHWPrimaryName = "DHW Primary";

// Formats without leading zeros: 0x140 in lower case gives "140", and 10 in upper case gives "A".
// Sixteen bytes hold any 32-bit value.
std::string hex(unsigned value, bool upperCase)
{
    char text[16];
    std::snprintf(text, sizeof text, upperCase ? "%X" : "%x", value);
    return text;
}

} // namespace

IntegratedSystemDiscovery::IntegratedSystemDiscovery(BusQueryHandler *access, QObject *parent, TimerFactory timers)
    : AbstractSystemDiscovery(parent)
    , m_access(access)
    , m_monitor(access, this, std::move(timers))
{
    // The monitor takes every new structure before anyone connected later.
    connect(&m_monitor, &SystemDiscoveryConfigurationMonitor::nodeConfigurationChanged, this,
            &IntegratedSystemDiscovery::onNodeConfigurationChanged);
    // Each structure this object emits is also handed to the monitor; the first one is never
    // emitted, so the constructor hands it over by hand below.
    connect(this, &AbstractSystemDiscovery::systemConfigurationUpdated, &m_monitor,
            &SystemDiscoveryConfigurationMonitor::handleSystemConfigurationChanged);

    // The first discovery blocks the constructor, and polling starts only after the monitor has
    // that structure.
    SystemDiscoveryStructure first;
    discoverAllNodes(first);
    m_structure = std::move(first);
    m_monitor.handleSystemConfigurationChanged(m_structure);
    m_monitor.start(MonitorIntervalMs);
}

IntegratedSystemDiscovery::~IntegratedSystemDiscovery() = default;

SystemDiscoveryStructure IntegratedSystemDiscovery::getSystemDiscoveryStructure()
{
    // Returns a copy; later refreshes do not change what a caller already holds.
    return m_structure;
}

void IntegratedSystemDiscovery::refreshNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure)
{
    // Removal comes first so the fresh read is not dropped as a duplicate serial number; if the
    // read fails, the node's record stays removed.
    removeNode(lineID, nodeID, structure);
    populateNode(lineID, nodeID, structure);
}

SystemDiscoveryStructure IntegratedSystemDiscovery::discoverSystem()
{
    SystemDiscoveryStructure structure;
    discoverAllNodes(structure);
    return structure;
}

bool IntegratedSystemDiscovery::getCanNodes(BusQueryHandler *access, uint8_t line, std::vector<uint8_t> *nodes)
{
    if (!nodes) {
        LOGF(LogLevel::Error, "No memory for storing node ID's allocated!");
        return false;
    }
    if (line > 1) {
        LOGF(LogLevel::Error, "Invalid line ID used to fetch Node ID's");
        return false;
    }
    // Cleared only after the arguments pass, so a rejected call leaves the list as it was.
    nodes->clear();

    // A line whose node 1 does not answer has no nodes.
    uint8_t highest = 0;
    // A null access also ends here, with an empty list and true.
    if (!access || !access->getVal(line, 1, DatapointIndex::HighestNodeId, 0, highest))
        return true;
    nodes->push_back(1);

    // Node 2 is never probed. The id counts in an int, so that 255 ends the
    // enumeration instead of wrapping around.
    for (int node = 3; node <= highest; ++node) {
        uint32_t serialNumber = 0;
        // A node that does not answer or reports serial number 0 is left out. For example, with
        // highest 5 and node 4 silent, the list is 1, 3, 5.
        if (access->getVal(line, uint8_t(node), Identity, IdentitySerialNumber, serialNumber) && serialNumber != 0)
            nodes->push_back(uint8_t(node));
    }
    return true;
}

bool IntegratedSystemDiscovery::getAllCanNodes(BusQueryHandler *access,
                                               std::vector<std::pair<uint8_t, uint8_t>> &nodes)
{
    nodes.clear();
    bool allLines = true;
    for (uint8_t line = 0; line <= 1; ++line) {
        std::vector<uint8_t> ids;
        // A failed line adds nothing but does not stop the other line; each id is paired with its
        // line.
        if (!getCanNodes(access, line, &ids)) {
            allLines = false;
            continue;
        }
        for (uint8_t id : ids)
            nodes.emplace_back(line, id);
    }
    return allLines;
}

void IntegratedSystemDiscovery::discoverAllNodes(SystemDiscoveryStructure &structure)
{
    std::vector<std::pair<uint8_t, uint8_t>> nodes;
    // The overall result is not checked; whatever nodes were found are read.
    getAllCanNodes(m_access, nodes);
    for (const auto &node : nodes)
        populateNode(node.first, node.second, structure);
}

void IntegratedSystemDiscovery::populateNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure)
{
    SystemDiscoveryNode record;
    record.lineID = lineID;
    record.nodeID = nodeID;
    // The record is filled in place; a missing access or serial number 0 rejects the node before
    // anything else is read.
    if (!readNodeRecord(record)) {
        LOGF(LogLevel::Warning, "Attempted to populate node in system discovery structure at line %d, node %d but failed",
             lineID, nodeID);
        return;
    }
    // One record per device: a serial number seen before keeps its first place.
    const bool known = std::any_of(structure.nodes.begin(), structure.nodes.end(),
                                   [&record](const SystemDiscoveryNode &node) {
                                       // Serial numbers compare as the decimal text readNodeRecord
                                       // stores.
                                       return node.serialNumber == record.serialNumber;
                                   });
    if (known)
        return;
    structure.nodes.push_back(std::move(record));
    LOGF(LogLevel::Warning, "Populated node in system discovery structure at line %d, node %d", lineID, nodeID);
}

void IntegratedSystemDiscovery::removeNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure)
{
    // Only the first record with this line and node id is removed; a node without a record is no
    // error.
    const auto found = std::find_if(structure.nodes.begin(), structure.nodes.end(),
                                    [lineID, nodeID](const SystemDiscoveryNode &node) {
                                        return node.lineID == lineID && node.nodeID == nodeID;
                                    });
    if (found == structure.nodes.end())
        return;
    structure.nodes.erase(found);
    LOGF(LogLevel::Warning, "Removed node from system discovery structure at line %d, node %d", lineID, nodeID);
}

void IntegratedSystemDiscovery::onNodeConfigurationChanged(uint8_t lineID, uint8_t nodeID)
{
    LOGF(LogLevel::Warning, "Node at lineID %d, nodeID %d reported changed configuration", lineID, nodeID);
    // Works on the held structure, then emits all of it, not just the changed node.
    refreshNode(lineID, nodeID, m_structure);
    emit systemConfigurationUpdated(m_structure);
}

bool IntegratedSystemDiscovery::readNodeRecord(SystemDiscoveryNode &node)
{
    if (!m_access)
        return false;
    const uint8_t line = node.lineID;
    const uint8_t id = node.nodeID;

    uint32_t serialNumber = 0;
    m_access->getVal(line, id, Identity, IdentitySerialNumber, serialNumber);
    // Serial number 0, whether read or left by a failed read, means no device here.
    if (serialNumber == 0)
        return false;
    // Stored as decimal text: 123456 gives "123456".
    node.serialNumber = std::to_string(serialNumber);

    // These reads are not checked; a field a failed read leaves alone keeps whatever the record
    // held.
    m_access->getVal(line, id, Identity, IdentityDeviceType, node.deviceType);
    m_access->getVal(line, id, Identity, IdentityHardwareVersion, node.hardwareVersion);
    m_access->getVal(line, id, DatapointIndex::ConfigurationNumber, 0, node.configurationNumber);

    uint8_t entries = 0;
    // Subindex 0 holds the entry count; the entries follow at subindexes 1..count.
    m_access->getVal(line, id, FunctionGroups, 0, entries);
    // The int counter lets a count of 255 end the loop instead of wrapping.
    for (int e = 1; e <= entries; ++e) {
        // An entry: group number in bits 0-15, side in 16-23, type in 24-31.
        uint32_t entry = 0;
        // A failed read leaves the entry 0, so it is recorded as group number 0.
        m_access->getVal(line, id, FunctionGroups, uint8_t(e), entry);
        const uint16_t number = uint16_t(entry & 0xFFFF);
        const uint8_t side = uint8_t((entry >> 16) & 0xFF);
        // For example, 0x02010140 gives number 0x0140, side 1 and type 2.
        const uint8_t type = uint8_t(entry >> 24);

        SystemDiscoveryFunctionGroup group;
        // Lower-case hex without padding: 0x0140 is stored as "140", unlike the padded zone ids
        // set below.
        group.functionGroupID = hex(number, false);
        group.functionGroupType = type;
        group.connectionSide = side;
        node.functionGroups.push_back(std::move(group));

        // Every matching entry adds its zones again, so a group listed twice adds its zones twice.
        if (number == FunctionGroupId::DhwPrimary) {
            addDHWPrimaryZones(node, type);
        } else if (number == FunctionGroupId::Producer) {
            // Only a side A producer group gets a producer record; any other side is kept only as
            // a function group.
            if (side == FunctionGroupVariant::SideA) {
                SystemDiscoveryProducer producer;
                producer.functionGroupType = type;
                readProducerRecord(node, producer);
                node.producers.push_back(std::move(producer));
            }
        } else if (number == FunctionGroupId::Zone) {
            addCHZones(node);
        }
    }
    return true;
}

void IntegratedSystemDiscovery::addDHWPrimaryZones(SystemDiscoveryNode &node, uint8_t type)
{
    uint8_t count = 0;
    // Zones are numbered 1..count; a failed count read leaves 0 and adds none.
    m_access->getVal(node.lineID, node.nodeID, DHWPrimaryCount, 0, count);
    for (int s = 1; s <= count; ++s) {
        SystemDiscoveryZone zone;
        zone.subIndex = uint8_t(s);
        zone.functionGroupID = "0140";
        // Primary hot-water zones take the type of their function-group entry.
        zone.functionGroupType = type;
        zone.primary = true;
        zone.friendlyName = DHWPrimaryName;
        readDHWPrimaryRecord(node, zone);
        node.zones.push_back(std::move(zone));
    }
}

void IntegratedSystemDiscovery::addCHZones(SystemDiscoveryNode &node)
{
    uint8_t count = 0;
    // As with hot water, a failed count read adds no zones.
    m_access->getVal(node.lineID, node.nodeID, CHZones, 0, count);
    for (int s = 1; s <= count; ++s) {
        SystemDiscoveryZone zone;
        zone.subIndex = uint8_t(s);
        zone.functionGroupID = "0101";
        zone.primary = false;
        readZoneRecord(node, zone);
        node.zones.push_back(std::move(zone));
    }
}

void IntegratedSystemDiscovery::readDHWPrimaryRecord(const SystemDiscoveryNode &node, SystemDiscoveryZone &zone)
{
    zone.rotaryButtonSetting = NoRotarySetting;
    m_access->getVal(node.lineID, node.nodeID, DatapointIndex::RotarySwitch, 0, zone.rotaryButtonSetting);
    m_access->getVal(node.lineID, node.nodeID, LinkedRoomUnit, zone.subIndex, &zone.linkedRoomUnit);
    zone.friendlyName = DHWPrimaryName;
}

void IntegratedSystemDiscovery::readZoneRecord(const SystemDiscoveryNode &node, SystemDiscoveryZone &zone)
{
    const uint8_t line = node.lineID;
    const uint8_t id = node.nodeID;
    const uint8_t s = zone.subIndex;

    uint8_t function = 0;
    m_access->getVal(line, id, CHZones, s, function);
    // The zone type is the zone's own stored value plus 1: a stored 0 gives type 1.
    zone.functionGroupType = uint8_t(function + 1);

    // All zones of a node carry the node's one rotary switch setting.
    zone.rotaryButtonSetting = NoRotarySetting;
    m_access->getVal(line, id, DatapointIndex::RotarySwitch, 0, zone.rotaryButtonSetting);
    m_access->getVal(line, id, LinkedRoomUnit, s, &zone.linkedRoomUnit);

    uint8_t openTherm = 0;
    // OpenTherm counts only when the read succeeds and gives a non-zero value.
    zone.openThermPresent = m_access->getVal(line, id, OpenTherm, s, openTherm) && openTherm != 0;

    m_access->getVal(line, id, ZoneName, s, &zone.friendlyName);
    // A configured name wins; only an empty one falls back to the default name.
    if (!zone.friendlyName.empty())
        return;
    // The default name tells zones apart by the node's rotary switch setting.
    m_access->getVal(line, id, ZoneDefaultName, s, &zone.friendlyName);
    if (zone.rotaryButtonSetting != NoRotarySetting)
        zone.friendlyName += ' ' + hex(zone.rotaryButtonSetting, true);
}

void IntegratedSystemDiscovery::readProducerRecord(const SystemDiscoveryNode &node, SystemDiscoveryProducer &producer)
{
    // Cooling needs all three; the producer's own switch counts as set when it
    // cannot be read.
    uint8_t producerCools = 1;
    uint8_t installationCools = 0;
    uint8_t coolingEnabled = 0;
    m_access->getVal(node.lineID, node.nodeID, CoolingProducer, 0, producerCools);
    m_access->getVal(node.lineID, node.nodeID, CoolingInstallation, 0, installationCools);
    m_access->getVal(node.lineID, node.nodeID, CoolingEnabled, 0, coolingEnabled);
    // For example, the values 1, 1 and 0 give no cooling, even though the producer and the
    // installation both allow it.
    producer.coolingSupported = producerCools != 0 && installationCools != 0 && coolingEnabled != 0;
    // Both fields are fixed for every producer found this way.
    producer.electricSupported = false;
    producer.producerIndex = "1001";
}
