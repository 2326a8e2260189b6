#pragma once

#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptioncanipstatemachine.h"
#include "foundation/itimer.h"

#include <cstdint>

class QDBusPendingCallWatcher;

// A periodic subscription of one datapoint through the CANIP message
// handler's processCANIP, under a handle of its own. It is in the
// SubscriptionRegister from its SUBSCRIBE until its UNSUBSCRIBE or its
// destruction; destroying it sends nothing.
class SubscriptionPeriodicExecutionerCANIP : public ISubscriptionPeriodicExecutioner
{
    Q_OBJECT
public:
    // The line is kept but the messages go out on line 0. An empty timer
    // factory gives real retry timers.
    SubscriptionPeriodicExecutionerCANIP(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex,
                                         QObject *parent = nullptr, TimerFactory timers = {});
    ~SubscriptionPeriodicExecutionerCANIP() override;

    // The period is kept also when the subscription cannot be set up now.
    bool activate(uint32_t period) override;
    bool deactivate() override;
    void handleMessage(const QByteArray &message) override;
    const QByteArray &handle() const override { return m_handle; }

    // Tests look at the life of the subscription through it.
    const SubscriptionCANIPStateMachine &stateMachine() const { return m_stateMachine; }

public slots:
    void sendRegisterRequest();
    void sendUnregisterRequest();
    void onRegisterResult(QDBusPendingCallWatcher *watcher);
    void onUnRegisterResult(QDBusPendingCallWatcher *watcher);
    // Reports the period the subscription was set up with.
    void onSubscribed();

private:
    QByteArray m_handle;
    [[maybe_unused]] uint8_t m_lineId;
    uint8_t m_nodeId;
    uint16_t m_objectIndex;
    uint8_t m_subIndex;
    uint32_t m_period = 0;
    int m_authentication;
    SubscriptionCANIPStateMachine m_stateMachine;
};
