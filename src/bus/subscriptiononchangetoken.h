#pragma once

class ISubscriptionOnChangeBundler;

// A user's share of an on-change subscription; releasing it gives the share
// back. The bundler must outlive its tokens.
class SubscriptionOnchangeToken
{
public:
    explicit SubscriptionOnchangeToken(ISubscriptionOnChangeBundler *bundler);
    ~SubscriptionOnchangeToken();
    SubscriptionOnchangeToken(const SubscriptionOnchangeToken &) = delete;
    SubscriptionOnchangeToken &operator=(const SubscriptionOnchangeToken &) = delete;

private:
    ISubscriptionOnChangeBundler *m_bundler;
};
