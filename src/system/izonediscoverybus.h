#pragma once

#include "bus/conversionenumtype.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QObject;

// What the zone discovery asks of the CANIP path: the zone-list
// subscriptions, the link writes, the zone default-name reads, the converted
// strings and the framework events. Small enough that a test records each.
class IZoneDiscoveryBus
{
public:
    virtual ~IZoneDiscoveryBus() = default;

    virtual void subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                   quint8 qos, quint32 period) = 0;
    virtual void subscribeOnChange(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                   quint8 qos) = 0;
    virtual void unsubscribe(quint8 node, quint16 index, quint8 subIdx, quint8 qos) = 0;
    // The value as four bytes, least significant first; no result comes back.
    virtual void writeZoneLinkedRoomUnit(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint32 value) = 0;
    // A blocking text read of line 0, cut at the first NUL and taken as
    // Latin-1. False, text untouched, when there is no access or it failed.
    virtual bool readText(quint8 node, quint16 index, quint8 subIdx, QString &text) = 0;
    // Connects the converted strings, as (quint8 node, quint16 index,
    // quint8 sub-index, const QString &text), to the receiver's member (a
    // SLOT() signature).
    virtual void connectStringConversions(QObject *receiver, const char *member) = 0;
    // Sends a framework event; member (a SLOT() signature taking a
    // QDBusPendingCallWatcher*) is named for its reply.
    virtual void processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                              const char *member) = 0;
};
