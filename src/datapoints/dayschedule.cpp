/*
 * Keeps one day's set points in a QList. Additions are capped at kMaxSetPoints and sorted, while
 * copying takes another schedule's list as it stands, so the searches run in list order and give a
 * time-ordered answer only on a sorted list.
 */
#include "datapoints/dayschedule.h"

#include "foundation/logger.h"

#include <algorithm>

namespace {

// Set point time in milliseconds since midnight, the unit of QTime::msecsSinceStartOfDay; a set
// point has no seconds. Example: 07:30 gives (7 × 60 + 30) × 60000 = 27,000,000.
int msecsOf(const SetPoint &setPoint)
{
    return (setPoint.getHour() * 60 + setPoint.getMinute()) * 60 * 1000;
}

} // namespace

DaySchedule &DaySchedule::operator=(const DaySchedule &other)
{
    copySetPoints(other);
    return *this;
}

const SetPoint &DaySchedule::getSetPoint(int index) const
{
    if (index >= 0 && index < m_setPoints.size())
        return m_setPoints.at(index);
    LOGF(LogLevel::Critical, "Requested set point does not exist");
    // A function-local static, so the returned reference stays valid after the call.
    static const SetPoint none;
    return none;
}

bool DaySchedule::addSetPoint(const SetPoint &setPoint)
{
    if (m_setPoints.size() < kMaxSetPoints) {
        m_setPoints.append(setPoint);
        // The sort uses SetPoint's operator< and re-sorts the whole list, including entries taken
        // unsorted by copySetPoints.
        std::sort(m_setPoints.begin(), m_setPoints.end());
        return true;
    }
    LOGF(LogLevel::Warning, "Maximum set points reached, cannot add new set point to day schedule.");
    return false;
}

bool DaySchedule::removeSetPoint(int index)
{
    if (index < m_setPoints.size()) {
        if (index >= 0)
            m_setPoints.removeAt(index);
        return true;
    }
    LOGF(LogLevel::Error, "Cannot remove item at index: %d", index);
    return false;
}

bool DaySchedule::removeSetPoint(const SetPoint &setPoint)
{
    return m_setPoints.removeOne(setPoint);
}

void DaySchedule::clear()
{
    m_setPoints.clear();
}

void DaySchedule::copySetPoints(const DaySchedule &other)
{
    // Copying from itself must not empty the schedule.
    if (&other != this)
        m_setPoints = other.m_setPoints;
}

const SetPoint *DaySchedule::getSetPointAtOrAfter(const QTime &time) const
{
    const int msecs = time.msecsSinceStartOfDay();
    for (const SetPoint &setPoint : m_setPoints) {
        // Example: with set points at 06:00 and 08:00, 07:00 gives 08:00, and 08:00 gives 08:00
        // itself.
        if (msecsOf(setPoint) >= msecs)
            return &setPoint;
    }
    return nullptr;
}

const SetPoint *DaySchedule::getSetPointBefore(const QTime &time) const
{
    const int msecs = time.msecsSinceStartOfDay();
    const SetPoint *found = nullptr;
    for (const SetPoint &setPoint : m_setPoints) {
        // Keeps overwriting, so the answer is the last earlier entry in the list: for 06:00 and
        // 08:00 at time 08:00 it is 06:00.
        if (msecsOf(setPoint) < msecs)
            found = &setPoint;
    }
    return found;
}

void DaySchedule::capActivities(int maxActivity)
{
    for (SetPoint &setPoint : m_setPoints) {
        if (setPoint.getActivity() > maxActivity)
            setPoint.setActivity(maxActivity);
    }
}

void DaySchedule::dump() const
{
    LOGF(LogLevel::Debug, "Day schedule with %d set points", m_setPoints.size());
    for (const SetPoint &setPoint : m_setPoints) {
        LOGF(LogLevel::Debug, "  %02d:%02d activity %d temperature %.1f", setPoint.getHour(), setPoint.getMinute(),
             setPoint.getActivity(), double(setPoint.getTemperature()));
    }
}
