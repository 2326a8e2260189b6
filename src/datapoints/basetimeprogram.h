#pragma once

#include "datapoints/itimeprogram.h"
#include "datapoints/weektimeprogram.h"

#include <memory>
#include <vector>

// What every kind of time program shares: its weekly programs, indexed by
// program number, and the object index of the first day datapoint. The kinds
// add their datapoints and activity lists.
class BaseTimeProgram : public ITimeProgram
{
public:
    ~BaseTimeProgram() override;

    // Week `program` when the time program holds it, else null.
    IWeekTimeProgram *getWeekTimeProgram(uint8_t program) override;
    QString getCurrentProgramName() override;
    void refresh() override;
    // Nothing to rebuild here; the kinds do.
    void updateActivities() override {}
    void updateSetPoints() override {}

protected:
    explicit BaseTimeProgram(int baseDayObjectIndex = 0);

    int m_baseDayObjectIndex;
    std::vector<std::unique_ptr<WeekTimeProgram>> m_weekTimePrograms;
};
