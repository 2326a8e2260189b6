#include "bus/subscriptionperiodictoken.h"

SubscriptionPeriodicToken::SubscriptionPeriodicToken(ISubscriptionPeriodicScheduler *scheduler, uint32_t period)
    : m_scheduler(scheduler), m_period(period)
{
}

// Destructors are noexcept: an exception from the scheduler ends the process.
SubscriptionPeriodicToken::~SubscriptionPeriodicToken()
{
    if (m_scheduler)
        m_scheduler->unsubscribe(m_period);
}
