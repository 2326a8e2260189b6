/*
 * Answers local time and daylight-saving questions through QDateTime, reading the given clock when
 * there is one.
 */
#include "foundation/internalsystemtimeprovider.h"

#include <QTimeZone>

InternalSystemTimeProvider::InternalSystemTimeProvider(SystemClock clock)
    : m_clock(std::move(clock))
{}

QDateTime InternalSystemTimeProvider::currentDateTime()
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool InternalSystemTimeProvider::isDaylightSavingActive()
{
    return currentDateTime().isDaylightTime();
}

bool InternalSystemTimeProvider::hasDaylightSaving()
{
    // True when the current time's zone uses daylight saving at all, even outside its season.
    return currentDateTime().timeZone().hasDaylightTime();
}

bool InternalSystemTimeProvider::isDaylightTime(const QDateTime &dateTime)
{
    return dateTime.isDaylightTime();
}
