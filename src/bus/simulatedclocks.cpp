/*
 * Implements the running clocks of simulated nodes. Each stored 6-byte time of day is decoded,
 * moved on by the milliseconds a monotonic clock counted since the value was first seen or set,
 * and encoded again. Keyed by node, the map remembers per node the value a clock started from and
 * when.
 */
#include "bus/simulatedclocks.h"

#include <QElapsedTimer>

#include <utility>

namespace {

// Milliseconds since midnight (4 bytes, the upper four bits not counted) and
// days since 1 January 1984 (2 bytes), little-endian.
constexpr int kTimeOfDaySize = 6;
constexpr uint32_t kMsMask = 0x0FFFFFFF;
// 86,400,000 milliseconds in a day.
constexpr qint64 kMsPerDay = 24 * 3600 * 1000;
// The largest day number two bytes can hold.
constexpr qint64 kLastDay = 0xFFFF;

qint64 processMonotonicMs()
{
    // Started on the first call, so process times count from then; only differences are used.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

uint8_t byteAt(const QByteArray &value, int i)
{
    return uint8_t(value.at(i));
}

} // namespace

SimulatedClocks::SimulatedClocks(Monotonic monotonic)
    : m_monotonic(std::move(monotonic))
{}

qint64 SimulatedClocks::nowMs() const
{
    return m_monotonic ? m_monotonic() : processMonotonicMs();
}

QByteArray SimulatedClocks::later(const QByteArray &value, qint64 ms)
{
    // Unchanged for a value of the wrong size, the all-zero "not set" value, or no time to add.
    if (value.size() != kTimeOfDaySize || value.count('\0') == kTimeOfDaySize || ms <= 0)
        return value;
    const uint32_t msOfDay =
        (uint32_t(byteAt(value, 0)) | uint32_t(byteAt(value, 1)) << 8 | uint32_t(byteAt(value, 2)) << 16 |
         uint32_t(byteAt(value, 3)) << 24) &
        kMsMask;
    const qint64 days = qint64(byteAt(value, 4)) | qint64(byteAt(value, 5)) << 8;
    // Example: day 100 at 86,399,000 ms plus 2,000 ms gives total 8,726,401,000. That divides into
    // day 101 at 1,000 ms.
    const qint64 total = days * kMsPerDay + msOfDay + ms;
    // A result past day 65535 would not fit two bytes, so the value stays as stored.
    if (total / kMsPerDay > kLastDay)
        return value;
    const auto newMs = uint32_t(total % kMsPerDay);
    const auto newDays = uint16_t(total / kMsPerDay);
    QByteArray result(kTimeOfDaySize, '\0');
    for (int i = 0; i < 4; ++i)
        result[i] = char((newMs >> (8 * i)) & 0xFF);
    result[4] = char(newDays & 0xFF);
    result[5] = char(newDays >> 8);
    return result;
}

QByteArray SimulatedClocks::read(uint8_t nodeKey, const QByteArray &stored)
{
    const qint64 now = nowMs();
    auto running = m_running.find(nodeKey);
    // A stored value that differs from the one the clock ran from means the clock was set again,
    // so it restarts here.
    if (running == m_running.end() || running->second.from != stored) {
        // First seen, or stored in its place since: it runs from here.
        m_running[nodeKey] = Running{stored, now};
        return stored;
    }
    return later(stored, now - running->second.sinceMs);
}

void SimulatedClocks::set(uint8_t nodeKey, const QByteArray &value)
{
    // The start moment is reset even if the value equals the one already running, so a repeated
    // set restarts the count.
    m_running[nodeKey] = Running{value, nowMs()};
}
