#pragma once

#include "foundation/itimer.h"
#include "system/abstractsystemdiscovery.h"

#include <cstdint>
#include <memory>

class BusQueryHandler;

// Takes the whole discovery structure from a system-discovery plug-in, which
// publishes it as a JSON document in one text datapoint (line 0, node 0xFF,
// 0x5074 sub-index 2). The datapoint is read every 30000 ms and at every
// getSystemDiscoveryStructure; every structure read is emitted. A read that
// fails, or a value that is no JSON object, keeps the structure held and is
// tried again 2000 ms later (one retry pending at most).
class PluginSystemDiscovery : public AbstractSystemDiscovery
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 30000;
    static constexpr int RetryDelayMs = 2000;

    // Reads nothing yet. The datapoint access is not owned; the timers come
    // from the factory (real ones when it is empty).
    explicit PluginSystemDiscovery(BusQueryHandler *access, QObject *parent = nullptr, TimerFactory timers = {});
    ~PluginSystemDiscovery() override;

    // Reads the plug-in now, then answers the structure held.
    SystemDiscoveryStructure getSystemDiscoveryStructure() override;
    // The plug-in offers whole structures only: the given one becomes a copy
    // of the one held, and nothing is read.
    void refreshNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure) override;
    // The structure of the last successful read; nothing is read.
    virtual SystemDiscoveryStructure getCurrentStructure();

public slots:
    void querySystemDiscoveryPlugin();

private:
    void retryLater();

    BusQueryHandler *m_access;
    SystemDiscoveryStructure m_structure;
    std::unique_ptr<ITimer> m_pollTimer;
    std::unique_ptr<ITimer> m_retryTimer;
    // An unusable document is logged once until a usable one arrives.
    bool m_unusableLogged = false;
};
