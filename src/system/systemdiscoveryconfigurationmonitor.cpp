/*
 * Polls the bus for configuration changes against the last known discovery structure. Each timer
 * tick lists the answering nodes and compares them with the known records. It then announces
 * vanished, changed and new nodes through a queued signal. handleSystemConfigurationChanged
 * replaces the known structure and forgets the remembered change counters at the same time.
 */
#include "system/systemdiscoveryconfigurationmonitor.h"

#include "bus/busqueryhandler.h"
#include "foundation/qttimer.h"
#include "system/integratedsystemdiscovery.h"

#include <algorithm>
#include <utility>
#include <vector>

SystemDiscoveryConfigurationMonitor::SystemDiscoveryConfigurationMonitor(BusQueryHandler *access, QObject *parent,
                                                                         TimerFactory timers)
    : QObject(parent)
    , m_access(access)
    , m_pollTimer(QtTimer::orDefault(std::move(timers))())
{
    // The timer repeats, so each interval brings a new poll until stop is called.
    m_pollTimer->setSingleShot(false);
    m_pollTimer->setCallback([this] { pollConfigurationChanges(); });
}

SystemDiscoveryConfigurationMonitor::~SystemDiscoveryConfigurationMonitor() = default;

void SystemDiscoveryConfigurationMonitor::start(int msec)
{
    m_pollTimer->setInterval(msec);
    m_pollTimer->start();
}

void SystemDiscoveryConfigurationMonitor::stop()
{
    m_pollTimer->stop();
}

void SystemDiscoveryConfigurationMonitor::handleSystemConfigurationChanged(
    SystemDiscoveryStructure currentSystemDiscoveryStructure)
{
    m_known = std::move(currentSystemDiscoveryStructure);
    m_remembered.clear();
}

void SystemDiscoveryConfigurationMonitor::pollConfigurationChanges()
{
    std::vector<std::pair<uint8_t, uint8_t>> answering;
    IntegratedSystemDiscovery::getAllCanNodes(m_access, answering);

    for (SystemDiscoveryNode &record : m_known.nodes) {
        const auto found = std::find(answering.begin(), answering.end(), std::make_pair(record.lineID, record.nodeID));
        if (found == answering.end()) {
            announce(record.lineID, record.nodeID);
            continue;
        }
        // Removing the matched pair leaves only unknown nodes in answering after the loop, and
        // each answering pair can match one record at most.
        answering.erase(found);

        bool changed = false;
        uint16_t configurationNumber = 0;
        if (m_access && m_access->getVal(record.lineID, record.nodeID, 0x3018, 0, configurationNumber)
            && configurationNumber != record.configurationNumber) {
            record.configurationNumber = configurationNumber;
            changed = true;
        }
        // The first value after a new structure is only remembered.
        uint8_t changeCounter = 0;
        if (m_access && m_access->getVal(record.lineID, record.nodeID, 0x503D, 1, changeCounter)) {
            const int key = nodeKey(record.lineID, record.nodeID);
            const auto remembered = m_remembered.find(key);
            // With remembered 4 and read 5, the node is announced. With nothing remembered, as on
            // the first poll after a new structure, nothing is announced, but 5 is stored.
            if (remembered != m_remembered.end() && remembered->second != changeCounter)
                changed = true;
            m_remembered[key] = changeCounter;
        }
        if (changed)
            announce(record.lineID, record.nodeID);
    }

    // Pairs still left here matched no known record, so they are announced as new nodes.
    for (const auto &node : answering)
        announce(node.first, node.second);
}

// Emitted from the event loop once the poll is over; dropped with the monitor.
void SystemDiscoveryConfigurationMonitor::announce(uint8_t lineID, uint8_t nodeID)
{
    QMetaObject::invokeMethod(
        this, [this, lineID, nodeID] { emit nodeConfigurationChanged(lineID, nodeID); }, Qt::QueuedConnection);
}
