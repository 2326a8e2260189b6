#pragma once

#include "foundation/ilocaltimeprovider.h"

#include <QDateTime>

#include <functional>

class IMetaDataPointTimestamp;

// The installation's clock: the master appliance's date and time datapoint,
// which keeps standard time. It is read from the appliance at the first
// look and runs on from that reading with the process's monotonic clock, so
// that asking the time costs no bus access. refresh() reads it again and
// takes what the appliance says, so that a change made at the appliance or by
// another unit, and the appliance clock's drift, show; a failed read leaves
// it running on from the last reading.
// Setting it writes the datapoint; the time written then runs on. Until a
// reading or a setting succeeded it is the system clock (the first look
// tries one read). GUI thread only.
class ApplianceClock
{
public:
    // Milliseconds of a monotonic clock.
    using Monotonic = std::function<qint64()>;

    // The datapoint is not owned and may be null. Empty clocks are the
    // system's.
    explicit ApplianceClock(IMetaDataPointTimestamp *source, SystemClock fallback = SystemClock(),
                            Monotonic monotonic = Monotonic());

    // The clock's date and time, as local time without daylight saving.
    QDateTime now();
    // Reads the appliance's clock again and runs on from what it says; false,
    // and the clock left as it runs, when it cannot be read.
    bool refresh();
    // Writes the standard-time date and time to the appliance; true, and the
    // clock runs on from it, once the write reached the appliance.
    bool set(const QDateTime &standardTime);

private:
    qint64 elapsedMs() const;
    bool read();
    void takeReading(const QDateTime &reading);

    IMetaDataPointTimestamp *m_source;
    SystemClock m_fallback;
    Monotonic m_monotonic;
    bool m_readTried = false;
    // Whether the last refresh failed, so that an appliance that stays
    // unreadable is logged once, not at every refresh.
    bool m_refreshFailed = false;
    // Invalid while the system clock stands in.
    QDateTime m_reading;
    qint64 m_readingAtMs = 0;
};
