#include "bus/subscriptionperiodictoken.h"

#include "bus/isubscriptionperiodicscheduler.h"

SubscriptionPeriodicToken::SubscriptionPeriodicToken(ISubscriptionPeriodicScheduler *scheduler, uint32_t period)
    : m_scheduler(scheduler), m_period(period)
{
}

// Destructors are noexcept: an exception from the scheduler ends the process.
SubscriptionPeriodicToken::~SubscriptionPeriodicToken()
{
    m_scheduler->unsubscribe(m_period);
}
