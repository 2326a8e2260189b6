#include "bus/subscriptionperiodicexecutionercanip.h"

#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "bus/frameworkcredentials.h"
#include "bus/subscriptioncanipmessages.h"
#include "bus/subscriptionregister.h"

#include <QDBusPendingCallWatcher>

namespace {

constexpr uint8_t PeriodicUnsubscribeMode = 0x00;

} // namespace

SubscriptionPeriodicExecutionerCANIP::SubscriptionPeriodicExecutionerCANIP(uint8_t lineId, uint8_t nodeId,
                                                                           uint16_t objectIndex, uint8_t subIndex,
                                                                           QObject *parent, TimerFactory timers)
    : ISubscriptionPeriodicExecutioner(parent)
    , m_handle(SubscriptionCANIPMessages::makeHandle(this))
    , m_lineId(lineId)
    , m_nodeId(nodeId)
    , m_objectIndex(objectIndex)
    , m_subIndex(subIndex)
    , m_authentication(FrameworkCredentials::messageAuthentication())
    , m_stateMachine(nullptr, std::move(timers))
{
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onRegister, this,
            &SubscriptionPeriodicExecutionerCANIP::sendRegisterRequest);
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onDrop, this,
            &SubscriptionPeriodicExecutionerCANIP::sendUnregisterRequest);
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onSubscribed, this,
            &SubscriptionPeriodicExecutionerCANIP::onSubscribed);
    connect(&m_stateMachine, &SubscriptionCANIPStateMachine::onEnd, this,
            &ISubscriptionPeriodicExecutioner::deactivated);
}

SubscriptionPeriodicExecutionerCANIP::~SubscriptionPeriodicExecutionerCANIP()
{
    if (SubscriptionRegister *subscriptions = SubscriptionRegister::existing())
        subscriptions->removePeriodic(this);
}

bool SubscriptionPeriodicExecutionerCANIP::activate(uint32_t period)
{
    m_period = period;
    return m_stateMachine.registerSubscription();
}

bool SubscriptionPeriodicExecutionerCANIP::deactivate()
{
    return m_stateMachine.deactivate();
}

void SubscriptionPeriodicExecutionerCANIP::handleMessage(const QByteArray &message)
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

void SubscriptionPeriodicExecutionerCANIP::sendRegisterRequest()
{
    CANIPMessageHandler::instance()->processCANIP(
        m_handle, m_authentication,
        SubscriptionCANIPMessages::periodicSubscribe(m_nodeId, m_objectIndex, m_subIndex, m_period), this,
        SubscriptionCANIPMessages::RegisterReplySlot);
    SubscriptionRegister::instance()->addPeriodic(this);
}

void SubscriptionPeriodicExecutionerCANIP::sendUnregisterRequest()
{
    CANIPMessageHandler::instance()->processCANIP(
        m_handle, m_authentication,
        SubscriptionCANIPMessages::unsubscribe(m_nodeId, m_objectIndex, m_subIndex, PeriodicUnsubscribeMode), this,
        SubscriptionCANIPMessages::UnregisterReplySlot);
    SubscriptionRegister::instance()->removePeriodic(this);
}

void SubscriptionPeriodicExecutionerCANIP::onRegisterResult(QDBusPendingCallWatcher *watcher)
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

void SubscriptionPeriodicExecutionerCANIP::onUnRegisterResult(QDBusPendingCallWatcher *watcher)
{
    CANIPMessage reply;
    if (SubscriptionCANIPMessages::takeReply(watcher, reply) &&
        reply.getFunctionId() == CANIP_FUNCTION_UNSUBSCRIBE_RESP)
        m_stateMachine.onUnregisterAck();
    else
        m_stateMachine.onUnregisterErr();
}

void SubscriptionPeriodicExecutionerCANIP::onSubscribed()
{
    emit activated(m_period);
}
