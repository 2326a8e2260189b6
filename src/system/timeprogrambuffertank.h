#pragma once

#include "datapoints/basetimeprogram.h"

#include <QList>
#include <QStringList>

// The one program of a buffer tank, over its day datapoints. Its switch
// points show the names of the tank's two activities; it answers no names
// and no temperatures itself.
class TimeProgramBufferTank : public BaseTimeProgram
{
public:
    // The unit is not owned and must outlive the program.
    explicit TimeProgramBufferTank(IFunctionUnit *unit);
    ~TimeProgramBufferTank() override;

    uint8_t getCurrentProgram() override { return 0; }
    // The hot-water schedule's text of the value, when the unit has it.
    QString getProgramName(uint8_t program) override;
    IWeekTimeProgram *getCurrentWeekTimeProgram() override { return getWeekTimeProgram(0); }
    uint8_t getSelectedProgram() override { return 0; }
    void setSelectedProgram(uint8_t) override {}
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t) override { return {}; }
    QStringList getActivityNames(uint8_t) override { return {}; }
    void updateActivities() override;

private:
    IFunctionUnit *m_unit;
    QStringList m_activityNames;
    QList<double> m_activitySetPoints;
};
