/*
 * Gives back a user's on-change share when destroyed, unless its bundler is gone.
 */
#include "bus/subscriptiononchangetoken.h"

SubscriptionOnchangeToken::SubscriptionOnchangeToken(ISubscriptionOnChangeBundler *bundler) : m_bundler(bundler) {}

SubscriptionOnchangeToken::~SubscriptionOnchangeToken()
{
    if (m_bundler)
        m_bundler->unsubscribe();
}
