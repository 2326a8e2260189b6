/*
 * Drives the bus side of subscription tests. setUp resets the CANIP message handler, hands it a
 * fresh FakeCANIPClient and clears the subscription register; tearDown clears and resets them
 * again. Tests take the recorded calls from the client and finish them through answer or fail,
 * which build a completed D-Bus call and invoke the call's reply slot at once.
 */
#include "subscriptionbench.h"

#include "bus/canipmessagehandler.h"
#include "bus/subscriptionregister.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <utility>

void SubscriptionBench::setUp()
{
    CANIPMessageHandler::resetForTesting();
    m_client = new FakeCANIPClient;
    CANIPMessageHandler::instance()->setClient(m_client);
    SubscriptionRegister::instance()->clear();
}

void SubscriptionBench::tearDown()
{
    SubscriptionRegister::instance()->clear();
    CANIPMessageHandler::resetForTesting();
    m_client = nullptr;
}

QList<FakeCANIPClient::Call> SubscriptionBench::takeCalls()
{
    // std::exchange returns the recorded calls and leaves the client's list empty, so each take
    // gives only the calls made since the one before.
    return std::exchange(m_client->calls, {});
}

QList<QByteArray> SubscriptionBench::takeSent()
{
    return m_client->takeSent();
}

bool SubscriptionBench::answer(const FakeCANIPClient::Call &call, const QByteArray &reply)
{
    return deliver(call, &reply);
}

bool SubscriptionBench::fail(const FakeCANIPClient::Call &call)
{
    return deliver(call, nullptr);
}

bool SubscriptionBench::deliver(const FakeCANIPClient::Call &call, const QByteArray *reply)
{
    // Qt's SLOT() text: a '1', the name, the arguments.
    const QByteArray &member = call.member;
    // A SLOT() member has the form 1slot(QDBusPendingCallWatcher*); anything without the '1' or
    // the '(' names no slot.
    if (!call.receiver || !member.startsWith('1') || !member.contains('('))
        return false;
    const QByteArray name = member.mid(1, member.indexOf('(') - 1);

    const QDBusMessage request = QDBusMessage::createMethodCall(
        "nl.kvo.qx.framework.CANIPRouter", "/nl/kvo/qx/framework/CANIPRouter", "nl.kvo.qx.framework.CANIPRouter",
        "ProcessCANIP");
    const QDBusMessage finished =
        reply ? request.createReply(QVariant(*reply)) : request.createErrorReply(QDBusError::NoReply, "no answer");
    // The slot owns the watcher and deletes it later.
    auto *watcher = new QDBusPendingCallWatcher(QDBusPendingCall::fromCompletedCall(finished));
    // A direct connection runs the slot within this call, before any reply is checked.
    const bool invoked = QMetaObject::invokeMethod(call.receiver, name.constData(), Qt::DirectConnection,
                                                   Q_ARG(QDBusPendingCallWatcher *, watcher));
    // No slot ran, so nothing took the watcher and it is deleted here.
    if (!invoked)
        delete watcher;
    // Flushing deferred deletes runs any deleteLater the slot made, so the watcher is gone before
    // this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return invoked;
}
