/*
 * Sets up a periodic CANIP subscription at a stored period. activate records the period and asks
 * the shared state machine to register. subscribeRequest builds the request from the link's
 * address and that period. The state machine's onSubscribed is turned into activated, carrying the
 * period in use.
 */
#include "bus/subscriptionperiodicexecutionercanip.h"

#include "bus/subscriptioncanipmessages.h"

namespace {

constexpr uint8_t PeriodicUnsubscribeMode = 0x00;

} // namespace

// The line id is accepted but not used; only node, object index and sub-index reach the base.
SubscriptionPeriodicExecutionerCANIP::SubscriptionPeriodicExecutionerCANIP(uint8_t, uint8_t nodeId,
                                                                           uint16_t objectIndex, uint8_t subIndex,
                                                                           QObject *parent, TimerFactory timers)
    : SubscriptionCANIPExecutioner(nodeId, objectIndex, subIndex, PeriodicUnsubscribeMode, parent,
                                   std::move(timers))
{
    connect(&m_link.stateMachine(), &SubscriptionCANIPStateMachine::onSubscribed, this,
            &SubscriptionPeriodicExecutionerCANIP::onSubscribed);
}

bool SubscriptionPeriodicExecutionerCANIP::activate(uint32_t period)
{
    // Stored before registering, so that a request built later still carries this period even when
    // registration fails now.
    m_period = period;
    return m_link.stateMachine().registerSubscription();
}

QByteArray SubscriptionPeriodicExecutionerCANIP::subscribeRequest() const
{
    return SubscriptionCANIPMessages::periodicSubscribe(m_link.nodeId(), m_link.objectIndex(), m_link.subIndex(),
                                                        m_period);
}

void SubscriptionPeriodicExecutionerCANIP::onSubscribed()
{
    emit activated(m_period);
}
