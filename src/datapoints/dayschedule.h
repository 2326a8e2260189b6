#pragma once

#include "datapoints/setpoint.h"

#include <QList>
#include <QTime>

// One day of a weekly program: at most six set points (the slots of the
// day-schedule datapoint), kept in ascending time order when added one by one.
class DaySchedule
{
public:
    static constexpr int kMaxSetPoints = 6;

    DaySchedule() = default;
    DaySchedule(const DaySchedule &other) = default;
    DaySchedule &operator=(const DaySchedule &other);

    int getNumberOfSetPoints() const { return m_setPoints.size(); }
    const QList<SetPoint> &getSetPoints() const { return m_setPoints; }
    // Valid indexes are 0 .. count - 1; any other is logged and answers a
    // default set point.
    const SetPoint &getSetPoint(int index) const;

    // False (and logged) when the schedule is full; the list is sorted by time
    // after every addition.
    bool addSetPoint(const SetPoint &setPoint);
    // False (and logged) for an index at or past the end; a negative index
    // removes nothing.
    bool removeSetPoint(int index);
    // Removes the first set point equal in all four fields.
    bool removeSetPoint(const SetPoint &setPoint);
    void clear();
    // Takes the other schedule's set points as they are: no limit, no sort.
    void copySetPoints(const DaySchedule &other);

    bool operator==(const DaySchedule &other) const { return m_setPoints == other.m_setPoints; }
    bool operator!=(const DaySchedule &other) const { return !(*this == other); }

    // In list order: the first set point at or after the time, the last one
    // before it; null when there is none.
    const SetPoint *getSetPointAtOrAfter(const QTime &time) const;
    const SetPoint *getSetPointBefore(const QTime &time) const;
    // Lowers every activity above maxActivity to it.
    void capActivities(int maxActivity);

    // Writes the set points to the log (debug level).
    void dump() const;

private:
    QList<SetPoint> m_setPoints;
};
