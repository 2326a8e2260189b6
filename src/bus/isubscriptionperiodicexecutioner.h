#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>

// Carries out one periodic subscription of one datapoint on the bus.
// `activated` reports the period the subscription was set up with,
// `deactivated` its end (also when the executioner gave up), `update` every
// value the bus delivers.
class ISubscriptionPeriodicExecutioner : public QObject
{
    Q_OBJECT
public:
    explicit ISubscriptionPeriodicExecutioner(QObject *parent = nullptr) : QObject(parent) {}
    ~ISubscriptionPeriodicExecutioner() override = default;

    // The period is kept even when the subscription cannot be set up now;
    // it is used the next time it is.
    virtual bool activate(uint32_t period) = 0;
    virtual bool deactivate() = 0;
    // A whole serialised message delivered for this subscription's handle.
    virtual void handleMessage(const QByteArray &message) = 0;
    // The 16-byte handle that routes deliveries to this executioner.
    virtual const QByteArray &handle() const = 0;

signals:
    void activated(uint32_t period);
    void deactivated();
    void update(QByteArray data);
};
