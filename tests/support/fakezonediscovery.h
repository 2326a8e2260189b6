#pragma once

#include "datapoints/izonediscovery.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The zone discovery as the CANIP conversion manager sees it: records the
// zone lists it is given; the test moves the current zone.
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

    // Sets the current zone, signalling each part that changes.
    void setCurrentZone(uint8_t node, uint8_t sub)
    {
        if (node != nodeId) {
            nodeId = node;
            emit currentNodeIdChanged(node);
        }
        if (sub != subIdx) {
            subIdx = sub;
            emit currentSubIdxChanged(sub);
        }
    }

    QList<QByteArray> lists;
    uint8_t nodeId = 0xFF;
    uint8_t subIdx = 0xFF;

signals:
    void currentNodeIdChanged(quint8 nodeId) override;
    void currentSubIdxChanged(quint8 subIdx) override;
};
