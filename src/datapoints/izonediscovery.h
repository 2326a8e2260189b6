#pragma once

#include <QByteArray>
#include <QtPlugin>

// What the CANIP conversion manager needs of the zone discovery, which lives
// above it and is handed in at start-up.
class IZoneDiscovery
{
public:
    virtual ~IZoneDiscovery() = default;

    // Rebuilds the zone list from the value bytes of a zone-list reply.
    virtual void fillList(const QByteArray &payload) = 0;
};

Q_DECLARE_INTERFACE(IZoneDiscovery, "IZoneDiscovery")
