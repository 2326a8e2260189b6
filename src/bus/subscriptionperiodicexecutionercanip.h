#pragma once

#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptioncaniplink.h"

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
    // The line is not used: messages go out on line 0. An empty timer
    // factory gives real retry timers.
    SubscriptionPeriodicExecutionerCANIP(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex,
                                         QObject *parent = nullptr, TimerFactory timers = {});
    ~SubscriptionPeriodicExecutionerCANIP() override;

    // The period is kept also when the subscription cannot be set up now.
    bool activate(uint32_t period) override;
    bool deactivate() override;
    void handleMessage(const QByteArray &message) override;
    const QByteArray &handle() const override { return m_link.handle(); }

    // Tests look at the life of the subscription through it.
    const SubscriptionCANIPStateMachine &stateMachine() const { return m_link.stateMachine(); }

public slots:
    void sendRegisterRequest();
    void sendUnregisterRequest();
    void onRegisterResult(QDBusPendingCallWatcher *watcher);
    void onUnRegisterResult(QDBusPendingCallWatcher *watcher);
    // Reports the period the subscription was set up with.
    void onSubscribed();

private:
    uint32_t m_period = 0;
    SubscriptionCANIPLink m_link;
};
