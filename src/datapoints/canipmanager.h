#pragma once

#include "bus/canip2function.h"
#include "bus/conversionenumtype.h"
#include "bus/icanipmanager.h"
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

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

class BusQueryHandler;
class BusQueryZUVV2;
class CANIPMessageHandler;
class CANIP_KvoConversion;
class DataPointData;
class IZoneDiscovery;
class QTimer;

// The process-wide service through which the program asks for CANIP requests
// whose answers it wants as typed values: subscriptions, reads, writes and
// batched get-list reads. It hands every request to the message handler,
// which remembers its conversion; replies come back to canIpMessageHandler,
// which turns the value bytes into the typed value of one of the signals
// below. Every signal names the datapoint that answered (node id, object
// index, sub-index) first.
//
// The manager also follows the zone this unit works on (for the requests that
// take no address), and owns a bus query handler over the sibling bus plug-in
// with the converter factory over that handler.
class CANIPManager : public QObject, public ICANIPManager
{
    Q_OBJECT
public:
    // One pending datapoint of the get-list reads.
    struct GetListItem
    {
        ConversionEnumType conversion = CONVERSION_NONE;
        uint8_t nodeId = 0;
        uint16_t objectIdx = 0;
        uint8_t subIdx = 0;

        bool operator==(const GetListItem &other) const;
        bool operator<(const GetListItem &other) const;
    };
    using GetListItems = std::set<GetListItem>;

    // Most datapoints asked for in one get-list request.
    static constexpr int kMaxGetListItems = 100;
    static constexpr int kGetListTimeoutMs = 180000;

    // Created on first use, without parent.
    static CANIPManager *instance();
    // Deletes the manager, so that the next instance() makes a fresh one.
    static void resetForTesting();
    ~CANIPManager() override;

    BusQueryHandler *getBusQueryHandler() const { return m_busQueryHandler.get(); }
    CANIP_KvoConversion *getKvoConversion() const { return m_kvoConversion.get(); }

    // The zone discovery above, handed in at start-up: the manager takes its
    // current zone, follows its changes and gives it the zone lists. Not
    // owned; it must be a QObject, and is forgotten when it is destroyed.
    void setZoneDiscovery(IZoneDiscovery *zoneDiscovery);

    // 0xFF while not known.
    uint8_t getCurrentNodeId() const { return m_currentNodeId; }
    uint8_t getCurrentSubIdx() const { return m_currentSubIdx; }

    // Subscriptions. The forms without a node use the current zone; those of
    // subscribePeriodic and subscribeOnChange send nothing while the current
    // node is not known. The period's unit is the peer's.
    void subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                           quint32 period);
    void subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos);
    void subscribePeriodic(ConversionEnumType conversion, quint16 index, quint8 subIdx, quint8 qos);
    void subscribePeriodic(ConversionEnumType conversion, quint16 index, quint8 qos);
    void subscribeOnChange(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos);
    void subscribeOnChange(ConversionEnumType conversion, quint16 index, quint8 qos);
    void subscribeMode2(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos);
    void subscribeMode2(ConversionEnumType conversion, quint16 index, quint8 qos);
    void unsubscribe(quint8 node, quint16 index, quint8 subIdx, quint8 qos);
    void unsubscribe(quint16 index, quint8 qos);
    void unsubscribe(quint16 index, quint8 subIdx, quint8 qos);
    void unsubscribeAll();

    // Reads that first ask the datapoint-properties cache: the properties
    // record (converted to the display units) is copied to *properties when
    // given, and the read goes out only when it says the datapoint is
    // available. The value comes later through the conversion's signal; the
    // blocking form routes it before it returns. The short form reads at the
    // current zone.
    void requestValueIfAvailable(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                                 DataPointData *properties);
    void requestValueIfAvailable(ConversionEnumType conversion, quint16 index, quint8 qos, DataPointData *properties);
    static void requestValueIfAvailableBlocking(ConversionEnumType conversion, quint8 node, quint16 index,
                                                quint8 subIdx, quint8 qos, DataPointData *properties);

    // Writes with reply (function 4). The conversion says how the value is
    // encoded; one the operation cannot encode refuses the write.
    void writeDatapoint(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                        const quint32 *value);
    void writeDatapoint(quint16 index, quint8 qos, const quint32 *value);
    void writeZoneLinkedRoomUnit(quint8 node, quint16 index, quint8 subIdx, quint8 qos, const quint32 *value);
    void writeDatapointTime(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                            const KVODate &value);
    void writeDatapointTime(quint16 index, quint8 qos, const KVODate &value);
    void writeDatapointDaySchedule(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                                   const DaySchedule &value);
    void writeDatapointDaySchedule(quint16 index, quint8 qos, const DaySchedule &value);
    void writeDatapointString(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                              const QString &value);
    void writeDatapointString(quint8 node, quint16 index, quint8 subIdx, quint8 qos, const QString &value);
    void writeDatapointByte(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint8 value);

    // Writes without reply (function 3), little-endian.
    void writeTimeOfDay(quint8 node, quint16 index, quint8 subIdx, quint8 qos, const KVODate &value);
    void writeUint8(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint8 value);
    void writeInt16(quint8 node, quint16 index, quint8 subIdx, quint8 qos, qint16 value);
    void writeUint16(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint16 value);
    void writeUint32(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint32 value);

    // Batched reads: the items join the pending ones, which go out at most
    // kMaxGetListItems at a time, the next batch after the previous reply or
    // its time-out. An item is pending until its reply item came.
    void addGetListItems(const GetListItems &items);
    const GetListItems &pendingGetListItems() const { return m_getListItems; }
    // After the last item of a get-list reply.
    void canIpMessageHandlerCompletedGetListItem() override;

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
    void canIPZoneLinkedRoomUnitConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, ZoneLinkedRoomUnit value);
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
                             const QByteArray &payload) override;
    void canIpErrorHandler(quint16 index, quint8 subIdx) override;
    // One item of a get-list reply: converted by its pending item's
    // conversion, or logged; the item is no longer pending.
    void canIpMessageHandlerHandleGetListItem(CanIp2Function function, quint8 nodeId, quint16 index, quint8 subIdx,
                                              const QByteArray &payload) override;
    // The get-list reply did not come in time: ask again.
    void timeGetListRequestExpired();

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
    // The process-wide handler, with this manager as its receiver.
    CANIPMessageHandler *messageHandler();
    void writeBytes(quint8 node, quint16 index, quint8 subIdx, quint8 function, quint8 qos, const QByteArray &value);
    // Logs and answers false when the conversion is not the expected one.
    static bool encodes(ConversionEnumType conversion, std::initializer_list<ConversionEnumType> expected,
                        quint16 index, quint8 subIdx);
    void sendGetListRequests();

    // Declared first, so that it outlives the handler that reads through it.
    std::unique_ptr<BusQueryZUVV2> m_siblingExecution;
    std::unique_ptr<BusQueryHandler> m_busQueryHandler;
    std::unique_ptr<CANIP_KvoConversion> m_kvoConversion;
    // The zone discovery while its object lives.
    IZoneDiscovery *zoneDiscovery() const;

    QPointer<QObject> m_zoneDiscoveryObject;
    IZoneDiscovery *m_zoneDiscovery = nullptr;
    uint8_t m_currentNodeId = 0xFF;
    uint8_t m_currentSubIdx = 0xFF;
    GetListItems m_getListItems;
    QTimer *m_getListTimer = nullptr;
};
