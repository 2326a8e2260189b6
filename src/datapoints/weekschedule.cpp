/*
 * Holds a week as seven DaySchedule values that are copied by set points, so two weeks never share
 * a day. Assignment and setDay only overwrite days that already exist, so every constructor first
 * fills seven empty days. After clear() the week holds none, and copies into or out of it change
 * nothing.
 */
#include "datapoints/weekschedule.h"

#include <algorithm>

WeekSchedule::WeekSchedule()
{
    resetToEmptyDays();
}

WeekSchedule::WeekSchedule(const WeekSchedule &other)
{
    // Without the seven empty days the assignment below would find no days to copy into.
    resetToEmptyDays();
    *this = other;
}

WeekSchedule &WeekSchedule::operator=(const WeekSchedule &other)
{
    if (&other == this)
        return *this;
    // Days that either week lacks (after clear) are skipped.
    const int days = std::min({int(kDays), int(m_days.size()), int(other.m_days.size())});
    for (int day = 0; day < days; ++day)
        m_days[day].copySetPoints(other.m_days.at(day));
    return *this;
}

void WeekSchedule::getDay(int day, DaySchedule &out) const
{
    if (day >= 0 && day < m_days.size())
        out = m_days.at(day);
}

void WeekSchedule::setDay(int day, const DaySchedule &schedule)
{
    if (day >= 0 && day < kDays && day < m_days.size())
        m_days[day].copySetPoints(schedule);
}

void WeekSchedule::clear()
{
    m_days.clear();
}

void WeekSchedule::dump() const
{
    for (const DaySchedule &day : m_days)
        day.dump();
}

void WeekSchedule::resetToEmptyDays()
{
    m_days.clear();
    for (int day = 0; day < kDays; ++day)
        m_days.append(DaySchedule());
}
