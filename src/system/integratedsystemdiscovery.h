#pragma once

#include "foundation/itimer.h"
#include "system/abstractsystemdiscovery.h"
#include "system/systemdiscoveryconfigurationmonitor.h"

#include <cstdint>
#include <utility>
#include <vector>

class BusQueryHandler;

// Finds the installation by reading the nodes of bus lines 0 and 1 itself.
// Construction runs the first, blocking discovery and starts the
// configuration monitor; each node the monitor announces is read again and
// the whole structure is emitted.
class IntegratedSystemDiscovery : public AbstractSystemDiscovery
{
    Q_OBJECT
public:
    // Polls every 5000 ms once constructed.
    static constexpr int MonitorIntervalMs = 5000;

    // The datapoint access is not owned; the monitor's timer comes from the
    // factory (a real timer when it is empty).
    explicit IntegratedSystemDiscovery(BusQueryHandler *access, QObject *parent = nullptr, TimerFactory timers = {});
    ~IntegratedSystemDiscovery() override;

    SystemDiscoveryStructure getSystemDiscoveryStructure() override;
    // Reads the node again into the given structure, at its end.
    void refreshNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure) override;
    // A new full discovery; the held structure is left alone.
    virtual SystemDiscoveryStructure discoverSystem();

    // The node ids answering on one line: node 1 when it answers the highest
    // node id N (0x1F85), then each of 3..N with a serial number other than 0.
    // False only for a null list or a line other than 0 and 1.
    static bool getCanNodes(BusQueryHandler *access, uint8_t line, std::vector<uint8_t> *nodes);
    // (line, node) of both lines, line 0 first; false when a line failed.
    static bool getAllCanNodes(BusQueryHandler *access, std::vector<std::pair<uint8_t, uint8_t>> &nodes);

public slots:
    // Reads the node and appends its record, unless the node has no serial
    // number or another record already has it.
    void populateNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure);
    static void removeNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure);
    void onNodeConfigurationChanged(uint8_t lineID, uint8_t nodeID);

private:
    void discoverAllNodes(SystemDiscoveryStructure &structure);
    bool readNodeRecord(SystemDiscoveryNode &node);
    void addDHWPrimaryZones(SystemDiscoveryNode &node, uint8_t type);
    void addCHZones(SystemDiscoveryNode &node);
    void readDHWPrimaryRecord(const SystemDiscoveryNode &node, SystemDiscoveryZone &zone);
    void readZoneRecord(const SystemDiscoveryNode &node, SystemDiscoveryZone &zone);
    void readProducerRecord(const SystemDiscoveryNode &node, SystemDiscoveryProducer &producer);

    BusQueryHandler *m_access;
    SystemDiscoveryStructure m_structure;
    SystemDiscoveryConfigurationMonitor m_monitor;
};
