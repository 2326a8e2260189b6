#pragma once

#include <QByteArray>
#include <QtPlugin>

#include <cstdint>

// What the CANIP conversion manager needs of the zone discovery, which lives
// above it and is handed in at start-up: the zone this unit works on, its
// changes, and the zone list from the bus.
class IZoneDiscovery
{
public:
    virtual ~IZoneDiscovery() = default;

    // Rebuilds the zone list from the value bytes of a zone-list reply.
    virtual void fillList(const QByteArray &payload) = 0;
    // 0xFF while there is none.
    virtual uint8_t getCurrentNodeId() const = 0;
    virtual uint8_t getCurrentSubIdx() const = 0;

    // Implementations declare these as Qt signals.
    virtual void currentNodeIdChanged(quint8 nodeId) = 0;
    virtual void currentSubIdxChanged(quint8 subIdx) = 0;
};

Q_DECLARE_INTERFACE(IZoneDiscovery, "IZoneDiscovery")
