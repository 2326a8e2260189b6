#pragma once

#include "bus/subscriptioncanipstatemachine.h"
#include "foundation/itimer.h"

#include <QByteArray>

#include <cstdint>

class QDBusPendingCallWatcher;
class QObject;

// What an on-change and a periodic subscription of one datapoint through the
// CANIP message handler's processCANIP have in common: the handle of their
// own, the datapoint, the life of the subscription, the requests, and the
// reading of the replies and the updates. The requests name the owner's reply
// slots (SubscriptionCANIPMessages::RegisterReplySlot and UnregisterReplySlot),
// which hand the replies back here. Messages go out on line 0.
class SubscriptionCANIPLink
{
public:
    // The owner is the executioner: its address makes the handle and its
    // slots get the replies. An empty timer factory gives real retry timers.
    SubscriptionCANIPLink(QObject *owner, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex, TimerFactory timers);

    const QByteArray &handle() const { return m_handle; }
    SubscriptionCANIPStateMachine &stateMachine() { return m_stateMachine; }
    const SubscriptionCANIPStateMachine &stateMachine() const { return m_stateMachine; }

    uint8_t nodeId() const { return m_nodeId; }
    uint16_t objectIndex() const { return m_objectIndex; }
    uint8_t subIndex() const { return m_subIndex; }

    // Sends the SUBSCRIBE request, made for this datapoint.
    void sendSubscribe(const QByteArray &request);
    // Sends the UNSUBSCRIBE of this datapoint with the subscription's mode.
    void sendUnsubscribe(uint8_t mode);
    // A delivered UPDATE: its value. With few updates left the subscription
    // is dropped; the sharing object subscribes anew once that has ended.
    // False for anything that is no usable update.
    bool readUpdate(const QByteArray &message, QByteArray &value);
    // The reply to SUBSCRIBE, told to the state machine; true with the
    // current value when an accepted reply carries one.
    bool takeSubscribeReply(QDBusPendingCallWatcher *watcher, QByteArray &value);
    // The reply to UNSUBSCRIBE, told to the state machine.
    void takeUnsubscribeReply(QDBusPendingCallWatcher *watcher);

private:
    QObject *m_owner;
    QByteArray m_handle;
    uint8_t m_nodeId;
    uint16_t m_objectIndex;
    uint8_t m_subIndex;
    int m_authentication;
    SubscriptionCANIPStateMachine m_stateMachine;
};
