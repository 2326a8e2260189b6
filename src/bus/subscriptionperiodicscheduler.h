#pragma once

#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/isubscriptionperiodicscheduler.h"

#include <QPointer>

#include <mutex>
#include <vector>

// Keeps the periods the living tokens ask for and subscribes at the smallest
// of them. A subscription faster than anybody still needs is ended and set up
// again at the slower period; a faster wish waits for the next set-up.
class SubscriptionPeriodicScheduler : public ISubscriptionPeriodicScheduler
{
    Q_OBJECT
public:
    // The executioner is not owned and is left as it is on destruction; once
    // it is destroyed the scheduler no longer calls it.
    explicit SubscriptionPeriodicScheduler(ISubscriptionPeriodicExecutioner *executioner, QObject *parent = nullptr);

    std::shared_ptr<SubscriptionPeriodicToken> subscribe(uint32_t period) override;
    void unsubscribe(uint32_t period) override;

public slots:
    void onActivate(uint32_t period);
    void onDeactivate();
    void onUpdate(QByteArray data);

private:
    static constexpr uint32_t NoSubscription = 0xFFFFFFFF;

    // Call with the mutex held.
    void reschedule();

    std::vector<uint32_t> m_periods; // ascending, one entry per token
    std::mutex m_mutex;
    QPointer<ISubscriptionPeriodicExecutioner> m_executioner;
    uint32_t m_currentPeriod = NoSubscription;
};
