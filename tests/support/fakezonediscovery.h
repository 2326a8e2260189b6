#pragma once

#include "datapoints/izonediscovery.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The zone discovery as the CANIP conversion manager and the properties cache
// see it: records the zone lists it is given; the test moves the current zone
// and sets the active and linked zone records.
class FakeZoneDiscovery : public QObject, public IZoneDiscovery
{
    Q_OBJECT
    Q_INTERFACES(IZoneDiscovery)
public:
    explicit FakeZoneDiscovery(QObject *parent = nullptr)
        : QObject(parent)
    {}

    void fillList(const QByteArray &payload) override { lists.append(payload); }
    uint8_t getCurrentNodeId() const override { return nodeId; }
    uint8_t getCurrentSubIdx() const override { return subIdx; }
    ZoneInfo getActiveZoneInfo() const override { return activeZone; }
    ZoneInfo getLinkedZoneInfo() const override { return linkedZone; }

    // Sets the current zone, signalling each part that changes, then the
    // zone as a whole when either did.
    void setCurrentZone(uint8_t node, uint8_t sub)
    {
        const bool changed = node != nodeId || sub != subIdx;
        if (node != nodeId) {
            nodeId = node;
            emit currentNodeIdChanged(node);
        }
        if (sub != subIdx) {
            subIdx = sub;
            emit currentSubIdxChanged(sub);
        }
        if (changed)
            emit currentZoneChanged(node, sub);
    }

    // Makes (node, sub) the current zone and the active zone, of the given
    // zone type.
    void activate(uint8_t node, uint8_t sub, uint8_t zoneType = 0)
    {
        activeZone.nodeId = node;
        activeZone.subIndex = sub;
        activeZone.zoneFunction = zoneType;
        activeZone.active = true;
        setCurrentZone(node, sub);
    }

    QList<QByteArray> lists;
    uint8_t nodeId = 0xFF;
    uint8_t subIdx = 0xFF;
    ZoneInfo activeZone;
    ZoneInfo linkedZone;

signals:
    void currentNodeIdChanged(quint8 nodeId) override;
    void currentSubIdxChanged(quint8 subIdx) override;
    void currentZoneChanged(quint8 nodeId, quint8 subIdx) override;
};
