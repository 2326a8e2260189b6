/*
 * Gives local time from a system clock that keeps standard time, adding one hour while the
 * daylight-saving setting is on and the European rule says summer. The setting is a callable
 * queried on every call of isDaylightSavingActive(); the enumeration constructor wraps a read of
 * the datapoint into that callable. isEUDaylightSavingTime computes the last Sundays of March and
 * October from the year alone and compares wall-clock readings.
 */
#include "datapoints/rtcsystemtimeprovider.h"

#include "datapoints/imetadatapointenum.h"

namespace {

// The rule compares clock readings, whatever time zone the process runs in.
QDateTime wallClock(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

bool isEUDaylightSavingTime(const QDateTime &t, bool shifted)
{
    const int y = t.date().year();
    // Worked for 2024: q = 10120 / 4 = 2530, start day 31 - 2534 % 7 = 31 (Sunday 31 March), end
    // day 31 - 2531 % 7 = 27 (Sunday 27 October).
    const int q = 5 * y / 4;
    const int startDay = 31 - (q + 4) % 7;
    const int endDay = 31 - (q + 1) % 7;
    const QTime startTime = shifted ? QTime(1, 0) : QTime(2, 0);
    const QTime endTime = shifted ? QTime(3, 0) : QTime(2, 0);

    const QDateTime start = wallClock(QDate(y, 3, startDay), startTime);
    const QDateTime end = wallClock(QDate(y, 10, endDay), endTime);
    // The zone or offset of t is dropped: only its date and time fields are compared.
    const QDateTime now = wallClock(t.date(), t.time());
    // Both bounds are exclusive, so the exact switching instants count as standard time.
    return start < now && now < end;
}

RTCSystemTimeProvider::RTCSystemTimeProvider(DaylightSavingSetting dstSetting, SystemClock clock)
    : m_dstSetting(std::move(dstSetting))
    , m_clock(std::move(clock))
{}

RTCSystemTimeProvider::RTCSystemTimeProvider(IMetaDataPointEnum *dstSetting, SystemClock clock)
    : RTCSystemTimeProvider(
          [dstSetting] {
              if (!dstSetting)
                  return false;
              bool ok = false;
              // A failed read counts as off, the same as a value of 0.
              const uint8_t value = dstSetting->getValue(&ok, 0);
              return ok && value > 0;
          },
          std::move(clock))
{}

QDateTime RTCSystemTimeProvider::systemDateTime() const
{
    // Without an injected clock, QDateTime::currentDateTime() gives the process's local time.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QDateTime RTCSystemTimeProvider::currentDateTime()
{
    const QDateTime now = systemDateTime();
    // The rule is tested on the unshifted standard-time reading: 12:00 on 1 July comes back as
    // 13:00.
    if (isDaylightSavingActive() && isEUDaylightSavingTime(now, false))
        return now.addSecs(3600);
    return now;
}

bool RTCSystemTimeProvider::isDaylightSavingActive()
{
    return m_dstSetting && m_dstSetting();
}

bool RTCSystemTimeProvider::hasDaylightSaving()
{
    // True only when the setting is on and the current reading falls in summer time.
    return isDaylightSavingActive() && isEUDaylightSavingTime(systemDateTime(), false);
}

bool RTCSystemTimeProvider::isDaylightTime(const QDateTime &dateTime)
{
    if (!isDaylightSavingActive())
        return false;
    // The setting was read just now; reading it again for hasDaylightSaving()
    // would be a second bus access for the same answer.
    const bool summerNow = isEUDaylightSavingTime(systemDateTime(), false);
    // While it is summer now, the given dateTime is judged with the bounds 01:00 and 03:00;
    // otherwise with 02:00 for both.
    return isEUDaylightSavingTime(dateTime, summerNow);
}
