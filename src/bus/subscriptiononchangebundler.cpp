/*
 * Shares one executioner among many token holders. subscribe and unsubscribe move a count under
 * the mutex, and only the 0-to-1 and 1-to-0 steps call the executioner, outside the lock. The
 * executioner's signals come back into the slots, which restart a subscription that ended while
 * tokens remain and pass updates on as newValue.
 */
#include "bus/subscriptiononchangebundler.h"

#include "bus/subscriptiononchangetoken.h"

SubscriptionOnChangeBundler::SubscriptionOnChangeBundler(ISubscriptionOnChangeExecutioner *executioner,
                                                         QObject *parent)
    : ISubscriptionOnChangeBundler(parent), m_executioner(executioner)
{
    connect(executioner, &ISubscriptionOnChangeExecutioner::activated, this,
            &SubscriptionOnChangeBundler::onActivate);
    connect(executioner, &ISubscriptionOnChangeExecutioner::deactivated, this,
            &SubscriptionOnChangeBundler::onDeactivate);
    connect(executioner, &ISubscriptionOnChangeExecutioner::update, this, &SubscriptionOnChangeBundler::onUpdate);
}

std::shared_ptr<SubscriptionOnchangeToken> SubscriptionOnChangeBundler::subscribe()
{
    auto token = std::make_shared<SubscriptionOnchangeToken>(this);
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Example: the first subscribe takes the count from 0 to 1 and activates. A second one
        // takes it to 2 and only gets a token.
        first = ++m_tokenCount == 1;
    }
    if (first && m_executioner)
        m_executioner->activate();
    return token;
}

void SubscriptionOnChangeBundler::unsubscribe()
{
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        last = --m_tokenCount == 0;
    }
    if (last && m_executioner)
        m_executioner->deactivate();
}

void SubscriptionOnChangeBundler::onActivate() {}

void SubscriptionOnChangeBundler::onDeactivate()
{
    bool inUse = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        inUse = m_tokenCount > 0;
    }
    // The subscription ended (renewal or given up) while users remain.
    if (inUse && m_executioner)
        m_executioner->activate();
}

void SubscriptionOnChangeBundler::onUpdate(QByteArray data)
{
    emit newValue(data);
}
