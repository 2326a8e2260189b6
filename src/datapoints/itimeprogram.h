#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class IMetaDataPointNumeric;
class IWeekTimeProgram;

// The schedules of one consumer function unit: up to four weekly programs
// (0, 1 and 2 for the selectable schedules, 3 for cooling), which of them is
// selected on the appliance and which is in force, and the activities their
// switch points show.
class ITimeProgram
{
public:
    virtual ~ITimeProgram() = default;

    // Null for a program the unit does not have.
    virtual IWeekTimeProgram *getWeekTimeProgram(uint8_t program) = 0;
    virtual uint8_t getCurrentProgram() = 0;
    virtual QString getCurrentProgramName() = 0;
    virtual QString getProgramName(uint8_t program) = 0;
    virtual IWeekTimeProgram *getCurrentWeekTimeProgram() = 0;
    virtual uint8_t getSelectedProgram() = 0;
    virtual void setSelectedProgram(uint8_t program) = 0;
    // The datapoints holding the activity temperatures of the program, by
    // activity; one the unit lacks leaves a null entry at its place.
    virtual std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t program) = 0;
    virtual QStringList getActivityNames(uint8_t program) = 0;
    // updateActivities, then updateSetPoints.
    virtual void refresh() = 0;
    virtual void updateActivities() = 0;
    virtual void updateSetPoints() = 0;
};
