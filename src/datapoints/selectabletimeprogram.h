#pragma once

#include "datapoints/basetimeprogram.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class IFunctionUnit;

// A time program of weekly programs of which the appliance runs the one
// selected: an enumeration datapoint of the unit (the selector) numbers the
// programs and names them (readSelectedProgram and its kin). The switch
// points of every week show the activity names and temperatures the kind
// keeps here.
class SelectableTimeProgram : public BaseTimeProgram
{
public:
    ~SelectableTimeProgram() override;

    uint8_t getCurrentProgram() override { return getSelectedProgram(); }
    QString getProgramName(uint8_t program) override;
    IWeekTimeProgram *getCurrentWeekTimeProgram() override;
    uint8_t getSelectedProgram() override;
    void setSelectedProgram(uint8_t program) override;
    // The same names for every program.
    QStringList getActivityNames(uint8_t program) override;

protected:
    // The unit is not owned and must outlive the program.
    SelectableTimeProgram(IFunctionUnit *unit, int baseDayObjectIndex, uint16_t selectorIndex);

    // Appends the weeks of `count` programs, each seven day datapoints on
    // from the one before, with switch points of the kind over the lists.
    template <class SwitchPoint>
    void appendWeeks(int count)
    {
        for (int program = 0; program < count; ++program)
            appendWeek<SwitchPoint>(m_unit, m_baseDayObjectIndex + 7 * program, &m_activityNames,
                                    &m_activitySetPoints);
    }

    IFunctionUnit *m_unit;
    QStringList m_activityNames;
    QList<double> m_activitySetPoints;

private:
    uint16_t m_selectorIndex;
};
