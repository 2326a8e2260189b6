/*
 * Builds the discovery facade. Each constructor creates one implementation, integrated or plug-in,
 * and hands it to adopt. Every query is forwarded to that implementation, and its update signal is
 * relayed so receivers connect only to the facade.
 */
#include "system/systemdiscovery.h"

#include "system/integratedsystemdiscovery.h"
#include "system/pluginsystemdiscovery.h"

SystemDiscovery::SystemDiscovery(BusQueryHandler *access, const IntegratedDiscoveryTag &, QObject *parent,
                                 TimerFactory timers)
    : AbstractSystemDiscovery(parent)
{
    // No Qt parent is given, because the unique pointer alone owns the implementation.
    adopt(std::make_unique<IntegratedSystemDiscovery>(access, nullptr, std::move(timers)));
}

SystemDiscovery::SystemDiscovery(BusQueryHandler *access, const PluginDiscoveryTag &, QObject *parent,
                                 TimerFactory timers)
    : AbstractSystemDiscovery(parent)
{
    adopt(std::make_unique<PluginSystemDiscovery>(access, nullptr, std::move(timers)));
}

SystemDiscovery::~SystemDiscovery()
{
    // The implementation, with its timers, goes before the facade.
    m_implementation.reset();
}

void SystemDiscovery::adopt(std::unique_ptr<AbstractSystemDiscovery> implementation)
{
    m_implementation = std::move(implementation);
    // This is a signal-to-signal connection, so the facade re-emits every update the
    // implementation sends without a slot of its own.
    connect(m_implementation.get(), &AbstractSystemDiscovery::systemConfigurationUpdated, this,
            &AbstractSystemDiscovery::systemConfigurationUpdated);
}

SystemDiscoveryStructure SystemDiscovery::getSystemDiscoveryStructure()
{
    return m_implementation->getSystemDiscoveryStructure();
}

void SystemDiscovery::refreshNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure)
{
    m_implementation->refreshNode(lineID, nodeID, structure);
}
