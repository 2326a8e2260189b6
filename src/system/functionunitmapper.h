#pragma once

#include <QObject>

#include <cstdint>

class BusQueryHandler;

// The process-wide registry of the installation's bus nodes. It owns the one
// bus query handler that every node, the discovery and the service-tool
// command channel share, and learns the bus layer's own node id at start-up.
class FunctionUnitMapper : public QObject
{
    Q_OBJECT
public:
    // The one registry, created on first use with the handler values 1 and 0.
    static FunctionUnitMapper *instance();
    // Deletes the registry, so that the next instance() makes a fresh one.
    static void resetForTesting();

    FunctionUnitMapper(uint8_t first, uint8_t second);
    ~FunctionUnitMapper() override;

    BusQueryHandler *getBusQueryHandler() const { return m_busQueryHandler; }
    virtual void destroyBusQueryHandler();

    // Asks the bus layer for its own node id on line 0 until it answers one
    // (not 0), and keeps it. Blocks the caller until then.
    void updateOwnNodeId();
    // The own node id kept by updateOwnNodeId; 0 before.
    uint8_t getOwnNodeId() const { return m_ownNodeId; }

private:
    BusQueryHandler *m_busQueryHandler = nullptr;
    uint8_t m_ownNodeId = 0;
};
