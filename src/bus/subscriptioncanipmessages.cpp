/*
 * Builds the SUBSCRIBE and UNSUBSCRIBE messages as QDataStream bytes: a CANIPMessage header for
 * the datapoint followed by mode-specific parameters. It also parses the byte arrays that come
 * back. takeReply pulls the CANIP bytes out of a finished D-Bus reply, and readUpdate reads an
 * UPDATE's remaining count and its value. prepare runs on every stream before writing or reading,
 * so that both directions agree on byte order and version.
 */
#include "bus/subscriptioncanipmessages.h"

#include "bus/canip2function.h"
#include "bus/canipmessage.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDataStream>

#include <cstdlib>

namespace {

constexpr uint8_t ModeOnChange = 0x01;
constexpr uint8_t ModePeriodic = 0x00;
constexpr uint32_t PeriodicSecondValue = 100;
constexpr int StreamVersion = QDataStream::Qt_4_6; // version 12

void prepare(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setVersion(StreamVersion);
}

// The message up to its address, written into the stream; the caller writes
// the parameters after it.
void writeHeader(QDataStream &stream, uint8_t function, uint8_t node, uint16_t index, uint8_t subIdx)
{
    CANIPMessage message;
    message.setFunctionId(function)
        .setQosLevel(SubscriptionCANIPMessages::Qos)
        .setNodeIdx(node)
        .setObjectIdx(index)
        .setSubIdx(subIdx);
    stream << message;
}

} // namespace

QByteArray SubscriptionCANIPMessages::makeHandle(const void *owner)
{
    QByteArray handle;
    QDataStream stream(&handle, QIODevice::WriteOnly);
    // The address is cut to its low 32 bits, giving 4 bytes. The loop then adds 12 bytes, each the
    // low byte of a rand() value, to reach 16.
    stream << qint32(quint32(reinterpret_cast<quintptr>(owner)));
    // Tells apart executioners that once lived at the same address.
    while (handle.size() < 16)
        stream << quint8(std::rand());
    return handle;
}

QByteArray SubscriptionCANIPMessages::onChangeSubscribe(uint8_t node, uint16_t index, uint8_t subIdx)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    writeHeader(stream, CANIP_FUNCTION_SUBSCRIBE, node, index, subIdx);
    stream << ModeOnChange << UpdateCount << quint8(0x01);
    return bytes;
}

QByteArray SubscriptionCANIPMessages::periodicSubscribe(uint8_t node, uint16_t index, uint8_t subIdx, uint32_t period)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    writeHeader(stream, CANIP_FUNCTION_SUBSCRIBE, node, index, subIdx);
    stream << ModePeriodic << UpdateCount << period << PeriodicSecondValue << quint8(0x00);
    return bytes;
}

QByteArray SubscriptionCANIPMessages::unsubscribe(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t mode)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    writeHeader(stream, CANIP_FUNCTION_UNSUBSCRIBE, node, index, subIdx);
    stream << mode;
    return bytes;
}

CANIPMessage SubscriptionCANIPMessages::parse(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    prepare(stream);
    CANIPMessage message;
    stream >> message;
    return message;
}

bool SubscriptionCANIPMessages::takeReply(QDBusPendingCallWatcher *watcher, CANIPMessage &message)
{
    if (!watcher)
        return false;
    // The reply is read only once the call has finished without error; otherwise the bytes stay
    // empty.
    const bool succeeded = watcher->isFinished() && !watcher->isError();
    QByteArray bytes;
    if (succeeded) {
        const QVariant argument = watcher->reply().arguments().value(0);
        // The first argument can arrive as a QDBusArgument still to be demarshalled or as a plain
        // byte array. Both paths give the same bytes.
        if (argument.userType() == qMetaTypeId<QDBusArgument>())
            bytes = qdbus_cast<QByteArray>(argument.value<QDBusArgument>());
        else
            bytes = argument.toByteArray();
    }
    // The watcher is released on every path after the null check, so callers must not use it after
    // this call.
    watcher->deleteLater();
    if (!succeeded)
        return false;
    message = parse(bytes);
    return true;
}

bool SubscriptionCANIPMessages::readUpdate(const QByteArray &bytes, QByteArray &value, bool &renew)
{
    const CANIPMessage message = parse(bytes);
    const QByteArray &payload = message.getPayload();
    if (message.getFunctionId() != CANIP_FUNCTION_UPDATE || payload.size() < 3)
        return false;
    // Payload bytes 0 and 1 hold the remaining update count, big-endian. For 0x00 0x04 it is 4,
    // which reaches RenewAtRemaining and asks for renewal, while 0x00 0x05 would not. Byte 2 is
    // skipped and the value starts at byte 3.
    const uint16_t remaining = uint16_t(uint8_t(payload.at(0)) << 8 | uint8_t(payload.at(1)));
    renew = remaining <= RenewAtRemaining;
    value = payload.mid(3);
    return true;
}
