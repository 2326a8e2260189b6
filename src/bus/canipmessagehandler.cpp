/*
 * Keeps a single handler that sends CANIP requests through a client and routes the replies to the
 * conversion manager. Each read, query, write or subscribe first passes a qos check against the
 * handler's level. It is then recorded as a pending request, keyed by node, object, sub-index and
 * kind, before the client sends it. In received, get-list replies go to the manager item by item.
 * Other replies are matched to a pending request by kind and address, and their value is
 * forwarded; the outcome decides whether the request is dropped, resent or kept. Bus events either
 * set a database flag or are re-emitted as a signal.
 */
#include "bus/canipmessagehandler.h"

#include "bus/canip2function.h"
#include "bus/canipclient.h"
#include "bus/icanipmanager.h"
#include "foundation/databasemanager.h"
#include "foundation/logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDataStream>

#include <algorithm>
#include <memory>

namespace {

// An entry recorded for node 255 matches replies from any node.
constexpr uint8_t kAnyNode = 255;
// A lookup naming node 254 matches entries recorded for every node.
constexpr uint8_t kEveryEntryNode = 254;
// The one event that is handled locally instead of being re-emitted.
const char kUpdateSuccessEvent[] = "UPDATEMANAGER.BROADCAST.UPDATESUCCESSFULL";

// What sendToCanIpManager reports to received: Complete drops the pending request, RanOut resends
// the stored subscription, GoesOn keeps waiting and Unknown is logged.
enum Result { Unknown = 0, Complete = 1, RanOut = 2, GoesOn = 3 };

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<CANIPMessageHandler> &registry()
{
    // Created lazily by instance(); the handler has no QObject parent and is owned only by this
    // pointer.
    static std::unique_ptr<CANIPMessageHandler> handler;
    return handler;
}

CANIPMessage parsed(const QByteArray &data)
{
    // Missing bytes read as zeros, so a short or empty array gives a message of mostly zero fields
    // rather than an error.
    QDataStream stream(data);
    stream.setByteOrder(QDataStream::BigEndian);
    CANIPMessage message;
    stream >> message;
    return message;
}

// The request kind a received function answers; 0 answers none.
uint8_t kindOf(uint8_t function)
{
    // Groups reply functions by the kind of request they answer; any other function gives 0.
    switch (function) {
    case CANIP_FUNCTION_WRITE_RESP:
    case 6:
        return CANIPRequest::Write;
    case CANIP_FUNCTION_READ_RESP:
    case CANIP_FUNCTION_READ_ERROR:
        return CANIPRequest::Read;
    case CANIP_FUNCTION_SUBSCRIBE_RESP:
    case 12:
    case CANIP_FUNCTION_UPDATE:
        return CANIPRequest::Subscription;
    default:
        return 0;
    }
}

// Object and sub-index must be equal. The node matches when it is equal, when the entry was
// recorded for node 255, or when the lookup uses 254. For example, an entry for node 255, object
// 0x2000, sub 1 matches a reply from node 7 for 0x2000/1.
bool matches(const CANIPRequest &entry, uint8_t node, uint16_t index, uint8_t subIdx)
{
    return (node == kEveryEntryNode || entry.node == kAnyNode || entry.node == node) && entry.objectIdx == index &&
           entry.subIdx == subIdx;
}

} // namespace

// After resetForTesting, the next call builds a fresh handler with a new default client.
CANIPMessageHandler *CANIPMessageHandler::instance()
{
    std::unique_ptr<CANIPMessageHandler> &handler = registry();
    if (!handler)
        handler.reset(new CANIPMessageHandler());
    return handler.get();
}

void CANIPMessageHandler::resetForTesting()
{
    registry().reset();
}

// The default client is a child of the handler, so the QObject tree deletes it along with the
// handler.
CANIPMessageHandler::CANIPMessageHandler()
    : QObject(nullptr)
    , m_client(new CANIPClient(this))
{}

CANIPMessageHandler::~CANIPMessageHandler() = default;

void CANIPMessageHandler::setClient(ICANIPClient *client)
{
    // A null client or the current one changes nothing. Otherwise the old client is deleted and
    // the new one becomes a child of the handler, so the caller must not delete it.
    if (!client || client == m_client)
        return;
    delete m_client;
    m_client = client;
    m_client->setParent(this);
}

void CANIPMessageHandler::setDatabaseManager(IDatabaseManager *settings)
{
    // Not owned; while it is unset, ProcessEvent falls back to the DatabaseManager singleton.
    m_settings = settings;
}

void CANIPMessageHandler::setConversionManager(ICANIPManager *manager)
{
    // The manager is kept only if it is also a QObject; conversionManager checks that pointer
    // before handing the manager out.
    m_managerObject = dynamic_cast<QObject *>(manager);
    m_manager = m_managerObject ? manager : nullptr;
}

ICANIPManager *CANIPMessageHandler::conversionManager() const
{
    return m_managerObject ? m_manager : nullptr;
}

CANIPMessage CANIPMessageHandler::request(uint8_t function, uint8_t qos, uint8_t node, uint16_t index, uint8_t subIdx)
{
    CANIPMessage message(2, 0);
    message.setLineNr(0).setPurpose(0);
    message.setFunctionId(function).setQosLevel(qos).setNodeIdx(node).setObjectIdx(index).setSubIdx(subIdx);
    return message;
}

bool CANIPMessageHandler::admit(uint8_t qos, uint16_t index, uint8_t subIdx)
{
    // A qos above the handler's level is refused, and the manager, if set, receives the object and
    // sub-index through its error handler. At level 1, for example, qos 0 and 1 pass and qos 2 is
    // refused.
    if (qos <= m_qosLevel)
        return true;
    if (ICANIPManager *manager = conversionManager())
        manager->canIpErrorHandler(index, subIdx);
    return false;
}

void CANIPMessageHandler::addRequest(const CANIPMessage &message, int conversion, uint8_t kind, bool keepMessage)
{
    // An earlier entry for the same address and kind is dropped first, so each address and kind
    // has at most one pending entry.
    removeRequests(message.getNodeIdx(), message.getObjectIdx(), message.getSubIdx(), kind);
    CANIPRequest entry;
    entry.node = message.getNodeIdx();
    entry.objectIdx = message.getObjectIdx();
    entry.subIdx = message.getSubIdx();
    // Only subscriptions keep their message, because received resends it when an update reports
    // that none remain.
    if (keepMessage)
        entry.message = message;
    entry.conversion = conversion;
    entry.kind = kind;
    m_requests.push_back(entry);
}

void CANIPMessageHandler::removeRequests(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t kind)
{
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [&](const CANIPRequest &entry) {
                                        return entry.node == node && entry.objectIdx == index &&
                                               entry.subIdx == subIdx && entry.kind == kind;
                                    }),
                     m_requests.end());
}

void CANIPMessageHandler::sendReadRequest(int conversion, uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos,
                                          QObject *receiver, const char *member)
{
    if (!admit(qos, index, subIdx))
        return;
    const CANIPMessage message = request(CANIP_FUNCTION_READ, qos, node, index, subIdx);
    // The entry has to exist before the reply arrives, since received ignores replies that match
    // no entry.
    addRequest(message, conversion, CANIPRequest::Read, false);
    m_client->sendMessage(message, receiver, member);
}

void CANIPMessageHandler::sendQueryRequest(int conversion, uint8_t node, uint16_t index, uint8_t subIdx,
                                           const QByteArray &payload, uint8_t qos, QObject *receiver,
                                           const char *member)
{
    if (!admit(qos, index, subIdx))
        return;
    CANIPMessage message = request(CANIP_FUNCTION_READ_WITH_ARGUMENTS, qos, node, index, subIdx);
    // The arguments travel as the payload right after the address.
    message.setPayload(payload);
    addRequest(message, conversion, CANIPRequest::Read, false);
    m_client->sendMessage(message, receiver, member);
}

void CANIPMessageHandler::write(CANIPMessage message, const QByteArray &value)
{
    // The message is taken by value, so setting the payload leaves the caller's copy unchanged.
    message.setPayload(value);
    addRequest(message, 0, CANIPRequest::Write, false);
    // No reply comes to a write without response, so nothing waits for one.
    if (message.getFunctionId() == CANIP_FUNCTION_WRITE_NO_RESP)
        removeRequests(message.getNodeIdx(), message.getObjectIdx(), message.getSubIdx(), CANIPRequest::Write);
    m_client->sendMessage(message);
}

void CANIPMessageHandler::sendSetRequest(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t function, uint8_t qos,
                                         const std::vector<uint8_t> &value)
{
    if (!admit(qos, index, subIdx))
        return;
    // The byte vector is copied into a QByteArray of the same length.
    write(request(function, qos, node, index, subIdx),
          QByteArray(reinterpret_cast<const char *>(value.data()), int(value.size())));
}

void CANIPMessageHandler::sendWrite(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t function, uint8_t qos,
                                    const QByteArray &value)
{
    // Unlike the other senders, a refused qos here is silent: the manager's error handler is not
    // called.
    if (qos > m_qosLevel)
        return;
    write(request(function, qos, node, index, subIdx), value);
}

void CANIPMessageHandler::sendSubscribeRequest(int conversion, uint8_t node, uint16_t index, uint8_t subIdx,
                                               uint8_t qos, uint8_t mode, uint16_t updateCount, uint32_t period,
                                               uint32_t secondValue, uint8_t trailingByte)
{
    if (!admit(qos, index, subIdx))
        return;
    CANIPMessage message = request(CANIP_FUNCTION_SUBSCRIBE, qos, node, index, subIdx);
    // The mode goes out as one byte, then the update count high byte first, and mode 1 omits
    // period and secondValue. Mode 1 with count 10 and trailing byte 0 gives 01 00 0A 00; any
    // other mode adds 8 more bytes.
    message.append(mode).append(updateCount);
    if (mode != 1)
        message.append(period).append(secondValue);
    message.append(trailingByte);
    addRequest(message, conversion, CANIPRequest::Subscription, true);
    m_client->sendMessage(message);
}

void CANIPMessageHandler::sendGetListRequest(const QVector<CANIPGetListItem> &addresses, uint8_t qos)
{
    // A get-list has no single address, so a refusal reports object 0 and sub-index 0.
    if (!admit(qos, 0, 0))
        return;
    CANIPMessage message = request(CANIP_FUNCTION_GETLIST, qos, 0, 0, 0);
    for (const CANIPGetListItem &address : addresses)
        message.addGetListItem({0, address.nodeIdx, address.objectIdx, address.subIdx});
    m_client->sendMessage(message);
}

void CANIPMessageHandler::unsubscribe(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos)
{
    CANIPMessage message = request(CANIP_FUNCTION_UNSUBSCRIBE, qos, node, index, subIdx);
    // The payload is one zero byte. The message is sent only when some pending entry of any kind
    // matches the address, and matching entries stay in the list.
    message.append(uint8_t(0));
    const bool known = std::any_of(m_requests.begin(), m_requests.end(),
                                   [&](const CANIPRequest &entry) { return matches(entry, node, index, subIdx); });
    if (known)
        m_client->sendMessage(message);
}

void CANIPMessageHandler::unsubscribeAll()
{
    // Loops over a copy, so changes to the list while messages are sent do not disturb the loop.
    // Each entry sends its own unsubscribe with qos 0, so an address held by two kinds is
    // unsubscribed twice.
    const std::vector<CANIPRequest> entries = m_requests;
    for (const CANIPRequest &entry : entries)
        unsubscribe(entry.node, entry.objectIdx, entry.subIdx, 0);
}

void CANIPMessageHandler::readBlocking(int conversion, uint8_t node, uint16_t index, uint8_t subIdx, uint8_t qos)
{
    if (!admit(qos, index, subIdx))
        return;
    // The reply goes through received just like an asynchronous one, so the same matching and
    // manager callback apply.
    const CANIPMessage message = request(CANIP_FUNCTION_READ, qos, node, index, subIdx);
    addRequest(message, conversion, CANIPRequest::Read, false);
    QByteArray reply;
    m_client->sendMessageBlocking(message, reply);
    received(reply);
}

bool CANIPMessageHandler::extractReply(QDBusPendingCallWatcher *watcher, QByteArray &reply)
{
    // Fails on a missing, unfinished or failed call. On success only the payload of the parsed
    // message is returned; its header is dropped.
    if (!watcher || !watcher->isFinished() || watcher->isError())
        return false;
    // The result is one byte array: a serialised CANIP message.
    const QDBusMessage result = watcher->reply();
    if (result.type() != QDBusMessage::ReplyMessage || result.arguments().size() != 1 ||
        result.arguments().at(0).userType() != QMetaType::QByteArray)
        return false;
    reply = parsed(result.arguments().at(0).toByteArray()).getPayload();
    return true;
}

void CANIPMessageHandler::received(QByteArray data)
{
    const CANIPMessage message = parsed(data);
    // Get-list replies bypass the pending list: each item goes to the manager, followed by one
    // completion call. Without a manager the reply is dropped.
    if (message.getFunctionId() == CANIP_FUNCTION_GETLIST_RESP) {
        ICANIPManager *manager = conversionManager();
        if (!manager)
            return;
        for (const CANIPGetListResponseItem &item : message.getGetListResponseItems())
            manager->canIpMessageHandlerHandleGetListItem(CanIp2Function(item.function), item.nodeIdx, item.objectIdx,
                                                          item.subIdx, item.data);
        manager->canIpMessageHandlerCompletedGetListItem();
        return;
    }

    // The first entry of the answering kind with a matching address is used.
    const uint8_t kind = kindOf(message.getFunctionId());
    const auto found = std::find_if(m_requests.begin(), m_requests.end(), [&](const CANIPRequest &entry) {
        return entry.kind == kind && matches(entry, message.getNodeIdx(), message.getObjectIdx(), message.getSubIdx());
    });
    if (found == m_requests.end())
        return;
    // Listeners of the converted value may send requests of their own, which
    // changes the list.
    const CANIPRequest entry = *found;

    switch (sendToCanIpManager(entry.conversion, message)) {
    case Complete:
        // Complete removes every entry for this address and kind.
        removeRequests(entry.node, entry.objectIdx, entry.subIdx, entry.kind);
        break;
    case RanOut:
        // RanOut arises only from an update, which answers a subscription entry that kept its
        // message. The same subscribe request is sent again and the entry stays.
        m_client->sendMessage(entry.message);
        break;
    // GoesOn leaves the entry in place for further updates.
    case GoesOn:
        break;
    default:
        // Unknown comes from function 6 or from any function without a case; it is logged and the
        // entry is kept.
        LOGF(LogLevel::Error, "---ONBEKENDE RETURN TYPE");
        break;
    }
}

int CANIPMessageHandler::sendToCanIpManager(int conversion, const CANIPMessage &message)
{
    const QByteArray &payload = message.getPayload();
    int result = Unknown;
    QByteArray value;
    bool hasValue = false;
    switch (message.getFunctionId()) {
    // A read reply forwards its whole payload as the value.
    case CANIP_FUNCTION_READ_RESP:
        result = Complete;
        value = payload;
        hasValue = true;
        break;
    case CANIP_FUNCTION_WRITE_RESP:
    // These end the request without forwarding a value.
    case CANIP_FUNCTION_UNSUBSCRIBE_RESP:
        result = Complete;
        break;
    case 6:
        break;
    case CANIP_FUNCTION_SUBSCRIBE_RESP:
    case CANIP_FUNCTION_UPDATE:
        // An update that reports no more to come has run out.
        result =
            message.getFunctionId() == CANIP_FUNCTION_UPDATE && message.getRemainingUpdates() == 0 ? RanOut : GoesOn;
        // Update counts and mode come before the value.
        if (payload.size() >= 4) {
            // The value starts at byte 3. A payload of three bytes or fewer ends or continues the
            // subscription but forwards no value.
            value = payload.mid(3);
            hasValue = true;
        }
        break;
    default:
        // The object's high and low bytes print as separate unpadded hex, so object 0x0102 logs as
        // 0x12.
        LOGF(LogLevel::Error, "--- Unknown node: [%d] Idx: [0x%x%x], subIdx: [%d] functionId: [%d]",
             message.getNodeIdx(), message.getObjectIdxHigh(), message.getObjectIdxLow(), message.getSubIdx(),
             message.getFunctionId());
        break;
    }

    ICANIPManager *manager = conversionManager();
    // A conversion below 1, such as the 0 that writes record, forwards nothing.
    if (hasValue && conversion >= 1 && manager)
        manager->canIpMessageHandler(ConversionEnumType(conversion), message.getNodeIdx(), message.getObjectIdx(),
                                     message.getSubIdx(), value);
    return result;
}

QByteArray CANIPMessageHandler::ProcessEvent(QString Command, QByteArray Payload)
{
    // The update-success event stores the text "true" under DbEntry::UpdateSuccess and is not
    // re-emitted. Any other command is emitted with its payload, and the reply is always empty.
    if (Command == QLatin1String(kUpdateSuccessEvent)) {
        IDatabaseManager &settings = m_settings ? *m_settings : DatabaseManager::instance();
        settings.setValue(DbEntry::UpdateSuccess, QStringLiteral("true"));
    } else {
        emit CANIPEventReceived(CANIPEventMessage{Command, Payload});
    }
    return QByteArray();
}

void CANIPMessageHandler::setQosLevel(uchar level)
{
    // Applies to requests made from now on; entries already pending are not affected.
    m_qosLevel = level;
}

void CANIPMessageHandler::sendMessage(const CANIPMessage &message)
{
    // These wrappers go straight to the client, with no qos check and no pending entry recorded.
    m_client->sendMessage(message);
}

void CANIPMessageHandler::sendMessage(const CANIPMessage &message, QObject *receiver, const char *member)
{
    m_client->sendMessage(message, receiver, member);
}

void CANIPMessageHandler::processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                                       const char *member)
{
    m_client->processEvent(eventName, payload, receiver, member);
}

void CANIPMessageHandler::broadcastEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                                         const char *member)
{
    m_client->broadcastEvent(eventName, payload, receiver, member);
}

void CANIPMessageHandler::sendMessageBlocking(const CANIPMessage &message, QByteArray &reply)
{
    m_client->sendMessageBlocking(message, reply);
}

void CANIPMessageHandler::processMessageBlocking(const CANIPMessage &message, QByteArray &reply)
{
    m_client->processMessageBlocking(message, reply);
}

// Convenience form that returns the reply by value; it is empty if the client sets nothing.
QByteArray CANIPMessageHandler::processMessageBlocking(const CANIPMessage &message)
{
    QByteArray reply;
    processMessageBlocking(message, reply);
    return reply;
}

void CANIPMessageHandler::processCANIP(const QByteArray &handle, int authentication, const QByteArray &payload,
                                       QObject *receiver, const char *member)
{
    // Handle, authentication and payload are passed to the client unchanged.
    m_client->processCANIP(handle, authentication, payload, receiver, member);
}
