/*
 * Wraps one datapoint's subscription traffic with the CANIP message handler. Requests go out under
 * the link's handle and authentication value, naming a reply slot of the owner. Replies and
 * updates that come back are parsed by SubscriptionCANIPMessages and each outcome is reported to
 * the state machine held as a member. The link sends only when it is called and keeps no state of
 * its own beyond the datapoint.
 */
#include "bus/subscriptioncaniplink.h"

#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "bus/frameworkcredentials.h"
#include "bus/subscriptioncanipmessages.h"

#include <QDBusPendingCallWatcher>

// The handle and the authentication are fixed here for the link's whole life, and the state
// machine is built without a QObject parent.
SubscriptionCANIPLink::SubscriptionCANIPLink(QObject *owner, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex,
                                             TimerFactory timers)
    : m_owner(owner)
    , m_handle(SubscriptionCANIPMessages::makeHandle(owner))
    , m_nodeId(nodeId)
    , m_objectIndex(objectIndex)
    , m_subIndex(subIndex)
    , m_authentication(FrameworkCredentials::messageAuthentication())
    , m_stateMachine(nullptr, std::move(timers))
{}

void SubscriptionCANIPLink::sendSubscribe(const QByteArray &request)
{
    CANIPMessageHandler::instance()->processCANIP(m_handle, m_authentication, request, m_owner,
                                                  SubscriptionCANIPMessages::RegisterReplySlot);
}

void SubscriptionCANIPLink::sendUnsubscribe(uint8_t mode)
{
    CANIPMessageHandler::instance()->processCANIP(
        m_handle, m_authentication, SubscriptionCANIPMessages::unsubscribe(m_nodeId, m_objectIndex, m_subIndex, mode),
        m_owner, SubscriptionCANIPMessages::UnregisterReplySlot);
}

bool SubscriptionCANIPLink::readUpdate(const QByteArray &message, QByteArray &value)
{
    bool renew = false;
    if (!SubscriptionCANIPMessages::readUpdate(message, value, renew))
        return false;
    // The subscription is dropped for renewal, yet the update's value is still handed back. From
    // SUBSCRIBED this makes the machine ask for UNSUBSCRIBE.
    if (renew)
        m_stateMachine.deactivate();
    return true;
}

bool SubscriptionCANIPLink::takeSubscribeReply(QDBusPendingCallWatcher *watcher, QByteArray &value)
{
    CANIPMessage reply;
    // A failed call or an answer of another function counts as a register error, which arms a
    // retry or ends the machine.
    if (!SubscriptionCANIPMessages::takeReply(watcher, reply) ||
        reply.getFunctionId() != CANIP_FUNCTION_SUBSCRIBE_RESP) {
        m_stateMachine.onRegisterErr();
        return false;
    }
    // The ack is told before the payload is checked. A reply too short to hold a value still
    // leaves the subscription established and only answers false.
    m_stateMachine.onRegisterAck();
    // Three leading bytes, then the current value.
    if (reply.getPayload().size() <= 2)
        return false;
    value = reply.getPayload().mid(3);
    return true;
}

void SubscriptionCANIPLink::takeUnsubscribeReply(QDBusPendingCallWatcher *watcher)
{
    CANIPMessage reply;
    if (SubscriptionCANIPMessages::takeReply(watcher, reply) &&
        reply.getFunctionId() == CANIP_FUNCTION_UNSUBSCRIBE_RESP)
        m_stateMachine.onUnregisterAck();
    else
        m_stateMachine.onUnregisterErr();
}
