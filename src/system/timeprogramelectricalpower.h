#pragma once

#include "datapoints/selectabletimeprogram.h"

#include <QList>
#include <QStringList>

// The three programs of the electrical function group: day datapoints whose
// switch points carry an activity number and no temperature, and a fixed
// list of activities with their power levels that each kind gives.
class TimeProgramElectricalPower : public SelectableTimeProgram
{
public:
    // The four level datapoints, for programs 0 to 2, when the unit has the
    // first; a missing one leaves a null entry at its place.
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t program) override;

    // The program in force, as the week itself.
    virtual WeekTimeProgram *getPowerWeekTimeProgram();
    // Null beyond program 2.
    virtual WeekTimeProgram *getWeekTimeProgramAt(uint8_t program);
    // Replace the lists the switch points show, at once and without a signal.
    virtual void setActivityNames(const QStringList &activityNames);
    virtual void setActivitySetPoints(const QList<double> &activitySetPoints);

protected:
    // The kind builds its lists, then its weeks (buildWeeks).
    TimeProgramElectricalPower(IFunctionUnit *unit, int baseDayObjectIndex);
    void buildWeeks();
};
