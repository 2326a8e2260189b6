#pragma once

#include "datapoints/dayschedule.h"

#include <QList>

// The day schedules of one week, day 0 to day 6, handled as one value.
// Copies never share days: copying a week copies the set points day by day.
class WeekSchedule
{
public:
    static constexpr int kDays = 7;

    // Seven empty days.
    WeekSchedule();
    WeekSchedule(const WeekSchedule &other);
    WeekSchedule &operator=(const WeekSchedule &other);
    ~WeekSchedule() = default;

    // Leaves out unchanged for a day the week does not hold.
    void getDay(int day, DaySchedule &out) const;
    // Replaces the set points of day 0..6; other day numbers are ignored.
    void setDay(int day, const DaySchedule &schedule);
    // Removes all days; a cleared week holds none.
    void clear();
    void dump() const;

private:
    void resetToEmptyDays();

    QList<DaySchedule> m_days;
};
