#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>

// The clocks of the simulated appliances: each node's date and time
// (object 0x3042, sub-index 0, the 6-byte time of day). The simulation files
// hold the time a clock was last set to, which does not run by itself; read
// through here, it has run on since. A clock runs from the value it was first
// seen with, or last set to, counted on a monotonic clock from that moment;
// a value stored in its place (by this program, or by another process that
// writes the live file) starts it again from that value. A value that is not
// a time of day, or "not set" (six zero bytes), does not run.
class SimulatedClocks
{
public:
    // Milliseconds of a monotonic clock.
    using Monotonic = std::function<qint64()>;

    static constexpr uint16_t kIndex = 0x3042;
    static constexpr uint8_t kSubIndex = 0;

    // An empty clock is the process's.
    explicit SimulatedClocks(Monotonic monotonic = Monotonic());

    static bool isClock(uint16_t index, uint8_t subIndex) { return index == kIndex && subIndex == kSubIndex; }

    // What the node's clock reads now, the files holding this value for it.
    QByteArray read(uint8_t nodeKey, const QByteArray &stored);
    // The node's clock was set to the value: it runs from it from now on,
    // also when the files held that value already.
    void set(uint8_t nodeKey, const QByteArray &value);

    // The time of day the value holds, moved on by the milliseconds; the value
    // itself when it is no time of day, is not set, or the result would not fit.
    static QByteArray later(const QByteArray &value, qint64 ms);

private:
    qint64 nowMs() const;

    struct Running
    {
        QByteArray from;
        qint64 sinceMs = 0;
    };
    Monotonic m_monotonic;
    std::map<uint8_t, Running> m_running;
};
