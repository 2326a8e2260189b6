/*
 * Checks hour and minute for a time of day, and orders a time against another hour and minute.
 */
#include "datapoints/clocktime.h"

namespace {

bool isValidTime(int hour, int minute)
{
    // Unsigned comparisons refuse negative values as well.
    return unsigned(hour) <= 23 && unsigned(minute) <= 59;
}

} // namespace

ClockTime::ClockTime(int hour, int minute, int value)
    : m_value(uint8_t(value & 0xFF))
{
    if (isValidTime(hour, minute)) {
        m_hour = hour;
        m_minute = minute;
    }
}

int ClockTime::setTime(int hour, int minute)
{
    if (!isValidTime(hour, minute))
        return -1;
    m_hour = hour;
    m_minute = minute;
    return 0;
}

int ClockTime::compare(int hour, int minute) const
{
    // Hours decide first; minutes only break a tie, so 9:59 is earlier than 10:00.
    if (m_hour != hour)
        return m_hour < hour ? -1 : 1;
    if (m_minute != minute)
        return m_minute < minute ? -1 : 1;
    return 0;
}
