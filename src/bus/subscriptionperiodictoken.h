#pragma once

#include <cstdint>

class ISubscriptionPeriodicScheduler;

// A user's wish for updates at a period; releasing it withdraws the wish.
// The scheduler must outlive its tokens.
class SubscriptionPeriodicToken
{
public:
    SubscriptionPeriodicToken(ISubscriptionPeriodicScheduler *scheduler, uint32_t period);
    ~SubscriptionPeriodicToken();
    SubscriptionPeriodicToken(const SubscriptionPeriodicToken &) = delete;
    SubscriptionPeriodicToken &operator=(const SubscriptionPeriodicToken &) = delete;

private:
    ISubscriptionPeriodicScheduler *m_scheduler;
    uint32_t m_period;
};
