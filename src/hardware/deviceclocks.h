#pragma once

#include "foundation/itimer.h"

#include <cstdint>
#include <functional>

// A reading of the monotonic clock, as the watchdog keeps it.
struct MonotonicTime
{
    uint32_t seconds = 0;
    uint32_t nanoseconds = 0;
};

// A reading of the wall clock with millisecond resolution.
struct WallTime
{
    int64_t seconds = 0;
    uint16_t milliseconds = 0;
};

using MonotonicClock = std::function<MonotonicTime()>;
using WallClock = std::function<WallTime()>;
// Blocks the calling thread for the given milliseconds.
using Sleeper = std::function<void(unsigned int msec)>;

// The time the hardware layer lives by: the two clocks, the sleep of a
// device thread's loop and the timers of the objects on the GUI thread. Tests
// hand in fakes (tests/support/fakedeviceclocks.h), so that the watchdog's,
// the press machine's and the fades' rules run without waiting; an empty
// member stands for the system's own.
struct DeviceClocks
{
    MonotonicClock monotonic;
    WallClock wall;
    Sleeper sleep;
    TimerFactory timers;

    // A copy with every empty member filled with the system's: the
    // monotonic clock, the wall clock, QThread::msleep and QTimer.
    DeviceClocks orSystem() const;

    static MonotonicTime systemMonotonic();
    static WallTime systemWall();
    static void systemSleep(unsigned int msec);

    // Milliseconds from one monotonic reading to a later one, truncated
    // toward zero, the way the watchdog measures a silence.
    static int64_t elapsedMs(const MonotonicTime &from, const MonotonicTime &to);
    // Milliseconds from one wall-clock reading to another.
    static int64_t elapsedMs(const WallTime &from, const WallTime &to);
};
