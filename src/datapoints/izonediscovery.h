#pragma once

#include "datapoints/zoneinfo.h"

#include <QByteArray>
#include <QtPlugin>

#include <cstdint>

// What the CANIP conversion manager and the datapoint-properties cache need of
// the zone discovery, which lives above them and is handed in at start-up: the
// zone this unit works on, its changes, the active and linked zones, and the
// zone list from the bus.
class IZoneDiscovery
{
public:
    virtual ~IZoneDiscovery() = default;

    // Rebuilds the zone list from the value bytes of a zone-list reply.
    virtual void fillList(const QByteArray &payload) = 0;
    // 0xFF while there is none.
    virtual uint8_t getCurrentNodeId() const = 0;
    virtual uint8_t getCurrentSubIdx() const = 0;
    // Copies of the first active (linked) central-heating zone, else of the
    // first one; a record of zeros when there is none.
    virtual ZoneInfo getActiveZoneInfo() const = 0;
    virtual ZoneInfo getLinkedZoneInfo() const = 0;

    // Implementations declare these as Qt signals.
    virtual void currentNodeIdChanged(quint8 nodeId) = 0;
    virtual void currentSubIdxChanged(quint8 subIdx) = 0;
    // After either of the two above, with both values.
    virtual void currentZoneChanged(quint8 nodeId, quint8 subIdx) = 0;
};

Q_DECLARE_INTERFACE(IZoneDiscovery, "IZoneDiscovery")
