#pragma once

#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptioncaniplink.h"
#include "bus/subscriptionregister.h"
#include "foundation/itimer.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <utility>

class QDBusPendingCallWatcher;

// What the on-change and the periodic subscription of one datapoint through
// the CANIP message handler's processCANIP do alike, over their interface:
// the requests the state machine asks for, the register, the replies and the
// updates. A kind gives its SUBSCRIBE request and its UNSUBSCRIBE mode, and
// has the reply slots the requests name (SubscriptionCANIPMessages::
// RegisterReplySlot and UnregisterReplySlot) hand the replies to
// takeRegisterResult and takeUnregisterResult. It is in the
// SubscriptionRegister from its SUBSCRIBE until its UNSUBSCRIBE or its
// destruction; destroying it sends nothing.
template <class Interface>
class SubscriptionCANIPExecutioner : public Interface
{
public:
    ~SubscriptionCANIPExecutioner() override
    {
        if (SubscriptionRegister *subscriptions = SubscriptionRegister::existing())
            leave(subscriptions, this);
    }

    bool deactivate() override { return m_link.stateMachine().deactivate(); }
    void handleMessage(const QByteArray &message) override
    {
        QByteArray value;
        if (m_link.readUpdate(message, value))
            emit this->update(value);
    }
    const QByteArray &handle() const override { return m_link.handle(); }

    // Tests look at the life of the subscription through it.
    const SubscriptionCANIPStateMachine &stateMachine() const { return m_link.stateMachine(); }

    // Run on the state machine's signals.
    void sendRegisterRequest()
    {
        m_link.sendSubscribe(subscribeRequest());
        enter(SubscriptionRegister::instance(), this);
    }
    void sendUnregisterRequest()
    {
        m_link.sendUnsubscribe(m_unsubscribeMode);
        leave(SubscriptionRegister::instance(), this);
    }

protected:
    // The line is not used: messages go out on line 0. An empty timer
    // factory gives real retry timers.
    SubscriptionCANIPExecutioner(uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex, uint8_t unsubscribeMode,
                                 QObject *parent, TimerFactory timers)
        : Interface(parent)
        , m_link(this, nodeId, objectIndex, subIndex, std::move(timers))
        , m_unsubscribeMode(unsubscribeMode)
    {
        SubscriptionCANIPStateMachine *machine = &m_link.stateMachine();
        QObject::connect(machine, &SubscriptionCANIPStateMachine::onRegister, this,
                         &SubscriptionCANIPExecutioner::sendRegisterRequest);
        QObject::connect(machine, &SubscriptionCANIPStateMachine::onDrop, this,
                         &SubscriptionCANIPExecutioner::sendUnregisterRequest);
        QObject::connect(machine, &SubscriptionCANIPStateMachine::onEnd, this, &Interface::deactivated);
    }

    // The SUBSCRIBE of this datapoint, as the kind asks for it.
    virtual QByteArray subscribeRequest() const = 0;

    // The bodies of the reply slots.
    void takeRegisterResult(QDBusPendingCallWatcher *watcher)
    {
        QByteArray value;
        if (m_link.takeSubscribeReply(watcher, value))
            emit this->update(value);
    }
    void takeUnregisterResult(QDBusPendingCallWatcher *watcher) { m_link.takeUnsubscribeReply(watcher); }

    SubscriptionCANIPLink m_link;

private:
    static void enter(SubscriptionRegister *subscriptions, ISubscriptionOnChangeExecutioner *executioner)
    {
        subscriptions->addOnChange(executioner);
    }
    static void enter(SubscriptionRegister *subscriptions, ISubscriptionPeriodicExecutioner *executioner)
    {
        subscriptions->addPeriodic(executioner);
    }
    static void leave(SubscriptionRegister *subscriptions, ISubscriptionOnChangeExecutioner *executioner)
    {
        subscriptions->removeOnChange(executioner);
    }
    static void leave(SubscriptionRegister *subscriptions, ISubscriptionPeriodicExecutioner *executioner)
    {
        subscriptions->removePeriodic(executioner);
    }

    uint8_t m_unsubscribeMode;
};
