/*
 * Keeps one period per token in ascending order and steers the executioner toward the smallest.
 * subscribe inserts a period and activates it when it is faster than the one running. unsubscribe
 * removes a period and deactivates when nobody remains or the running period is faster than every
 * remaining wish. The deactivated signal then triggers a set-up at the new smallest period.
 * m_currentPeriod mirrors what the executioner last reported; NoSubscription compares larger than
 * any wish.
 */
#include "bus/subscriptionperiodicscheduler.h"

#include "bus/subscriptionperiodictoken.h"

#include <algorithm>

SubscriptionPeriodicScheduler::SubscriptionPeriodicScheduler(ISubscriptionPeriodicExecutioner *executioner,
                                                             QObject *parent)
    : ISubscriptionPeriodicScheduler(parent), m_executioner(executioner)
{
    connect(executioner, &ISubscriptionPeriodicExecutioner::activated, this,
            &SubscriptionPeriodicScheduler::onActivate);
    connect(executioner, &ISubscriptionPeriodicExecutioner::deactivated, this,
            &SubscriptionPeriodicScheduler::onDeactivate);
    connect(executioner, &ISubscriptionPeriodicExecutioner::update, this,
            &SubscriptionPeriodicScheduler::onUpdate);
}

std::shared_ptr<SubscriptionPeriodicToken> SubscriptionPeriodicScheduler::subscribe(uint32_t period)
{
    auto token = std::make_shared<SubscriptionPeriodicToken>(this, period);
    std::lock_guard<std::mutex> lock(m_mutex);
    // upper_bound keeps the vector ascending and places an equal period after those already there;
    // e.g. {100, 500} plus 100 gives {100, 100, 500}.
    m_periods.insert(std::upper_bound(m_periods.begin(), m_periods.end(), period), period);
    reschedule();
    return token;
}

void SubscriptionPeriodicScheduler::unsubscribe(uint32_t period)
{
    bool empty = false;
    uint32_t smallest = NoSubscription;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only one matching entry is erased, so of two tokens at 100 one entry stays.
        const auto it = std::find(m_periods.begin(), m_periods.end(), period);
        if (it != m_periods.end())
            m_periods.erase(it);
        empty = m_periods.empty();
        if (!empty)
            smallest = m_periods.front();
    }
    // Also when the subscription is faster than anybody still needs: it is set
    // up again at the slower period once it has ended.
    if ((empty || m_currentPeriod < smallest) && m_executioner)
        m_executioner->deactivate();
}

void SubscriptionPeriodicScheduler::onActivate(uint32_t period)
{
    m_currentPeriod = period;
}

void SubscriptionPeriodicScheduler::onDeactivate()
{
    m_currentPeriod = NoSubscription;
    std::lock_guard<std::mutex> lock(m_mutex);
    reschedule();
}

void SubscriptionPeriodicScheduler::onUpdate(QByteArray data)
{
    emit newValue(data);
}

void SubscriptionPeriodicScheduler::reschedule()
{
    // Only a strictly faster wish activates; e.g. running 500 with front 100 activates 100, while
    // running 100 with front 500 waits until unsubscribe has deactivated it.
    if (!m_periods.empty() && m_periods.front() < m_currentPeriod && m_executioner)
        m_executioner->activate(m_periods.front());
}
