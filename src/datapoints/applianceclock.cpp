/*
 * Answers the appliance's time without a bus access per call. A reading of the datapoint is stored
 * together with the monotonic millisecond count at which it was taken, and now() adds the
 * milliseconds elapsed since then. The first now() tries a single read; refresh() and set()
 * replace the stored reading. While no reading has succeeded, now() returns the fallback, or the
 * system clock when no fallback is given.
 */
#include "datapoints/applianceclock.h"

#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/logger.h"

#include <QElapsedTimer>

namespace {

// Counted on the wall clock: the appliance's clock has no daylight saving,
// whatever time zone the process runs in.
QDateTime wallClockPlus(const QDateTime &reading, qint64 ms)
{
    // Adding in UTC skips daylight-saving jumps; e.g. 01:30 plus 3,600,000 ms gives 02:30 even on
    // a night when the process's zone changes its clocks.
    const QDateTime later = QDateTime(reading.date(), reading.time(), Qt::UTC).addMSecs(ms);
    return QDateTime(later.date(), later.time(), Qt::LocalTime);
}

qint64 processMonotonicMs()
{
    // Started on first use, so counts start from the first call in the process; only differences
    // between counts are used.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

ApplianceClock::ApplianceClock(IMetaDataPointTimestamp *source, SystemClock fallback, Monotonic monotonic)
    : m_source(source)
    , m_fallback(std::move(fallback))
    , m_monotonic(std::move(monotonic))
{}

qint64 ApplianceClock::elapsedMs() const
{
    return m_monotonic ? m_monotonic() : processMonotonicMs();
}

void ApplianceClock::takeReading(const QDateTime &reading)
{
    // Relabelled as local time without conversion, so the date and time fields stay exactly what
    // the appliance sent.
    m_reading = QDateTime(reading.date(), reading.time(), Qt::LocalTime);
    m_readingAtMs = elapsedMs();
}

bool ApplianceClock::read()
{
    m_readTried = true;
    bool ok = false;
    const QDateTime reading = m_source->getValue(&ok, 0).toQDateTime();
    if (!ok || !reading.isValid())
        return false;
    takeReading(reading);
    return true;
}

QDateTime ApplianceClock::now()
{
    // m_readTried makes this a one-time attempt; later failures show only through refresh.
    if (!m_readTried && m_source && !read()) {
        LOGF(LogLevel::Warning, "The appliance's clock could not be read: the system clock stands in");
        m_refreshFailed = true;
    }
    if (!m_reading.isValid())
        return m_fallback ? m_fallback() : QDateTime::currentDateTime();
    return wallClockPlus(m_reading, elapsedMs() - m_readingAtMs);
}

bool ApplianceClock::refresh()
{
    if (!m_source)
        return false;
    if (read()) {
        m_refreshFailed = false;
        return true;
    }
    if (!m_refreshFailed) {
        if (m_reading.isValid())
            LOGF(LogLevel::Warning, "The appliance's clock could not be read again: it runs on from the last reading");
        else
            LOGF(LogLevel::Warning, "The appliance's clock could not be read: the system clock stands in");
    }
    m_refreshFailed = true;
    return false;
}

bool ApplianceClock::set(const QDateTime &standardTime)
{
    if (!m_source || !standardTime.isValid())
        return false;
    // Whole seconds, as the appliance keeps them.
    const QTime time = standardTime.time();
    const QDateTime value(standardTime.date(), QTime(time.hour(), time.minute(), time.second()), Qt::LocalTime);
    if (!m_source->setValue(KVODate(value))) {
        LOGF(LogLevel::Error, "The appliance's clock could not be set to %s",
             qUtf8Printable(value.toString(Qt::ISODate)));
        return false;
    }
    m_readTried = true;
    takeReading(value);
    return true;
}
