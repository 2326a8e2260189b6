/*
 * Specializes the shared CANIP executioner for on-change mode. Activation starts a register
 * through the link's state machine, whose onSubscribed is forwarded as activated. The subscribe
 * request is the on-change SUBSCRIBE for the link's datapoint.
 */
#include "bus/subscriptiononchangeexecutionercanip.h"

#include "bus/subscriptioncanipmessages.h"

namespace {

constexpr uint8_t OnChangeUnsubscribeMode = 0x01;

} // namespace

// The line id is not used. The unsubscribe mode 1 matches the on-change subscribe mode.
SubscriptionOnChangeExecutionerCANIP::SubscriptionOnChangeExecutionerCANIP(uint8_t, uint8_t nodeId,
                                                                           uint16_t objectIndex, uint8_t subIndex,
                                                                           QObject *parent, TimerFactory timers)
    : SubscriptionCANIPExecutioner(nodeId, objectIndex, subIndex, OnChangeUnsubscribeMode, parent,
                                   std::move(timers))
{
    connect(&m_link.stateMachine(), &SubscriptionCANIPStateMachine::onSubscribed, this,
            &ISubscriptionOnChangeExecutioner::activated);
}

bool SubscriptionOnChangeExecutionerCANIP::activate()
{
    return m_link.stateMachine().registerSubscription();
}

QByteArray SubscriptionOnChangeExecutionerCANIP::subscribeRequest() const
{
    return SubscriptionCANIPMessages::onChangeSubscribe(m_link.nodeId(), m_link.objectIndex(), m_link.subIndex());
}
