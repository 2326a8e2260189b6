#pragma once

#include "bus/isubscriptiononchangebundler.h"

#include <QPointer>

// A user's share of an on-change subscription; releasing it gives the share
// back. Released after its bundler is gone (the datapoint died first), it
// does nothing.
class SubscriptionOnchangeToken
{
public:
    explicit SubscriptionOnchangeToken(ISubscriptionOnChangeBundler *bundler);
    ~SubscriptionOnchangeToken();
    SubscriptionOnchangeToken(const SubscriptionOnchangeToken &) = delete;
    SubscriptionOnchangeToken &operator=(const SubscriptionOnchangeToken &) = delete;

private:
    QPointer<ISubscriptionOnChangeBundler> m_bundler;
};
