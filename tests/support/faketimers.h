#pragma once

#include "foundation/itimer.h"

#include <QtGlobal>

#include <memory>

// Timers on a clock that moves only when the test moves it: hand factory()
// to the object under test, then advance() fires what falls due, in order of
// due time (then of starting), without waiting.
class FakeTimers
{
public:
    FakeTimers();
    ~FakeTimers();
    FakeTimers(const FakeTimers &) = delete;
    FakeTimers &operator=(const FakeTimers &) = delete;

    TimerFactory factory();

    // Milliseconds since this clock was made.
    qint64 now() const;
    // Moves the clock on, firing each timer as its moment comes.
    void advance(qint64 msec);
    // Timers made and not yet destroyed, and those of them running.
    int count() const;
    int activeCount() const;
    // Milliseconds until the next timer falls due; -1 when none runs.
    qint64 untilNext() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
