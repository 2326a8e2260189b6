#pragma once

#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptioncanipexecutioner.h"

#include <cstdint>

class QDBusPendingCallWatcher;

// A periodic subscription of one datapoint through the CANIP message
// handler's processCANIP, under a handle of its own
// (SubscriptionCANIPExecutioner), with the period last asked for.
class SubscriptionPeriodicExecutionerCANIP : public SubscriptionCANIPExecutioner<ISubscriptionPeriodicExecutioner>
{
    Q_OBJECT
public:
    SubscriptionPeriodicExecutionerCANIP(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex,
                                         QObject *parent = nullptr, TimerFactory timers = {});

    // The period is kept also when the subscription cannot be set up now.
    bool activate(uint32_t period) override;

public slots:
    void onRegisterResult(QDBusPendingCallWatcher *watcher) { takeRegisterResult(watcher); }
    void onUnRegisterResult(QDBusPendingCallWatcher *watcher) { takeUnregisterResult(watcher); }
    // Reports the period the subscription was set up with.
    void onSubscribed();

private:
    QByteArray subscribeRequest() const override;

    uint32_t m_period = 0;
};
