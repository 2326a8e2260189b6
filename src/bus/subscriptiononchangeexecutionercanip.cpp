#include "bus/subscriptiononchangeexecutionercanip.h"

#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "bus/frameworkcredentials.h"
#include "bus/subscriptioncanipmessages.h"
#include "bus/subscriptionregister.h"

#include <QDBusPendingCallWatcher>

namespace {

constexpr uint8_t OnChangeUnsubscribeMode = 0x01;

} // namespace

SubscriptionOnChangeExecutionerCANIP::SubscriptionOnChangeExecutionerCANIP(uint8_t lineId, uint8_t nodeId,
                                                                           uint16_t objectIndex, uint8_t subIndex,
                                                                           QObject *parent, TimerFactory timers)
    : ISubscriptionOnChangeExecutioner(parent)
    , m_handle(SubscriptionCANIPMessages::makeHandle(this))
    , m_lineId(lineId)
    , m_nodeId(nodeId)
    , m_objectIndex(objectIndex)
    , m_subIndex(subIndex)
    , m_authentication(FrameworkCredentials::messageAuthentication())
    , m_stateMachine(nullptr, std::move(timers))
{
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onRegister, this,
            &SubscriptionOnChangeExecutionerCANIP::sendRegisterRequest);
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onDrop, this,
            &SubscriptionOnChangeExecutionerCANIP::sendUnregisterRequest);
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onSubscribed, this,
            &ISubscriptionOnChangeExecutioner::activated);
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onEnd, this,
            &ISubscriptionOnChangeExecutioner::deactivated);
}

SubscriptionOnChangeExecutionerCANIP::~SubscriptionOnChangeExecutionerCANIP()
{
    if (SubscriptionRegister *subscriptions = SubscriptionRegister::existing())
        subscriptions->removeOnChange(this);
}

bool SubscriptionOnChangeExecutionerCANIP::activate()
{
    return m_stateMachine.registerSubscription();
}

bool SubscriptionOnChangeExecutionerCANIP::deactivate()
{
    return m_stateMachine.deactivate();
}

void SubscriptionOnChangeExecutionerCANIP::handleMessage(const QByteArray &message)
{
    QByteArray value;
    bool renew = false;
    if (!SubscriptionCANIPMessages::readUpdate(message, value, renew))
        return;
    // Few updates left: unsubscribe; the sharing object subscribes anew once
    // that has ended.
    if (renew)
        m_stateMachine.deactivate();
    emit update(value);
}

void SubscriptionOnChangeExecutionerCANIP::sendRegisterRequest()
{
    CANIPMessageHandler::instance()->processCANIP(
        m_handle, m_authentication, SubscriptionCANIPMessages::onChangeSubscribe(m_nodeId, m_objectIndex, m_subIndex),
        this, SubscriptionCANIPMessages::RegisterReplySlot);
    SubscriptionRegister::instance()->addOnChange(this);
}

void SubscriptionOnChangeExecutionerCANIP::sendUnregisterRequest()
{
    CANIPMessageHandler::instance()->processCANIP(
        m_handle, m_authentication,
        SubscriptionCANIPMessages::unsubscribe(m_nodeId, m_objectIndex, m_subIndex, OnChangeUnsubscribeMode), this,
        SubscriptionCANIPMessages::UnregisterReplySlot);
    SubscriptionRegister::instance()->removeOnChange(this);
}

void SubscriptionOnChangeExecutionerCANIP::onRegisterResult(QDBusPendingCallWatcher *watcher)
{
    CANIPMessage reply;
    if (!SubscriptionCANIPMessages::takeReply(watcher, reply) ||
        reply.getFunctionId() != CANIP_FUNCTION_SUBSCRIBE_RESP) {
        m_stateMachine.onRegisterErr();
        return;
    }
    m_stateMachine.onRegisterAck();
    // Three leading bytes, then the current value.
    if (reply.getPayload().size() > 2)
        emit update(reply.getPayload().mid(3));
}

void SubscriptionOnChangeExecutionerCANIP::onUnRegisterResult(QDBusPendingCallWatcher *watcher)
{
    CANIPMessage reply;
    if (SubscriptionCANIPMessages::takeReply(watcher, reply) &&
        reply.getFunctionId() == CANIP_FUNCTION_UNSUBSCRIBE_RESP)
        m_stateMachine.onUnregisterAck();
    else
        m_stateMachine.onUnregisterErr();
}
