#pragma once

#include "datapoints/daytimeprogram.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/weektimeprogram.h"
#include "foundation/makeunique.h"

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

    // Appends the next weekly program: the seven day datapoints from
    // firstDayObjectIndex on (Monday first), each day with six switch points
    // of the kind over the given lists, which must outlive the week. Nothing
    // is read.
    template <class SwitchPoint>
    void appendWeek(IFunctionUnit *pool, int firstDayObjectIndex, const QStringList *activityNames,
                    const QList<double> *activitySetPoints)
    {
        WeekTimeProgram::Days days;
        for (uint8_t day = 0; day < WeekTimeProgram::kDays; ++day) {
            DayTimeProgram::SwitchPointPool switchPoints;
            for (int i = 0; i < DayTimeProgram::kSwitchPoints; ++i)
                switchPoints.push_back(tavrino::make_unique<SwitchPoint>(day, activityNames, activitySetPoints));
            days.push_back(tavrino::make_unique<DayTimeProgram>(pool, firstDayObjectIndex + day, day,
                                                                std::move(switchPoints)));
        }
        m_weekTimePrograms.push_back(
            tavrino::make_unique<WeekTimeProgram>(pool, activityNames, activitySetPoints, std::move(days)));
    }

    // The program selector of a kind: an enumeration datapoint of the unit at
    // its own sub-index, whose values number the programs and whose texts
    // name them. A missing selector or a failed read gives program 0 and a
    // missing one an empty name; a write to a missing one is dropped.
    static uint8_t readSelectedProgram(IFunctionUnit *unit, uint16_t selectorIndex);
    static void writeSelectedProgram(IFunctionUnit *unit, uint16_t selectorIndex, uint8_t program);
    static QString selectedProgramName(IFunctionUnit *unit, uint16_t selectorIndex, uint8_t program);

    int m_baseDayObjectIndex;
    std::vector<std::unique_ptr<WeekTimeProgram>> m_weekTimePrograms;
};
