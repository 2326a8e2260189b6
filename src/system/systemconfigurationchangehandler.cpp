/*
 * Diffs each discovery structure against the one applied last and turns the differences into
 * assembler calls. Records are paired by serial number through findBySerial, a linear search that
 * takes the first match, so a serial listed twice is always compared with its first old record.
 * The constructor connects the assembler's change signal to postSystemConfigurationChangedEvent,
 * so every change the assembler reports is passed on as an event. The stored structure is replaced
 * only after both passes, because both passes look up old records in it.
 */
#include "system/systemconfigurationchangehandler.h"

#include "foundation/hmieventaggregator.h"
#include "foundation/systemconfigurationchangeevent.h"

#include <algorithm>

namespace {

// The first record of the serial number, or null.
const SystemDiscoveryNode *findBySerial(const std::vector<SystemDiscoveryNode> &nodes, const std::string &serial)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(),
                                    [&serial](const SystemDiscoveryNode &node) { return node.serialNumber == serial; });
    return found == nodes.end() ? nullptr : &*found;
}

} // namespace

SystemConfigurationChangeHandler::SystemConfigurationChangeHandler(FunctionUnitMapper *registry, QObject *parent)
    : QObject(parent)
    , m_assembler(registry)
{
    // The assembler is a member, so this connection lasts as long as the handler does.
    connect(&m_assembler, &SystemConfigurationAssembler::systemConfigurationChanged, this,
            &SystemConfigurationChangeHandler::postSystemConfigurationChangedEvent);
}

SystemConfigurationChangeHandler::~SystemConfigurationChangeHandler() = default;

void SystemConfigurationChangeHandler::onSystemConfigurationChanged(SystemDiscoveryStructure newConfiguration)
{
    // Whole structures are compared; a difference outside the node records still runs both passes,
    // which may then make no call.
    if (newConfiguration == m_systemConfiguration)
        return;

    // Every device gone first, so that a device replaced at the same address
    // leaves before its successor arrives.
    for (const SystemDiscoveryNode &old : m_systemConfiguration.nodes) {
        if (!findBySerial(newConfiguration.nodes, old.serialNumber))
            m_assembler.deactivateNode(old);
    }

    for (const SystemDiscoveryNode &record : newConfiguration.nodes) {
        const SystemDiscoveryNode *old = findBySerial(m_systemConfiguration.nodes, record.serialNumber);
        if (!old) {
            m_assembler.addNode(record);
            continue;
        }
        // An unchanged record makes no assembler call at all.
        if (*old == record)
            continue;
        // A device that moved is followed first, so that the updates below
        // find its node where it now answers.
        m_assembler.updateNodeAddress(*old, record);
        // Only a changed configurationNumber rebuilds the datapoint configuration; other field
        // changes leave it alone.
        if (old->configurationNumber != record.configurationNumber)
            m_assembler.updateNodeDatapointConfiguration(record);
        // Any change to the groups, producers or zones rebuilds the units from the new record.
        if (old->functionGroups != record.functionGroups || old->producers != record.producers
            || old->zones != record.zones)
            m_assembler.updateNodeFunctionGroups(record);
        // Reached for every changed record, whatever field differs.
        m_assembler.updateNodeProperties(record);
    }

    // Moved in only now: the loops above read the previous records from m_systemConfiguration.
    m_systemConfiguration = std::move(newConfiguration);
}

void SystemConfigurationChangeHandler::postSystemConfigurationChangedEvent(DomainObject *changedObject,
                                                                           ConfigurationChangeType changeType)
{
    HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(changedObject, changeType), 0);
}
