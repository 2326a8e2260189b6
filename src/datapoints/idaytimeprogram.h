#pragma once

#include <QByteArray>
#include <QList>
#include <QTime>

#include <cstdint>

class ITimeProgramSwitchPoint;

// One day of one weekly program of a function unit: the used switch points of
// the day, in time order, drawn from a pool of six, mirroring one 19-byte day
// datapoint (a count byte and six 3-byte slots).
class IDayTimeProgram
{
public:
    virtual ~IDayTimeProgram() = default;

    // Takes the other day's switch points; nothing is written to the bus.
    virtual void copyFrom(const IDayTimeProgram &other) = 0;
    virtual QByteArray toByteArray() const = 0;
    // Anything but 19 bytes with a count of 1 to 6 gives an empty day.
    virtual void fromByteArray(const QByteArray &bytes) = 0;
    // Synchronous bus access to the day datapoint; false when it is missing
    // or the access fails (a failed read keeps the day as it was).
    virtual bool write() = 0;
    virtual bool read() = 0;

    // Index of the new switch point, -1 when the day is full.
    virtual int addSwitchPoint() = 0;
    virtual bool removeSwitchPoint(ITimeProgramSwitchPoint *switchPoint) = 0;
    virtual bool removeSwitchPointAt(int index) = 0;
    // Null for an index outside the list.
    virtual ITimeProgramSwitchPoint *getSwitchPoint(int index) const = 0;
    virtual int getNumberOfSwitchPoints() const = 0;
    virtual int getNumberOfFreeSwitchPoints() const = 0;
    // -1 when the switch point is not used on this day.
    virtual int indexOf(ITimeProgramSwitchPoint *switchPoint) const = 0;
    // The switch point that takes over after the time, and the one in force
    // at it (a switch point starts to hold the minute after its own); null
    // when there is none on this day.
    virtual ITimeProgramSwitchPoint *getNextSwitchPoint(const QTime &time) const = 0;
    virtual ITimeProgramSwitchPoint *getActiveSwitchPoint(const QTime &time) const = 0;
    // 0 Monday .. 6 Sunday.
    virtual uint8_t getDay() const = 0;
    virtual QList<ITimeProgramSwitchPoint *> getSwitchPoints() const = 0;
};
