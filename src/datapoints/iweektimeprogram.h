#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <cstdint>

class IDayTimeProgram;
class ITimeProgramSwitchPoint;

// One weekly program of a time program: seven day programs, Monday first,
// and the activity names and temperatures its switch points show.
class IWeekTimeProgram
{
public:
    virtual ~IWeekTimeProgram() = default;

    // Copies the source day into each target day of the week and writes it;
    // false when the source day or every target lies outside the week, or a
    // target's write fails.
    virtual bool copyDay(uint8_t sourceDay, const QList<uint8_t> &targetDays) = 0;
    // 0 Monday .. 6 Sunday; null outside the week.
    virtual IDayTimeProgram *getDayTimeProgram(uint8_t day) = 0;
    virtual QStringList activityNames() const = 0;
    virtual QList<double> activitySetPoints() const = 0;
    // The switch point that takes over next after the moment, and the one in
    // force at it, looking up to a week ahead or back. Each day looked at is
    // read from the bus first, so these answer the appliance's stored program.
    virtual ITimeProgramSwitchPoint *getNextSwitchPoint(const QDateTime &dateTime) = 0;
    virtual ITimeProgramSwitchPoint *getNextSwitchPoint() = 0;
    virtual ITimeProgramSwitchPoint *getActiveSwitchPoint(const QDateTime &dateTime) = 0;
    virtual ITimeProgramSwitchPoint *getActiveSwitchPoint() = 0;

    // Implementations declare this as a Qt signal.
    virtual void activityNamesChanged(const QStringList &activityNames) = 0;
};
