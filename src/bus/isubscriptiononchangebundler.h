#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class SubscriptionOnchangeToken;

// Shares one on-change subscription among its users: the subscription lasts
// while any token handed out by `subscribe` lives.
class ISubscriptionOnChangeBundler : public QObject
{
    Q_OBJECT
public:
    explicit ISubscriptionOnChangeBundler(QObject *parent = nullptr) : QObject(parent) {}
    ~ISubscriptionOnChangeBundler() override = default;

    virtual std::shared_ptr<SubscriptionOnchangeToken> subscribe() = 0;
    // Called by a token when it is released.
    virtual void unsubscribe() = 0;

signals:
    void newValue(QByteArray data);
};
