#pragma once

#include "bus/canipeventmessage.h"
#include "bus/canipmessage.h"
#include "bus/caniprequest.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

class ICANIPClient;
class ICANIPManager;
class IDatabaseManager;
class QDBusPendingCallWatcher;

// The process-wide hub of the CANIP message path. It builds the requests
// (reads, queries, writes, subscriptions, get-lists), refuses those above its
// quality-of-service level, remembers the ones whose replies it must route
// with the conversion their value needs, and sends everything through its
// client. Replies come back to received(), which matches them to their
// requests and hands their values to the conversion manager.
//
// Replies and refusals go to the conversion manager that registered itself
// (setConversionManager), whoever obtained the handler first.
class CANIPMessageHandler : public QObject
{
    Q_OBJECT
public:
    // Created on first use, without parent; lives until the process ends.
    static CANIPMessageHandler *instance();
    // Deletes the handler, so that the next instance() makes a fresh one.
    static void resetForTesting();
    ~CANIPMessageHandler() override;

    // The transport; the handler owns it. A new CANIPClient to begin with.
    ICANIPClient *client() const { return m_client; }
    void setClient(ICANIPClient *client);
    // Settings store of the update flag; the process-wide one when null.
    void setDatabaseManager(IDatabaseManager *settings);
    // Receiver of routed values, get-list items and refusals. It must be a
    // QObject; it is forgotten when it is destroyed.
    void setConversionManager(ICANIPManager *manager);
    ICANIPManager *conversionManager() const;

    uint8_t qosLevel() const { return m_qosLevel; }
    // In insertion order; at most one per address and kind.
    const std::vector<CANIPRequest> &requests() const { return m_requests; }

    // Requests. Conversions are ConversionEnumType values. A request whose
    // qos level is above the handler's is neither remembered nor sent; all
    // but sendWrite and unsubscribe report that as an error of the address.
    void sendReadRequest(int conversion, uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos,
                         QObject *receiver = nullptr, const char *member = "");
    void sendQueryRequest(int conversion, uint8_t node, uint16_t index, uint8_t subIdx, const QByteArray &payload,
                          uint8_t qos, QObject *receiver = nullptr, const char *member = "");
    // Function 4 (write) or 3 (write without reply, which leaves no entry).
    void sendSetRequest(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t function, uint8_t qos,
                        const std::vector<uint8_t> &value);
    void sendWrite(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t function, uint8_t qos,
                   const QByteArray &value);
    // The two 32-bit values travel only when mode is not 1.
    void sendSubscribeRequest(int conversion, uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos, uint8_t mode,
                              uint16_t updateCount, uint32_t period, uint32_t secondValue, uint8_t trailingByte);
    // One item per address (their function fields are sent as 0); nothing is
    // remembered.
    void sendGetListRequest(const QVector<CANIPGetListItem> &addresses, uint8_t qos);
    // Sent only while a request of any kind matches the address; the request
    // stays.
    void unsubscribe(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos);
    void unsubscribeAll();
    // A read through the client's blocking form, whose reply is routed before
    // this returns.
    void readBlocking(int conversion, uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos);

    // The payload of the CANIP message a finished, successful ProcessCANIP
    // call returned; false (reply untouched) for anything else.
    static bool extractReply(QDBusPendingCallWatcher *watcher, QByteArray &reply);

    // Straight to the client: no qos check, nothing remembered.
    void sendMessage(const CANIPMessage &message);
    void sendMessage(const CANIPMessage &message, QObject *receiver, const char *member);
    void processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver, const char *member);
    void broadcastEvent(const QString &eventName, const QByteArray &payload, QObject *receiver, const char *member);
    void sendMessageBlocking(const CANIPMessage &message, QByteArray &reply);
    void processMessageBlocking(const CANIPMessage &message, QByteArray &reply);
    QByteArray processMessageBlocking(const CANIPMessage &message);
    void processCANIP(const QByteArray &handle, int authentication, const QByteArray &payload, QObject *receiver,
                      const char *member);

signals:
    void CANIPEventReceived(CANIPEventMessage event);

public slots:
    void setQosLevel(uchar level);
    // Parses one received message and routes it.
    void received(QByteArray data);
    // A framework event for this unit; answers an empty array.
    QByteArray ProcessEvent(QString Command, QByteArray Payload);

private:
    CANIPMessageHandler();

    static CANIPMessage request(uint8_t function, uint8_t qos, uint8_t node, uint16_t index, uint8_t subIdx);
    // False, after reporting the address, when qos is above the level.
    bool admit(uint8_t qos, uint16_t index, uint8_t subIdx);
    void addRequest(const CANIPMessage &message, int conversion, uint8_t kind, bool keepMessage);
    void removeRequests(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t kind);
    void write(CANIPMessage message, const QByteArray &value);
    // 1 complete, 2 subscription ran out, 3 subscription goes on, 0 unknown.
    int sendToCanIpManager(int conversion, const CANIPMessage &message);

    std::vector<CANIPRequest> m_requests;
    ICANIPClient *m_client = nullptr;
    uint8_t m_qosLevel = 125;
    IDatabaseManager *m_settings = nullptr;
    QPointer<QObject> m_managerObject;
    ICANIPManager *m_manager = nullptr;
};
