/*
 * Keeps each CANIP request and event as data instead of sending it; blocking sends are kept as the
 * message's QDataStream bytes, which parsed() reads back.
 */
#include "fakecanipclient.h"

#include "bus/canipmessage.h"

#include <QDataStream>

#include <utility>

namespace {

QByteArray serialised(const CANIPMessage &message)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << message;
    return bytes;
}

} // namespace

void FakeCANIPClient::processCANIP(const QByteArray &handle, int authentication, const QByteArray &payload,
                                   QObject *receiver, const char *member)
{
    calls.append({handle, authentication, payload, receiver, QByteArray(member)});
}

void FakeCANIPClient::processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                                   const char *member)
{
    events.append({eventName, payload, receiver, QByteArray(member)});
}

void FakeCANIPClient::sendMessageBlocking(const CANIPMessage &message, QByteArray &reply)
{
    blockingSent.append(serialised(message));
    // A null blockingReply leaves the caller's reply as it was, while an empty but non-null one
    // overwrites it.
    if (!blockingReply.isNull())
        reply = blockingReply;
}

void FakeCANIPClient::processMessageBlocking(const CANIPMessage &message, QByteArray &reply)
{
    // Both blocking forms end up in blockingSent and share blockingReply.
    sendMessageBlocking(message, reply);
}

QList<QByteArray> FakeCANIPClient::takeSent()
{
    QList<QByteArray> sent;
    // std::exchange empties calls before the loop; only the payloads are returned, and events and
    // blockingSent are untouched.
    for (const Call &call : std::exchange(calls, {}))
        sent.append(call.payload);
    return sent;
}
