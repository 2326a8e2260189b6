#pragma once

#include "system/izonediscoverybus.h"

// The zone discovery's CANIP path: the process-wide conversion manager for
// subscriptions, writes, reads and converted strings, and the process-wide
// message handler for framework events.
class CANIPZoneDiscoveryBus : public IZoneDiscoveryBus
{
public:
    void subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                           quint32 period) override;
    void subscribeOnChange(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                           quint8 qos) override;
    void unsubscribe(quint8 node, quint16 index, quint8 subIdx, quint8 qos) override;
    void writeZoneLinkedRoomUnit(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint32 value) override;
    bool readText(quint8 node, quint16 index, quint8 subIdx, QString &text) override;
    void connectStringConversions(QObject *receiver, const char *member) override;
    void processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                      const char *member) override;
};
