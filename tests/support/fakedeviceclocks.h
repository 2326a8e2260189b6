#pragma once

#include "faketimers.h"
#include "hardware/deviceclocks.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>

class QThread;

// Monotonic and wall clocks, sleeps and timers of the hardware layer that move
// only when the test moves them: hand clocks() to the object under test, then
// advance() moves both clocks and fires the timers that fall due, in order,
// each with the clocks reading its moment. The clocks may be read from any
// thread. A sleep is recorded and returns at once (a device thread's sleep
// yields a millisecond, so that a loop under test does not spin).
class FakeDeviceClocks
{
public:
    // The monotonic clock starts at 1000 s, the wall clock at 1700000000 s.
    FakeDeviceClocks();
    ~FakeDeviceClocks();
    FakeDeviceClocks(const FakeDeviceClocks &) = delete;
    FakeDeviceClocks &operator=(const FakeDeviceClocks &) = delete;

    DeviceClocks clocks();
    FakeTimers &timers() { return m_timers; }

    // Milliseconds since the start.
    qint64 now() const { return m_now; }
    void advance(qint64 msec);
    // Sets the wall clock alone back (negative) or forth; the monotonic clock
    // and the timers stay.
    void shiftWallClock(qint64 msec);

    MonotonicTime monotonic() const;
    WallTime wall() const;

    // The milliseconds of every sleep asked for so far, and of those asked
    // for on the test's own thread.
    QList<unsigned int> sleeps() const;
    QList<unsigned int> ownSleeps() const;
    void clearSleeps();

private:
    struct Shared;

    FakeTimers m_timers;
    std::atomic<qint64> m_now{0};
    std::atomic<qint64> m_wallShift{0};
    std::shared_ptr<Shared> m_shared;
};
