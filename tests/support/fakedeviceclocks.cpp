/*
 * Derives both clocks from one millisecond counter, m_now, plus a wall-clock shift, and records
 * sleeps in a block shared under a mutex. advance steps m_now from one timer due time to the next,
 * so FakeTimers fires each expiry while the clocks read its moment.
 */
#include "fakedeviceclocks.h"

#include <QMutexLocker>
#include <QThread>

namespace {

const qint64 monotonicStartMs = 1000 * 1000;
const qint64 wallStartMs = qint64(1700000000) * 1000;

} // namespace

// Held through a shared_ptr, so the sleep function keeps it alive even if it outlives the clocks
// object; owner is the constructing thread.
struct FakeDeviceClocks::Shared
{
    QThread *owner = nullptr;
    mutable QMutex mutex;
    QList<unsigned int> sleeps;
    QList<unsigned int> ownSleeps;
};

FakeDeviceClocks::FakeDeviceClocks()
    : m_shared(std::make_shared<Shared>())
{
    m_shared->owner = QThread::currentThread();
}

FakeDeviceClocks::~FakeDeviceClocks() = default;

DeviceClocks FakeDeviceClocks::clocks()
{
    DeviceClocks clocks;
    // These capture this, so unlike sleep they must not be called once the clocks object is gone.
    clocks.monotonic = [this] { return monotonic(); };
    clocks.wall = [this] { return wall(); };
    std::shared_ptr<Shared> shared = m_shared;
    clocks.sleep = [shared](unsigned int msec) {
        {
            QMutexLocker lock(&shared->mutex);
            shared->sleeps.append(msec);
            if (QThread::currentThread() == shared->owner)
                shared->ownSleeps.append(msec);
        }
        // The lock is already released, so other threads can record while one waits; on the owner
        // thread sleep returns at once.
        if (QThread::currentThread() != shared->owner)
            QThread::msleep(1);
    };
    clocks.timers = m_timers.factory();
    return clocks;
}

void FakeDeviceClocks::advance(qint64 msec)
{
    const qint64 target = m_now + msec;
    // Timer by timer, so that each expiry reads the clocks at its moment.
    for (;;) {
        const qint64 untilNext = m_timers.untilNext();
        // A negative untilNext means no timer is pending. With advance(100) and timers due at 30
        // and 80, m_now goes to 30 and fires, then to 80 and fires, then the last 20 ms bring it
        // to 100.
        if (untilNext < 0 || m_now + untilNext > target)
            break;
        m_now += untilNext;
        m_timers.advance(untilNext);
    }
    // The remainder also moves the timers, keeping their time in step with m_now.
    m_timers.advance(target - m_now);
    m_now = target;
}

void FakeDeviceClocks::shiftWallClock(qint64 msec)
{
    m_wallShift += msec;
}

MonotonicTime FakeDeviceClocks::monotonic() const
{
    const qint64 ms = monotonicStartMs + m_now;
    MonotonicTime time;
    time.seconds = uint32_t(ms / 1000);
    // With m_now at 1500, ms is 1001500, giving 1001 seconds and 500000000 nanoseconds.
    time.nanoseconds = uint32_t(ms % 1000) * 1000000u;
    return time;
}

WallTime FakeDeviceClocks::wall() const
{
    const qint64 ms = wallStartMs + m_now + m_wallShift;
    WallTime time;
    time.seconds = ms / 1000;
    time.milliseconds = uint16_t(ms % 1000);
    return time;
}

QList<unsigned int> FakeDeviceClocks::sleeps() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->sleeps;
}

QList<unsigned int> FakeDeviceClocks::ownSleeps() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->ownSleeps;
}

void FakeDeviceClocks::clearSleeps()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->sleeps.clear();
    m_shared->ownSleeps.clear();
}
