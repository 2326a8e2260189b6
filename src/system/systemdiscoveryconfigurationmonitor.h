#pragma once

#include "foundation/itimer.h"
#include "system/systemdiscoverystructure.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

class BusQueryHandler;

// Watches the installation between discoveries: at every poll it lists the
// nodes that answer on both lines and announces, one event-loop turn later,
// each known node that vanished or changed its configuration (0x3018, or
// 0x503D sub-index 1 between two polls), then each node that is new.
class SystemDiscoveryConfigurationMonitor : public QObject
{
    Q_OBJECT
public:
    // The datapoint access is not owned. The poll timer comes from the
    // factory (a real timer when it is empty) and does not run yet.
    SystemDiscoveryConfigurationMonitor(BusQueryHandler *access, QObject *parent, TimerFactory timers = {});
    ~SystemDiscoveryConfigurationMonitor() override;

    // Polls every msec milliseconds from now on.
    void start(int msec);
    void stop();

    // The key under which the monitor remembers a node's 0x503D value.
    static int nodeKey(uint8_t lineID, uint8_t nodeID) { return lineID * 128 + nodeID; }

public slots:
    // The new basis for polling; remembered 0x503D values are forgotten.
    void handleSystemConfigurationChanged(SystemDiscoveryStructure currentSystemDiscoveryStructure);
    void pollConfigurationChanges();

signals:
    void nodeConfigurationChanged(uint8_t lineID, uint8_t nodeID);

private:
    void announce(uint8_t lineID, uint8_t nodeID);

    BusQueryHandler *m_access;
    std::unique_ptr<ITimer> m_pollTimer;
    SystemDiscoveryStructure m_known;
    std::map<int, int> m_remembered;
};
