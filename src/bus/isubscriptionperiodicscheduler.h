#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>

class SubscriptionPeriodicToken;

// Shares one periodic subscription among users that ask for different
// periods: the bus is asked at the smallest period that a living token wants.
class ISubscriptionPeriodicScheduler : public QObject
{
    Q_OBJECT
public:
    explicit ISubscriptionPeriodicScheduler(QObject *parent = nullptr) : QObject(parent) {}
    ~ISubscriptionPeriodicScheduler() override = default;

    virtual std::shared_ptr<SubscriptionPeriodicToken> subscribe(uint32_t period) = 0;
    // Called by a token when it is released, with the period it was made for.
    virtual void unsubscribe(uint32_t period) = 0;

signals:
    void newValue(QByteArray data);
};
