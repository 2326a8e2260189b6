/*
 * Wraps seven owned day programs, Monday at index 0, as one weekly program and searches across day
 * boundaries for the next or the currently active switch point. Both searches turn Qt's dayOfWeek
 * (Monday 1 to Sunday 7) into an index and call read() on each day program before asking it. They
 * map indexes through dayOfWeek so the scan can run past Sunday or before Monday. The activity
 * lists are borrowed pointers and read back as empty lists when null.
 */
#include "datapoints/weektimeprogram.h"

#include "foundation/localtimeprovider.h"

WeekTimeProgram::WeekTimeProgram(IFunctionUnit *pool, const QStringList *activityNames,
                                 const QList<double> *activitySetPoints, Days days)
    : m_pool(pool)
    , m_days(std::move(days))
    , m_activityNames(activityNames)
    , m_activitySetPoints(activitySetPoints)
{}

WeekTimeProgram::~WeekTimeProgram() = default;

// True only when at least one target day exists and every existing target wrote successfully. An
// unknown source gives false at once, unknown target numbers are skipped, and an empty target list
// gives false.
bool WeekTimeProgram::copyDay(uint8_t sourceDay, const QList<uint8_t> &targetDays)
{
    IDayTimeProgram *source = getDayTimeProgram(sourceDay);
    if (!source)
        return false;
    bool copied = false;
    bool written = true;
    for (uint8_t targetDay : targetDays) {
        IDayTimeProgram *target = getDayTimeProgram(targetDay);
        if (!target)
            continue;
        copied = true;
        target->copyFrom(*source);
        // Every target is written, also after one has failed.
        written = target->write() && written;
    }
    return copied && written;
}

IDayTimeProgram *WeekTimeProgram::getDayTimeProgram(uint8_t day)
{
    // Any day number of 7 or more gives null.
    return day < m_days.size() ? m_days[day].get() : nullptr;
}

QStringList WeekTimeProgram::activityNames() const
{
    return m_activityNames ? *m_activityNames : QStringList();
}

QList<double> WeekTimeProgram::activitySetPoints() const
{
    return m_activitySetPoints ? *m_activitySetPoints : QList<double>();
}

ITimeProgramSwitchPoint *WeekTimeProgram::getNextSwitchPoint(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return nullptr;
    QDateTime at = dateTime;
    // A Wednesday gives index 2.
    const int today = at.date().dayOfWeek() - 1;
    // Today, the six days after it, and today's weekday a week later.
    for (int day = today; day <= today + kDays; ++day) {
        if (IDayTimeProgram *program = dayOfWeek(day)) {
            program->read();
            if (ITimeProgramSwitchPoint *next = program->getNextSwitchPoint(at.time()))
                return next;
        }
        // Later days are searched from midnight, so any switch point of that day counts.
        at = at.addDays(1);
        at.setTime(QTime(0, 0));
    }
    return nullptr;
}

ITimeProgramSwitchPoint *WeekTimeProgram::getNextSwitchPoint()
{
    // Uses the current local time from LocalTimeProvider.
    return getNextSwitchPoint(LocalTimeProvider::instance().currentDateTime());
}

ITimeProgramSwitchPoint *WeekTimeProgram::getActiveSwitchPoint(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return nullptr;
    QDateTime at = dateTime;
    const int today = at.date().dayOfWeek() - 1;
    // Today back to today's weekday a week earlier: eight days in all.
    for (int day = today; day >= today - kDays; --day) {
        if (IDayTimeProgram *program = dayOfWeek(day)) {
            program->read();
            if (ITimeProgramSwitchPoint *active = program->getActiveSwitchPoint(at.time()))
                return active;
        }
        // The last minute of the day before, at which its last switch point
        // holds.
        at = at.addDays(-1);
        at.setTime(QTime(23, 59));
    }
    return nullptr;
}

ITimeProgramSwitchPoint *WeekTimeProgram::getActiveSwitchPoint()
{
    return getActiveSwitchPoint(LocalTimeProvider::instance().currentDateTime());
}

IDayTimeProgram *WeekTimeProgram::dayOfWeek(int day)
{
    // The searches pass numbers from -7 to 13. A single wrap maps them into 0..6, so 9 becomes 2
    // and -1 becomes 6.
    if (day >= kDays)
        day -= kDays;
    else if (day < 0)
        day += kDays;
    return getDayTimeProgram(uint8_t(day));
}
