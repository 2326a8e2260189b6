#pragma once

#include "bus/conversionenumtype.h"
#include "datapoints/dayschedule.h"
#include "datapoints/kvocustomerrorparam.h"
#include "datapoints/kvoerrorparam.h"
#include "datapoints/notificationentry.h"
#include "datapoints/producermanagerstatusbitfield.h"
#include "datapoints/zonelinkedroomunit.h"
#include "foundation/kvodate.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class BusQueryHandler;
class CANIP_KvoConversion;
class IZoneDiscovery;

// The process-wide service through which the program asks for CANIP requests
// whose answers it wants as typed values. Replies come back to
// canIpMessageHandler with the conversion of their request, which turns the
// value bytes into the typed value of one of the signals below. Every signal
// names the datapoint that answered (node id, object index, sub-index) first.
//
// The manager also keeps the zone this unit works on, and owns a bus query
// handler with the converter factory over it.
class CANIPManager : public QObject
{
    Q_OBJECT
public:
    // Created on first use, without parent.
    static CANIPManager *instance();
    // Deletes the manager, so that the next instance() makes a fresh one.
    static void resetForTesting();
    ~CANIPManager() override;

    BusQueryHandler *getBusQueryHandler() const { return m_busQueryHandler.get(); }
    CANIP_KvoConversion *getKvoConversion() const { return m_kvoConversion.get(); }

    // The zone discovery above, handed in at start-up; zone-list replies go
    // to it. Not owned; it must be a QObject, and is forgotten when it is
    // destroyed.
    void setZoneDiscovery(IZoneDiscovery *zoneDiscovery);

    // 0xFF while not known.
    uint8_t getCurrentNodeId() const { return m_currentNodeId; }
    uint8_t getCurrentSubIdx() const { return m_currentSubIdx; }

signals:
    void canIPTimeConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const KVODate &value);
    void canIpError(quint16 index, quint8 subIdx);
    void canIPUserConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, double value);
    void canIPIntConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, int value);
    void canIPZoneDiscoveryReady();
    void canIPNoConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, quint8 value);
    // Declared for listeners; nothing emits it.
    void canIPNoConversionVectorReady(quint8 nodeId, quint16 index, quint8 subIdx, const std::vector<quint8> &value);
    void canIPDayConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const DaySchedule &value);
    void canIPDirectConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, unsigned int value);
    void canIPKvoErrorParamConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const KvoErrorParam &value);
    void canIPKvoCustomErrorParamConversionReady(quint8 nodeId, quint16 index, quint8 subIdx,
                                                 const KvoCustomErrorParam &value);
    void canIPKvoNotificationsArrayReady(quint8 nodeId, quint16 index, quint8 subIdx, const notificationList &value);
    void canIPByteArrayConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &value);
    void canIPZoneLinkedRoomUnitConversionReady(quint8 nodeId, quint16 index, quint8 subIdx,
                                                ZoneLinkedRoomUnit value);
    void canIPStringConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const QString &value);
    void canIPProducerManagerStatusConversionReady(quint8 nodeId, quint16 index, quint8 subIdx,
                                                   const producerManagerStatusBitfield &value);

public slots:
    // The zone this unit works on; the converter factory follows it.
    void setCurrentNodeId(quint8 nodeId);
    void setCurrentSubIdx(quint8 subIdx);

    // Converts the value bytes of a reply by its conversion and emits the
    // matching signal, synchronously; an unknown conversion is logged.
    void canIpMessageHandler(ConversionEnumType conversion, quint8 nodeId, quint16 index, quint8 subIdx,
                             const QByteArray &payload);
    void canIpErrorHandler(quint16 index, quint8 subIdx);

    void canIPZoneDiscovery(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPTimeConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPDirectConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPNoConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPNoConversionVector(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPUserConversionDouble(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPUserConversionInt(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPDayConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPKvoErrorParamConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPKvoCustomErrorParamConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPKvoNotificationsConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPByteArrayConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPZoneLinkedRoomUnitConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPStringConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);
    void canIPProducerManagerStatusBitfieldConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                      const QByteArray &payload);

private:
    CANIPManager();

    // The dictionary's reading of the value as a double.
    static double convertToUserType(quint16 index, quint8 subIdx, const QByteArray &payload);

    std::unique_ptr<BusQueryHandler> m_busQueryHandler;
    std::unique_ptr<CANIP_KvoConversion> m_kvoConversion;
    // The zone discovery while its object lives.
    IZoneDiscovery *zoneDiscovery() const;

    QPointer<QObject> m_zoneDiscoveryObject;
    IZoneDiscovery *m_zoneDiscovery = nullptr;
    uint8_t m_currentNodeId = 0xFF;
    uint8_t m_currentSubIdx = 0xFF;
};
