#pragma once

#include "bus/isubscriptionperiodicscheduler.h"

#include <QPointer>

#include <cstdint>

// A user's wish for updates at a period; releasing it withdraws the wish.
// Released after its scheduler is gone (the datapoint died first), it does
// nothing.
class SubscriptionPeriodicToken
{
public:
    SubscriptionPeriodicToken(ISubscriptionPeriodicScheduler *scheduler, uint32_t period);
    ~SubscriptionPeriodicToken();
    SubscriptionPeriodicToken(const SubscriptionPeriodicToken &) = delete;
    SubscriptionPeriodicToken &operator=(const SubscriptionPeriodicToken &) = delete;

private:
    QPointer<ISubscriptionPeriodicScheduler> m_scheduler;
    uint32_t m_period;
};
