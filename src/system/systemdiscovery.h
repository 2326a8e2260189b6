#pragma once

#include "foundation/itimer.h"
#include "system/abstractsystemdiscovery.h"

#include <memory>

class BusQueryHandler;

// Selectors of the discovery a facade runs; only their type counts.
struct IntegratedDiscoveryTag
{
};
inline constexpr IntegratedDiscoveryTag integratedDiscovery{};
struct PluginDiscoveryTag
{
};
inline constexpr PluginDiscoveryTag pluginDiscovery{};

// The discovery the rest of the program holds: it owns one implementation,
// forwards to it and passes its signal on as its own, so receivers never see
// which implementation runs.
class SystemDiscovery : public AbstractSystemDiscovery
{
    Q_OBJECT
public:
    // Reads the nodes itself; the first, blocking discovery runs here and
    // emits nothing. The datapoint access is not owned and must outlive the
    // facade; the timers come from the factory (real ones when it is empty).
    SystemDiscovery(BusQueryHandler *access, const IntegratedDiscoveryTag &, QObject *parent = nullptr,
                    TimerFactory timers = {});
    // Takes the structure from the system-discovery plug-in; reads nothing yet.
    SystemDiscovery(BusQueryHandler *access, const PluginDiscoveryTag &, QObject *parent = nullptr,
                    TimerFactory timers = {});
    ~SystemDiscovery() override;

    SystemDiscoveryStructure getSystemDiscoveryStructure() override;
    void refreshNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure) override;

private:
    void adopt(std::unique_ptr<AbstractSystemDiscovery> implementation);

    std::unique_ptr<AbstractSystemDiscovery> m_implementation;
};
