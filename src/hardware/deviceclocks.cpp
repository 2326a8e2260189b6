/*
 * Supplies the system clocks and sleep that a DeviceClocks falls back on, and the millisecond
 * difference between two readings of either clock. orSystem copies the struct and fills only the
 * members left empty, so members already set are kept.
 */
#include "hardware/deviceclocks.h"

#include "foundation/qttimer.h"

#include <QThread>

#include <sys/time.h>
#include <time.h>

DeviceClocks DeviceClocks::orSystem() const
{
    DeviceClocks clocks = *this;
    if (!clocks.monotonic)
        clocks.monotonic = &DeviceClocks::systemMonotonic;
    if (!clocks.wall)
        clocks.wall = &DeviceClocks::systemWall;
    if (!clocks.sleep)
        clocks.sleep = &DeviceClocks::systemSleep;
    // The timer factory is passed to QtTimer::orDefault like the other members.
    clocks.timers = QtTimer::orDefault(clocks.timers);
    return clocks;
}

MonotonicTime DeviceClocks::systemMonotonic()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    MonotonicTime time;
    // The seconds are cut to 32 bits to fit MonotonicTime.
    time.seconds = static_cast<uint32_t>(now.tv_sec);
    time.nanoseconds = static_cast<uint32_t>(now.tv_nsec);
    return time;
}

WallTime DeviceClocks::systemWall()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    WallTime time;
    time.seconds = now.tv_sec;
    // Microseconds become 0 to 999 ms.
    time.milliseconds = static_cast<uint16_t>(now.tv_usec / 1000);
    return time;
}

void DeviceClocks::systemSleep(unsigned int msec)
{
    QThread::msleep(msec);
}

int64_t DeviceClocks::elapsedMs(const MonotonicTime &from, const MonotonicTime &to)
{
    // Both fields are widened before subtracting, so a smaller later field goes negative instead
    // of wrapping. From 5 s 900000000 ns to 6 s 100000000 ns gives 1 s and -800000000 ns, which
    // sum to 200 ms.
    const int64_t seconds = int64_t(to.seconds) - int64_t(from.seconds);
    const int64_t nanoseconds = int64_t(to.nanoseconds) - int64_t(from.nanoseconds);
    // Truncated toward zero, as one sum.
    return (seconds * 1000000000 + nanoseconds) / 1000000;
}

int64_t DeviceClocks::elapsedMs(const WallTime &from, const WallTime &to)
{
    // For example, from 10 s 950 ms to 11 s 20 ms: 1000 + 20 - 950 = 70 ms.
    return (to.seconds - from.seconds) * 1000 + int64_t(to.milliseconds) - int64_t(from.milliseconds);
}
