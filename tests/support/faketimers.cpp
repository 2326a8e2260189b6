/*
 * Gives FakeTimers and every FakeTimer it makes one shared State: the clock, a start counter and a
 * registry of live timers. Each timer adds itself to the registry when built and removes itself
 * when destroyed. The shared_ptr keeps State alive for timers that outlive FakeTimers. advance()
 * repeatedly takes the earliest active timer from nextDue(), moves the clock to its due time,
 * expires it and runs its callback, until the next one lies beyond the target.
 */
#include "faketimers.h"

#include <algorithm>
#include <vector>

namespace {

class FakeTimer;

} // namespace

struct FakeTimers::State
{
    qint64 now = 0;
    // Grows on every start(), giving each start a unique order for breaking ties between equal due
    // times.
    quint64 starts = 0;
    std::vector<FakeTimer *> timers;
};

namespace {

class FakeTimer : public ITimer
{
public:
    explicit FakeTimer(std::shared_ptr<FakeTimers::State> state)
        : m_state(std::move(state))
    {
        m_state->timers.push_back(this);
    }
    ~FakeTimer() override
    {
        auto &timers = m_state->timers;
        timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    }

    void setCallback(std::function<void()> callback) override { m_callback = std::move(callback); }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    bool isSingleShot() const override { return m_singleShot; }
    void setInterval(int msec) override { m_interval = msec; }
    int interval() const override { return m_interval; }
    void start() override
    {
        m_active = true;
        // Restarting an active timer reschedules it from now. For example, now 100 and interval 50
        // give due 150.
        m_due = m_state->now + m_interval;
        m_start = ++m_state->starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    qint64 due() const { return m_due; }
    quint64 startOrder() const { return m_start; }

    // Marks the expiry and hands out what to call.
    std::function<void()> expire()
    {
        // A single-shot timer is deactivated before its callback runs, so the callback can start
        // it again.
        if (m_singleShot)
            m_active = false;
        else
            m_due += std::max(m_interval, 1);
        return m_callback;
    }

private:
    std::shared_ptr<FakeTimers::State> m_state;
    std::function<void()> m_callback;
    bool m_singleShot = false;
    bool m_active = false;
    int m_interval = 0;
    qint64 m_due = 0;
    quint64 m_start = 0;
};

// Scans every timer. An equal due time goes to the smaller start number, the one started earlier.
FakeTimer *nextDue(const FakeTimers::State &state)
{
    FakeTimer *next = nullptr;
    for (FakeTimer *timer : state.timers) {
        if (!timer->isActive())
            continue;
        if (!next || timer->due() < next->due()
            || (timer->due() == next->due() && timer->startOrder() < next->startOrder()))
            next = timer;
    }
    return next;
}

} // namespace

FakeTimers::FakeTimers()
    : m_state(std::make_shared<State>())
{}

FakeTimers::~FakeTimers() = default;

TimerFactory FakeTimers::factory()
{
    std::shared_ptr<State> state = m_state;
    return [state]() -> std::unique_ptr<ITimer> { return std::make_unique<FakeTimer>(state); };
}

qint64 FakeTimers::now() const
{
    return m_state->now;
}

void FakeTimers::advance(qint64 msec)
{
    const qint64 target = m_state->now + msec;
    // nextDue() is asked again each round because callbacks may create, start, stop or destroy
    // timers. A timer started by a callback and due within the target fires in the same advance().
    while (FakeTimer *timer = nextDue(*m_state)) {
        if (timer->due() > target)
            break;
        m_state->now = timer->due();
        // The callback may destroy the timer: it runs from a copy.
        const std::function<void()> callback = timer->expire();
        if (callback)
            callback();
    }
    // The clock always ends at the target, even when nothing fell due. advance(0) fires only
    // timers due now.
    m_state->now = target;
}

int FakeTimers::count() const
{
    return int(m_state->timers.size());
}

int FakeTimers::activeCount() const
{
    return int(std::count_if(m_state->timers.begin(), m_state->timers.end(),
                             [](const FakeTimer *timer) { return timer->isActive(); }));
}

qint64 FakeTimers::untilNext() const
{
    const FakeTimer *next = nextDue(*m_state);
    return next ? next->due() - m_state->now : -1;
}
