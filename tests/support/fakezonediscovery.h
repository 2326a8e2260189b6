#pragma once

#include "datapoints/izonediscovery.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The zone discovery as the CANIP conversion manager sees it: records the
// zone lists it is given.
class FakeZoneDiscovery : public QObject, public IZoneDiscovery
{
    Q_OBJECT
    Q_INTERFACES(IZoneDiscovery)
public:
    explicit FakeZoneDiscovery(QObject *parent = nullptr) : QObject(parent) {}

    void fillList(const QByteArray &payload) override { lists.append(payload); }

    QList<QByteArray> lists;
};
