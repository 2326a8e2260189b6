// A message the CANIP message path receives, routed by the process-wide
// message handler to the requests it remembers, and the payload it takes from
// a finished call's reply. Input: a count byte (low 3 bits) of requests made
// first, 5 bytes each (bits 0-1 of the first the kind: read, subscription or
// write; the rest the conversion; then node, index high, index low,
// sub-index); the rest is the received message. Receiving never adds a
// request; a reply reaches the conversion manager with its own address, at
// most once, and a get-list reply hands over each of its items, then ends.

#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "bus/icanipclient.h"
#include "bus/icanipmanager.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"
#include "fuzzprocess.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDataStream>

namespace {

// Counts what would leave the process.
class CountingClient : public ICANIPClient
{
public:
    void sendMessage(const CANIPMessage &) override { ++sent; }
    void sendMessage(const CANIPMessage &, QObject *, const char *) override { ++sent; }
    void processEvent(const QString &, const QByteArray &, QObject *, const char *) override {}
    void broadcastEvent(const QString &, const QByteArray &, QObject *, const char *) override {}
    void sendMessageBlocking(const CANIPMessage &, QByteArray &) override { ++sent; }
    void processMessageBlocking(const CANIPMessage &, QByteArray &) override { ++sent; }
    void processCANIP(const QByteArray &, int, const QByteArray &, QObject *, const char *) override { ++sent; }

    int sent = 0;
};

struct Routed
{
    quint8 node;
    quint16 index;
    quint8 subIdx;
};

class RecordingManager : public QObject, public ICANIPManager
{
public:
    void canIpMessageHandler(ConversionEnumType, quint8 node, quint16 index, quint8 subIdx,
                             const QByteArray &) override
    {
        values.append({node, index, subIdx});
    }
    void canIpMessageHandlerHandleGetListItem(CanIp2Function, quint8, quint16, quint8, const QByteArray &) override
    {
        ++items;
    }
    void canIpMessageHandlerCompletedGetListItem() override { ++completed; }
    void canIpErrorHandler(quint16, quint8) override {}

    QList<Routed> values;
    int items = 0;
    int completed = 0;
};

CANIPMessage parsed(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    CANIPMessage message;
    stream >> message;
    return message;
}

// The payload the handler takes from a finished call that returned the bytes.
void checkReplyOfACall(const QByteArray &bytes)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("nl.kvo.Fuzz"), QStringLiteral("/"),
                                                             QStringLiteral("nl.kvo.Fuzz"), QStringLiteral("Call"));
    QDBusPendingCallWatcher watcher(QDBusPendingCall::fromCompletedCall(call.createReply(QVariant(bytes))));
    QByteArray reply("unset");
    FUZZ_CHECK(CANIPMessageHandler::extractReply(&watcher, reply));
    FUZZ_CHECK(reply == parsed(bytes).getPayload());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietFuzzProcess();
    FuzzReader input(data, size);
    CANIPMessageHandler::resetForTesting();
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    auto *client = new CountingClient;
    handler->setClient(client);
    RecordingManager manager;
    handler->setConversionManager(&manager);

    const int requests = input.byte() & 7;
    for (int i = 0; i < requests; ++i) {
        const uint8_t kind = input.byte();
        const uint8_t node = input.byte();
        const uint8_t high = input.byte();
        const uint16_t index = uint16_t(high << 8 | input.byte());
        const uint8_t subIdx = input.byte();
        const int conversion = (kind >> 2) % 18;
        if ((kind & 3) == 0)
            handler->sendReadRequest(conversion, node, index, subIdx, 0);
        else if ((kind & 3) == 1)
            handler->sendSubscribeRequest(conversion, node, index, subIdx, 0, kind >> 7, 10, 1000, 100, 0);
        else
            handler->sendSetRequest(node, index, subIdx, 4, 0, {1, 2});
    }
    const size_t remembered = handler->requests().size();
    const int sent = client->sent;

    const QByteArray bytes = input.rest();
    const CANIPMessage message = parsed(bytes);
    handler->received(bytes);
    FUZZ_CHECK(handler->requests().size() <= remembered);
    if (message.getFunctionId() == CANIP_FUNCTION_GETLIST_RESP) {
        FUZZ_CHECK(manager.completed == 1);
        FUZZ_CHECK(manager.items == message.getGetListResponseItems().size());
        FUZZ_CHECK(manager.values.isEmpty() && handler->requests().size() == remembered);
    } else {
        FUZZ_CHECK(manager.completed == 0 && manager.items == 0);
        FUZZ_CHECK(manager.values.size() <= 1);
        for (const Routed &value : qAsConst(manager.values)) {
            FUZZ_CHECK(value.node == message.getNodeIdx() && value.index == message.getObjectIdx()
                       && value.subIdx == message.getSubIdx());
        }
    }
    // Only a subscription that ran out is sent again.
    FUZZ_CHECK(client->sent - sent <= 1);

    checkReplyOfACall(bytes);
    CANIPMessageHandler::resetForTesting();
    return 0;
}
