#pragma once

#include <QByteArray>
#include <QObject>

// Carries out one on-change subscription of one datapoint on the bus.
// `activated` follows a successful subscription, `deactivated` its end (also
// when the executioner gave up), `update` every value the bus delivers.
class ISubscriptionOnChangeExecutioner : public QObject
{
    Q_OBJECT
public:
    explicit ISubscriptionOnChangeExecutioner(QObject *parent = nullptr) : QObject(parent) {}
    ~ISubscriptionOnChangeExecutioner() override = default;

    virtual bool activate() = 0;
    virtual bool deactivate() = 0;
    // A whole serialised message delivered for this subscription's handle.
    virtual void handleMessage(const QByteArray &message) = 0;
    // The 16-byte handle that routes deliveries to this executioner.
    virtual const QByteArray &handle() const = 0;

signals:
    void activated();
    void deactivated();
    void update(QByteArray data);
};
