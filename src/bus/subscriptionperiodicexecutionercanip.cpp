#include "bus/subscriptionperiodicexecutionercanip.h"

#include "bus/subscriptioncanipmessages.h"
#include "bus/subscriptionregister.h"

namespace {

constexpr uint8_t PeriodicUnsubscribeMode = 0x00;

} // namespace

SubscriptionPeriodicExecutionerCANIP::SubscriptionPeriodicExecutionerCANIP(uint8_t, uint8_t nodeId,
                                                                           uint16_t objectIndex, uint8_t subIndex,
                                                                           QObject *parent, TimerFactory timers)
    : ISubscriptionPeriodicExecutioner(parent)
    , m_link(this, nodeId, objectIndex, subIndex, std::move(timers))
{
    SubscriptionCANIPStateMachine *machine = &m_link.stateMachine();
    connect(machine, &SubscriptionCANIPStateMachine::onRegister, this,
            &SubscriptionPeriodicExecutionerCANIP::sendRegisterRequest);
    connect(machine, &SubscriptionCANIPStateMachine::onDrop, this,
            &SubscriptionPeriodicExecutionerCANIP::sendUnregisterRequest);
    connect(machine, &SubscriptionCANIPStateMachine::onSubscribed, this,
            &SubscriptionPeriodicExecutionerCANIP::onSubscribed);
    connect(machine, &SubscriptionCANIPStateMachine::onEnd, this, &ISubscriptionPeriodicExecutioner::deactivated);
}

SubscriptionPeriodicExecutionerCANIP::~SubscriptionPeriodicExecutionerCANIP()
{
    if (SubscriptionRegister *subscriptions = SubscriptionRegister::existing())
        subscriptions->removePeriodic(this);
}

bool SubscriptionPeriodicExecutionerCANIP::activate(uint32_t period)
{
    m_period = period;
    return m_link.stateMachine().registerSubscription();
}

bool SubscriptionPeriodicExecutionerCANIP::deactivate()
{
    return m_link.stateMachine().deactivate();
}

void SubscriptionPeriodicExecutionerCANIP::handleMessage(const QByteArray &message)
{
    QByteArray value;
    if (m_link.readUpdate(message, value))
        emit update(value);
}

void SubscriptionPeriodicExecutionerCANIP::sendRegisterRequest()
{
    m_link.sendSubscribe(SubscriptionCANIPMessages::periodicSubscribe(m_link.nodeId(), m_link.objectIndex(),
                                                                      m_link.subIndex(), m_period));
    SubscriptionRegister::instance()->addPeriodic(this);
}

void SubscriptionPeriodicExecutionerCANIP::sendUnregisterRequest()
{
    m_link.sendUnsubscribe(PeriodicUnsubscribeMode);
    SubscriptionRegister::instance()->removePeriodic(this);
}

void SubscriptionPeriodicExecutionerCANIP::onRegisterResult(QDBusPendingCallWatcher *watcher)
{
    QByteArray value;
    if (m_link.takeSubscribeReply(watcher, value))
        emit update(value);
}

void SubscriptionPeriodicExecutionerCANIP::onUnRegisterResult(QDBusPendingCallWatcher *watcher)
{
    m_link.takeUnsubscribeReply(watcher);
}

void SubscriptionPeriodicExecutionerCANIP::onSubscribed()
{
    emit activated(m_period);
}
