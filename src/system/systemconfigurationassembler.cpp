/*
 * Applies discovery records to the registry's nodes. It adds new or returning nodes, deactivates
 * and moves them, rebuilds their datapoint configuration, and builds or updates their function
 * units, emitting systemConfigurationChanged for each node or unit touched. Nodes are found by
 * line and node id among the active ones, except in addNode, which matches a serial number among
 * the inactive ones. assembleFunctionUnits turns the producer, zone and function group records of
 * one node into units: it updates a unit of the right kind where findUnit finds one and creates
 * one through the create methods otherwise. No method here removes a function unit.
 */
#include "system/systemconfigurationassembler.h"

#include "foundation/functiongroupids.h"
#include "foundation/logger.h"
#include "system/abstractproducerfunctionunit.h"
#include "system/buffertankfunctionunit.h"
#include "system/chzonefunctionunit.h"
#include "system/dhwprimaryfunctionunit.h"
#include "system/dhwzonefunctionunit.h"
#include "system/electricalfunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/genericfunctionunit.h"
#include "system/genericproducerfunctionunit.h"
#include "system/heatpumpproducerfunctionunit.h"
#include "system/modulatingburnerproducerfunctionunit.h"
#include "system/node.h"
#include "system/zonefunctionunit.h"

#include <QString>

#include <utility>

// Every change is logged at warning level under this component's name.
#define LOG_CHANGE(...) LOGF_FROM("systemconfigurationassembler", LogLevel::Warning, __VA_ARGS__)

namespace {

// Hexadecimal text; anything else counts as 0.
uint16_t groupIdOf(const std::string &functionGroupID)
{
    // The text is read as base 16 without a prefix: "1001" gives 0x1001. Text that does not
    // convert gives 0, and only the low 16 bits are kept.
    return uint16_t(QString::fromStdString(functionGroupID).toUInt(nullptr, 16) & 0xFFFF);
}

constexpr uint8_t ElectricalType = 5;
constexpr uint8_t HotWaterZone = 1;

bool isElectrical(uint16_t groupId, const SystemDiscoveryFunctionGroup &group)
{
    return groupId == FunctionGroupId::Producer && group.functionGroupType == ElectricalType &&
           group.connectionSide == FunctionGroupVariant::SideB;
}

// A buffer tank sits on side B of its group, whatever its subtype.
bool isBufferTank(uint16_t groupId, const SystemDiscoveryFunctionGroup &group)
{
    return groupId == FunctionGroupId::BufferTank && group.connectionSide == FunctionGroupVariant::SideB;
}

// The node's first unit of the type (-1: any variant, subtype or sub-index).
// Units of groups the node hides from its queries are found too, so that such
// a group gets its unit once and keeps it.
FunctionUnit *findUnit(Node *node, uint16_t id, int subIndex, int variant, int subtype)
{
    for (FunctionUnit *unit : node->getFunctionUnits(true)) {
        const uint32_t type = unit->getFunctionGroupType();
        // A unit's type packs the group id in bits 0-15, the variant in bits 16-23 and the subtype
        // in bits 24-31, so 0x02011234 matches id 0x1234, variant 1 and subtype 2.
        if ((type & 0xFFFF) == id && (variant < 0 || int((type >> 16) & 0xFF) == variant)
            && (subtype < 0 || int(type >> 24) == subtype) && (subIndex < 0 || unit->getSubIndex() == subIndex))
            return unit;
    }
    return nullptr;
}

// Lists compared in the order function groups, producers, zones.
bool functionGroupsDiffer(const SystemDiscoveryNode &left, const SystemDiscoveryNode &right)
{
    // Any difference in any of the three lists, including their order, counts as a change.
    return left.functionGroups != right.functionGroups || left.producers != right.producers
           || left.zones != right.zones;
}

} // namespace

SystemConfigurationAssembler::SystemConfigurationAssembler(FunctionUnitMapper *registry, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
{}

SystemConfigurationAssembler::~SystemConfigurationAssembler() = default;

FunctionUnit *SystemConfigurationAssembler::createFunctionGroupUnit(INode *node,
                                                                    SystemDiscoveryFunctionGroup functionGroup)
{
    // This test compares the ID text exactly, so it holds only for the text "1001".
    if (functionGroup.functionGroupID == "1001" && functionGroup.functionGroupType == ElectricalType &&
        functionGroup.connectionSide == FunctionGroupVariant::SideB)
        return new ElectricalFunctionUnit(node, std::move(functionGroup));
    if (isBufferTank(groupIdOf(functionGroup.functionGroupID), functionGroup))
        return new BufferTankFunctionUnit(node, std::move(functionGroup));
    return new GenericFunctionUnit(node, std::move(functionGroup));
}

FunctionUnit *SystemConfigurationAssembler::createZoneUnit(INode *node, SystemDiscoveryZone zone)
{
    if (zone.primary)
        return new DHWPrimaryFunctionUnit(node, std::move(zone));
    // The primary test comes first, so a primary record always gets a DHW primary unit whatever
    // its kind.
    if (ZoneFunctionUnit::getZoneKind(zone.functionGroupType) == HotWaterZone)
        return new DHWZoneFunctionUnit(node, std::move(zone));
    return new CHZoneFunctionUnit(node, std::move(zone));
}

FunctionUnit *SystemConfigurationAssembler::createProducerUnit(INode *node, SystemDiscoveryProducer producer)
{
    // Any type other than the three listed gets the generic producer unit.
    switch (producer.functionGroupType) {
    case 0x21:
    case 0x41:
        return new HeatPumpProducerFunctionUnit(node, std::move(producer));
    case 0x62:
        return new ModulatingBurnerProducerFunctionUnit(node, std::move(producer));
    default:
        return new GenericProducerFunctionUnit(node, std::move(producer));
    }
}

Node *SystemConfigurationAssembler::findActiveNode(uint8_t lineID, uint8_t nodeID) const
{
    if (!m_registry)
        return nullptr;
    for (INode *node : m_registry->getActiveNodes()) {
        // The first active node at the address decides: if it is not a Node, the answer is null
        // even when a later one is.
        if (node->getNodeId() == nodeID && node->getLineId() == lineID)
            return dynamic_cast<Node *>(node);
    }
    return nullptr;
}

void SystemConfigurationAssembler::addNode(SystemDiscoveryNode nodeParameters)
{
    if (!m_registry)
        return;
    Node *returning = nullptr;
    // A returning node is recognised by its serial number alone, whatever its address.
    for (INode *candidate : m_registry->getInactiveNodes()) {
        auto *node = dynamic_cast<Node *>(candidate);
        if (node && node->getDiscoveryRecord().serialNumber == nodeParameters.serialNumber) {
            returning = node;
            break;
        }
    }

    if (returning) {
        // The old record is copied before it is replaced, because the comparisons below need it.
        const SystemDiscoveryNode old = returning->getDiscoveryRecord();
        returning->setDiscoveryRecord(nodeParameters);
        m_registry->activateNode(returning);
        LOG_CHANGE("Node at line %d and node %d with serial %s has been ressurected", nodeParameters.lineID,
                   nodeParameters.nodeID, nodeParameters.serialNumber.c_str());
        // The returned node itself is worked on, even when another active
        // node answers at the same address.
        if (old.configurationNumber != nodeParameters.configurationNumber) {
            rebuildDatapointConfiguration(returning);
            LOG_CHANGE("Configuration of ressurected node at line %d and node %d has been updated",
                       nodeParameters.lineID, nodeParameters.nodeID);
        }
        // Units are reassembled only when the groups, producers or zones changed; otherwise the
        // existing units keep their state.
        if (functionGroupsDiffer(old, nodeParameters)) {
            assembleFunctionUnits(returning, nodeParameters);
            LOG_CHANGE("Function groups of ressurected node at line %d and node %d has been updated",
                       nodeParameters.lineID, nodeParameters.nodeID);
        }
        updateNodeProperties(nodeParameters);
        LOG_CHANGE("Node properties of ressurected node at line %d and node %d has been updated",
                   nodeParameters.lineID, nodeParameters.nodeID);
        // For a returning node, Added is emitted last, after any events from the rebuild and from
        // the units.
        emit systemConfigurationChanged(returning, ConfigurationChangeType::Added);
        return;
    }

    // Registered for the whole run; the registry never deletes a node.
    auto *node = new Node(m_registry->getBusQueryHandler(), nodeParameters);
    m_registry->addNode(node);
    LOG_CHANGE("Node at line %d and node %d has been added with serial %s", nodeParameters.lineID,
               nodeParameters.nodeID, nodeParameters.serialNumber.c_str());
    // For a new node, Added goes out before its units are made, so listeners see the node before
    // the Added events of its units.
    emit systemConfigurationChanged(node, ConfigurationChangeType::Added);
    assembleFunctionUnits(node, nodeParameters);
}

void SystemConfigurationAssembler::deactivateNode(SystemDiscoveryNode nodeParameters)
{
    Node *node = findActiveNode(nodeParameters.lineID, nodeParameters.nodeID);
    // Nothing is done for an address with no active node.
    if (!node)
        return;
    m_registry->deactivateNode(node);
    LOG_CHANGE("Node at line %d and node %d has been deactivated", nodeParameters.lineID, nodeParameters.nodeID);
    emit systemConfigurationChanged(node, ConfigurationChangeType::Deactivated);
}

void SystemConfigurationAssembler::updateNodeAddress(SystemDiscoveryNode oldParameters,
                                                     SystemDiscoveryNode nodeParameters)
{
    // Only a change of line or node id counts; no other field of the record is applied.
    if (oldParameters.lineID == nodeParameters.lineID && oldParameters.nodeID == nodeParameters.nodeID)
        return;
    // The node is looked up at the old address; if none is active there, the move is dropped.
    Node *node = findActiveNode(oldParameters.lineID, oldParameters.nodeID);
    if (!node)
        return;
    node->moveTo(nodeParameters.lineID, nodeParameters.nodeID);
    LOG_CHANGE("Node with serial %s has moved from line %d and node %d to line %d and node %d",
               nodeParameters.serialNumber.c_str(), oldParameters.lineID, oldParameters.nodeID,
               nodeParameters.lineID, nodeParameters.nodeID);
    emit systemConfigurationChanged(node, ConfigurationChangeType::Updated);
}

void SystemConfigurationAssembler::updateNodeDatapointConfiguration(SystemDiscoveryNode nodeParameters)
{
    if (Node *node = findActiveNode(nodeParameters.lineID, nodeParameters.nodeID))
        rebuildDatapointConfiguration(node);
}

void SystemConfigurationAssembler::rebuildDatapointConfiguration(Node *node)
{
    // Every rebuild emits Updated for the node, also when it is called from addNode.
    node->updateDatapointConfiguration();
    LOG_CHANGE("Node configuration at line %d and node %d has been updated", node->getLineId(), node->getNodeId());
    emit systemConfigurationChanged(node, ConfigurationChangeType::Updated);
}

void SystemConfigurationAssembler::updateNodeFunctionGroups(SystemDiscoveryNode nodeParameters)
{
    if (Node *node = findActiveNode(nodeParameters.lineID, nodeParameters.nodeID))
        assembleFunctionUnits(node, nodeParameters);
}

void SystemConfigurationAssembler::updateNodeProperties(SystemDiscoveryNode nodeParameters)
{
    Q_UNUSED(nodeParameters)
}

void SystemConfigurationAssembler::assembleFunctionUnits(Node *node, const SystemDiscoveryNode &nodeParameters)
{
    const int line = nodeParameters.lineID;
    const int id = nodeParameters.nodeID;
    // Registers a newly created unit with the node and returns it, so the event can name it.
    const auto added = [node](FunctionUnit *unit) {
        node->addFunctionUnit(unit);
        return unit;
    };

    // One producer unit per node, from the first record.
    if (!nodeParameters.producers.empty()) {
        const SystemDiscoveryProducer &producer = nodeParameters.producers.front();
        // Any side A producer unit is taken, whatever its subtype; if the found unit is not a
        // producer unit, another one is created beside it.
        if (auto *unit = dynamic_cast<AbstractProducerFunctionUnit *>(
                findUnit(node, FunctionGroupId::Producer, -1, FunctionGroupVariant::SideA, -1))) {
            unit->updateProducer(producer);
            LOG_CHANGE("Producer at line %d and node %d has been updated", line, id);
            emit systemConfigurationChanged(unit, ConfigurationChangeType::Updated);
        } else {
            FunctionUnit *created = added(createProducerUnit(node, producer));
            LOG_CHANGE("Producer at line %d and node %d has been added", line, id);
            emit systemConfigurationChanged(created, ConfigurationChangeType::Added);
        }
    }

    for (const SystemDiscoveryZone &zone : nodeParameters.zones) {
        // Zones are matched by group id and sub-index only, so a changed variant or subtype still
        // updates the same unit.
        FunctionUnit *found = findUnit(node, groupIdOf(zone.functionGroupID), zone.subIndex, -1, -1);
        if (auto *unit = dynamic_cast<ZoneFunctionUnit *>(found)) {
            unit->updateZone(zone);
            LOG_CHANGE("Zone configuration at line %d, node %d and subIndex %d has been updated", line, id,
                       zone.subIndex);
            emit systemConfigurationChanged(unit, ConfigurationChangeType::Updated);
        } else if (auto *primary = dynamic_cast<DHWPrimaryFunctionUnit *>(found)) {
            // A DHW primary unit also takes a zone record.
            primary->updateZone(zone);
            LOG_CHANGE("DHW primary configuration at line %d, node %d and subIndex %d has been updated", line, id,
                       zone.subIndex);
            emit systemConfigurationChanged(primary, ConfigurationChangeType::Updated);
        } else {
            FunctionUnit *created = added(createZoneUnit(node, zone));
            LOG_CHANGE("Zone at line %d, node %d and subIndex %d has been added", line, id, zone.subIndex);
            emit systemConfigurationChanged(created, ConfigurationChangeType::Added);
        }
    }

    for (const SystemDiscoveryFunctionGroup &group : nodeParameters.functionGroups) {
        const uint16_t groupId = groupIdOf(group.functionGroupID);
        // Those units come from the zone and producer records.
        if (groupId == FunctionGroupId::DhwPrimary || groupId == FunctionGroupId::Zone)
            continue;
        if (groupId == FunctionGroupId::Producer && group.connectionSide == FunctionGroupVariant::SideA)
            continue;

        // Groups are matched by id, with the side as variant and the type as subtype, so a record
        // whose side or type changed finds no unit and gets a new one beside the old.
        FunctionUnit *found = findUnit(node, groupId, -1, group.connectionSide, group.functionGroupType);
        // The found unit of the expected kind takes the record; without one a
        // new unit is made.
        const auto place = [&](auto *unit, const char *updatedKind, const char *addedKind) {
            if (unit) {
                unit->updateFunctionGroup(group);
                LOG_CHANGE("%s function group at line %d, node %d has been updated", updatedKind, line, id);
                emit systemConfigurationChanged(unit, ConfigurationChangeType::Updated);
            } else {
                FunctionUnit *created = added(createFunctionGroupUnit(node, group));
                LOG_CHANGE("%s function group at line %d, node %d has been added", addedKind, line, id);
                emit systemConfigurationChanged(created, ConfigurationChangeType::Added);
            }
        };
        // isElectrical is tested before isBufferTank, and a record matching neither is treated as
        // generic; a found unit of another kind casts to null and leads to a new unit.
        if (isElectrical(groupId, group))
            place(dynamic_cast<ElectricalFunctionUnit *>(found), "Electrical", "Electric");
        else if (isBufferTank(groupId, group))
            place(dynamic_cast<BufferTankFunctionUnit *>(found), "Buffer tank", "Buffer tank");
        else
            place(dynamic_cast<GenericFunctionUnit *>(found), "Generic", "Generic");
    }
}
