#include "bus/subscriptiononchangeexecutionercanip.h"

#include "bus/subscriptioncanipmessages.h"
#include "bus/subscriptionregister.h"

namespace {

constexpr uint8_t OnChangeUnsubscribeMode = 0x01;

} // namespace

SubscriptionOnChangeExecutionerCANIP::SubscriptionOnChangeExecutionerCANIP(uint8_t, uint8_t nodeId,
                                                                           uint16_t objectIndex, uint8_t subIndex,
                                                                           QObject *parent, TimerFactory timers)
    : ISubscriptionOnChangeExecutioner(parent)
    , m_link(this, nodeId, objectIndex, subIndex, std::move(timers))
{
    SubscriptionCANIPStateMachine *machine = &m_link.stateMachine();
    connect(machine, &SubscriptionCANIPStateMachine::onRegister, this,
            &SubscriptionOnChangeExecutionerCANIP::sendRegisterRequest);
    connect(machine, &SubscriptionCANIPStateMachine::onDrop, this,
            &SubscriptionOnChangeExecutionerCANIP::sendUnregisterRequest);
    connect(machine, &SubscriptionCANIPStateMachine::onSubscribed, this, &ISubscriptionOnChangeExecutioner::activated);
    connect(machine, &SubscriptionCANIPStateMachine::onEnd, this, &ISubscriptionOnChangeExecutioner::deactivated);
}

SubscriptionOnChangeExecutionerCANIP::~SubscriptionOnChangeExecutionerCANIP()
{
    if (SubscriptionRegister *subscriptions = SubscriptionRegister::existing())
        subscriptions->removeOnChange(this);
}

bool SubscriptionOnChangeExecutionerCANIP::activate()
{
    return m_link.stateMachine().registerSubscription();
}

bool SubscriptionOnChangeExecutionerCANIP::deactivate()
{
    return m_link.stateMachine().deactivate();
}

void SubscriptionOnChangeExecutionerCANIP::handleMessage(const QByteArray &message)
{
    QByteArray value;
    if (m_link.readUpdate(message, value))
        emit update(value);
}

void SubscriptionOnChangeExecutionerCANIP::sendRegisterRequest()
{
    m_link.sendSubscribe(
        SubscriptionCANIPMessages::onChangeSubscribe(m_link.nodeId(), m_link.objectIndex(), m_link.subIndex()));
    SubscriptionRegister::instance()->addOnChange(this);
}

void SubscriptionOnChangeExecutionerCANIP::sendUnregisterRequest()
{
    m_link.sendUnsubscribe(OnChangeUnsubscribeMode);
    SubscriptionRegister::instance()->removeOnChange(this);
}

void SubscriptionOnChangeExecutionerCANIP::onRegisterResult(QDBusPendingCallWatcher *watcher)
{
    QByteArray value;
    if (m_link.takeSubscribeReply(watcher, value))
        emit update(value);
}

void SubscriptionOnChangeExecutionerCANIP::onUnRegisterResult(QDBusPendingCallWatcher *watcher)
{
    m_link.takeUnsubscribeReply(watcher);
}
