#include "bus/subscriptiononchangetoken.h"

#include "bus/isubscriptiononchangebundler.h"

SubscriptionOnchangeToken::SubscriptionOnchangeToken(ISubscriptionOnChangeBundler *bundler) : m_bundler(bundler) {}

SubscriptionOnchangeToken::~SubscriptionOnchangeToken()
{
    m_bundler->unsubscribe();
}
