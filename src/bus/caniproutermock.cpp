/*
 * Answers router calls from an in-memory table instead of a bus. Reads and writes are looked up by
 * their request header with the line id cleared. Get-lists walk the requested items and pack the
 * ones found into one reply. One-way deliveries are logged and re-emitted as a signal. The
 * datapoint and get-list helpers go through CANIPRouterRequests, which calls ProcessCANIP on this
 * same object.
 */
#include "bus/caniproutermock.h"

#include "bus/caniprouterrequests.h"
#include "bus/canipheadererror.h"
#include "foundation/logger.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr int kLoggedPayloadBytes = 10;

// Line id, qos and every field after the sub-index are zero. setDatapoint(CANIPGetListHeader) and
// getListReply both use it, so their entries meet.
CANIPHeader tableKey(CanIp2Function function, uint8_t nodeId, uint16_t objectId, uint8_t subIndex)
{
    return CANIPHeader(2, 0, 0, CANIP_MESSAGE_DATAPOINT, function, 0, nodeId, objectId, subIndex, 0, 0, 0, 0, 0, 0);
}

} // namespace

CANIPRouterMock::CANIPRouterMock(QObject *parent)
    : QObject(parent)
{
}

void CANIPRouterMock::setGetListAvailable(bool available)
{
    getListAvailable = available;
}

void CANIPRouterMock::setDatapoint(const CANIPHeader &key, const QByteArray &value)
{
    datapoints.insert(key, value);
}

void CANIPRouterMock::setDatapoint(const CANIPGetListHeader &item, const QByteArray &value)
{
    setDatapoint(tableKey(CanIp2Function(item.function), item.nodeID, item.objectID, item.subIndex), value);
}

bool CANIPRouterMock::IsCANIPAvailable(const QByteArray &payload)
{
    try {
        const CANIPHeader header(payload);
        // A request that does not parse is unavailable. Get-lists follow setGetListAvailable. Any
        // other well-formed request is reported available, even a function ProcessCANIP throws on.
        return header.function == CANIP_FUNCTION_GETLIST ? getListAvailable : true;
    } catch (const CANIPHeaderError &) {
        return false;
    }
}

CANIPResult CANIPRouterMock::ProcessCANIP(const QByteArray &, int, const QByteArray &payload)
{
    CANIPHeader header;
    try {
        header = CANIPHeader(payload);
    } catch (const CANIPHeaderError &error) {
        return CANIPResult::fromError(QStringLiteral("CANIPHeader error"), QString::fromLatin1(error.what()));
    }

    switch (header.function) {
    case CANIP_FUNCTION_READ:
    case CANIP_FUNCTION_WRITE: {
        // A write's bytes are not kept: the table answers, it does not learn.
        CANIPHeader key = header;
        // Clearing the line id lets one entry serve every line. The request's function stays in
        // the key, so a write is answered from its own entry, not the read's.
        key.lineId = 0;
        const QByteArray value = storedValue(key);
        // The reply is the request header with only the function turned into its response,
        // carrying the stored bytes as data.
        key.function = header.function == CANIP_FUNCTION_READ ? CANIP_FUNCTION_READ_RESP : CANIP_FUNCTION_WRITE_RESP;
        return CANIPResult::fromReply(key, value);
    }
    case CANIP_FUNCTION_GETLIST: {
        CANIPHeader reply = header;
        // The reply's nrOfItems is overwritten with the count actually served, which is fewer than
        // requested when items are skipped.
        const QByteArray data = getListReply(header, payload.mid(header.byteSize), &reply.nrOfItems);
        reply.function = CANIP_FUNCTION_GETLIST_RESP;
        return CANIPResult::fromReply(reply, data);
    }
    default:
        throw std::runtime_error("CANIPRouterMock: requested unknown function");
    }
}

QByteArray CANIPRouterMock::storedValue(const CANIPHeader &key) const
{
    const auto it = datapoints.constFind(key);
    if (it != datapoints.constEnd())
        return *it;
    // A missing entry is thrown rather than returned as an error result, so it escapes
    // ProcessCANIPDatapoint to the caller.
    LogStream(LogLevel::Debug) << "Unknown header " << key.toString();
    throw std::runtime_error(QStringLiteral("CANIPRouterMock: requested unknown header datapoint L:%1 N:0x%2, O:0x%3, S:%4")
                                 .arg(uint(key.lineId))
                                 .arg(uint(key.nodeId), 0, 16)
                                 .arg(uint(key.objectId), 0, 16)
                                 .arg(uint(key.subIndex))
                                 .toStdString());
}

QByteArray CANIPRouterMock::getListReply(const CANIPHeader &request, const QByteArray &items, uint8_t *served) const
{
    *served = 0;
    QByteArray reply;
    for (int index = 0; index < request.nrOfItems; ++index) {
        CANIPGetListHeader item;
        try {
            item = CANIPGetListHeader(items.mid(index * CANIPGetListHeader::kRequestSize, CANIPGetListHeader::kRequestSize));
        } catch (const CANIPHeaderError &) {
            continue;
        }
        if (item.function != CANIP_FUNCTION_READ)
            continue;
        const auto it = datapoints.constFind(tableKey(CANIP_FUNCTION_READ, item.nodeID, item.objectID, item.subIndex));
        // The length field has 16 bits: a longer value cannot be told.
        if (it == datapoints.constEnd() || it->size() > std::numeric_limits<uint16_t>::max())
            continue;
        item.function = CANIP_FUNCTION_READ_RESP;
        item.length = uint16_t(it->size());
        // Always the 8-byte form, also without data, since readers step over
        // 8 header bytes plus the length.
        QByteArray header = item.toByteArray();
        header.append(CANIPGetListHeader::kReplySize - header.size(), '\0');
        reply += header;
        reply += *it;
        ++*served;
    }
    return reply;
}

void CANIPRouterMock::DeliverCANIP(const QString &pluginName, const QByteArray &handle, const QByteArray &payload)
{
    // Only the first 10 payload bytes are logged in hex; the signal still carries the whole
    // payload.
    LogStream(LogLevel::Debug) << QStringLiteral("Sending to (%1:0x%2) '0x%3'")
                                      .arg(pluginName, QString::fromLatin1(handle.toHex()),
                                           QString::fromLatin1(payload.left(kLoggedPayloadBytes).toHex()));
    emit OnDeliveredCANIP(pluginName, handle, payload);
}

CANIPResult CANIPRouterMock::ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel,
                                                   uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                                   uint8_t subIndex)
{
    return CANIPRouterRequests::processDatapoint(*this, handle, authentication, qosLevel, lineId, nodeId, objectIndex,
                                                 subIndex);
}

CANIPGetListResult CANIPRouterMock::ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel,
                                                   uint8_t lineId, uint8_t attempts,
                                                   const QVector<CANIPGetListHeader> &items)
{
    // Since the table does not change between passes, a repeated pass returns the same items as
    // the first.
    return CANIPRouterRequests::processGetList(*this, handle, authentication, qosLevel, lineId, attempts, items);
}
