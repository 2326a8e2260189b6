/*
 * Holds a local date and time as six plain integers, converts it to and from QDateTime and the C
 * library's broken-down time, compares values field by field, and formats them as fixed text,
 * locale text or a signed hours-and-minutes span. The all-zero value, which the default
 * constructor and clear() give, stands for "not set" and makes the formatting and span methods
 * return their not-set results.
 */
#include "foundation/kvodate.h"

#include <QLocale>

#include <cstdio>
#include <ctime>
#include <tuple>

KVODate::KVODate(const QDateTime &dateTime)
    : year(dateTime.date().year())
    , month(dateTime.date().month())
    , day(dateTime.date().day())
    , hour(dateTime.time().hour())
    , minute(dateTime.time().minute())
    , second(dateTime.time().second())
{}

void KVODate::clear()
{
    *this = KVODate();
}

void KVODate::setToNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // struct tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
}

bool KVODate::isNull() const
{
    return *this == KVODate();
}

bool KVODate::operator==(const KVODate &other) const
{
    return std::tie(year, month, day, hour, minute, second) ==
           std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
}

bool KVODate::operator>(const KVODate &other) const
{
    // std::tie compares the tuples lexicographically: the first field that differs decides, so a
    // later month wins whatever the days are.
    return std::tie(year, month, day, hour, minute, second) >
           std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
}

QDateTime KVODate::toQDateTime() const
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // Qt would turn an impossible time of a valid date into midnight.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::LocalTime);
}

std::string KVODate::toString() const
{
    char text[60];
    std::snprintf(text, sizeof(text), "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

QString KVODate::toLocalString() const
{
    if (isNull())
        return qtTrId("NOT_SET");
    return QLocale().toString(toQDateTime(), QLocale::ShortFormat);
}

QString KVODate::toLocalString(const QString &format) const
{
    if (isNull())
        return qtTrId("NOT_SET");
    return QLocale().toString(toQDateTime(), format);
}

QString KVODate::durationTo(const KVODate &other) const
{
    if (other.isNull() || isNull())
        return QString();
    // QDateTime::secsTo gives 0 when either side is invalid, so impossible fields on either value
    // end as "-00:00".
    const qint64 seconds = toQDateTime().secsTo(other.toQDateTime());
    const qint64 magnitude = seconds > 0 ? seconds : -seconds;
    // The magnitude is split with the remaining seconds dropped: 5400 s gives 1 h and 30 min,
    // "01:30", and 59 s gives "00:00". Hours above 99 take more digits, as 2 is only the minimum
    // width.
    const qint64 hours = magnitude / 3600;
    const qint64 minutes = (magnitude - hours * 3600) / 60;
    const QString text =
        QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
    // Zero counts as the past: "-00:00".
    return seconds > 0 ? text : QLatin1Char('-') + text;
}

QString KVODate::durationTo(const QDateTime &other) const
{
    return durationTo(KVODate(other));
}
