// The replies of the subscription executioners: the message a finished
// SUBSCRIBE or UNSUBSCRIBE call returned, and the UPDATE messages that carry
// new values. Whatever the bytes, a finished call's reply reads as the
// message the codec reads, and an update is taken exactly when it is an
// UPDATE with its three leading bytes, whose value is what follows them and
// whose renewal follows the count of updates still to come.

#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "bus/subscriptioncanipmessages.h"
#include "fuzzcheck.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const CANIPMessage message = SubscriptionCANIPMessages::parse(bytes);
    const QByteArray &payload = message.getPayload();

    QByteArray value("unset");
    bool renew = false;
    const bool update = SubscriptionCANIPMessages::readUpdate(bytes, value, renew);
    FUZZ_CHECK(update == (message.getFunctionId() == CANIP_FUNCTION_UPDATE && payload.size() >= 3));
    if (update) {
        FUZZ_CHECK(value == payload.mid(3));
        FUZZ_CHECK(renew == (message.getRemainingUpdates() <= SubscriptionCANIPMessages::RenewAtRemaining));
    } else {
        FUZZ_CHECK(value == QByteArray("unset"));
    }

    // The deletion the reader schedules goes with the watcher (there is no
    // event loop here to carry it out).
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("nl.kvo.Fuzz"), QStringLiteral("/"),
                                                             QStringLiteral("nl.kvo.Fuzz"), QStringLiteral("Call"));
    QDBusPendingCallWatcher watcher(QDBusPendingCall::fromCompletedCall(call.createReply(QVariant(bytes))));
    CANIPMessage reply;
    FUZZ_CHECK(SubscriptionCANIPMessages::takeReply(&watcher, reply));
    FUZZ_CHECK(reply.getFunctionId() == message.getFunctionId() && reply.getPayload() == payload);
    FUZZ_CHECK(reply.getNodeIdx() == message.getNodeIdx() && reply.getObjectIdx() == message.getObjectIdx());
    return 0;
}
