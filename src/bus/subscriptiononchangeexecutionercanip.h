#pragma once

#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/subscriptioncanipexecutioner.h"

#include <cstdint>

class QDBusPendingCallWatcher;

// An on-change subscription of one datapoint through the CANIP message
// handler's processCANIP, under a handle of its own
// (SubscriptionCANIPExecutioner).
class SubscriptionOnChangeExecutionerCANIP : public SubscriptionCANIPExecutioner<ISubscriptionOnChangeExecutioner>
{
    Q_OBJECT
public:
    SubscriptionOnChangeExecutionerCANIP(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex,
                                         QObject *parent = nullptr, TimerFactory timers = {});

    bool activate() override;

public slots:
    void onRegisterResult(QDBusPendingCallWatcher *watcher) { takeRegisterResult(watcher); }
    void onUnRegisterResult(QDBusPendingCallWatcher *watcher) { takeUnregisterResult(watcher); }

private:
    QByteArray subscribeRequest() const override;
};
