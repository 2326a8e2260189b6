#pragma once

#include "datapoints/basetimeprogram.h"

#include <QList>
#include <QStringList>

// The three hot-water programs of the primary hot-water circuit, over the
// circuit's day datapoints at its sub-index, with two activities named by the
// current hot-water activity's texts. A temperature that is missing or does
// not read stays in the list as not-a-number, shown as "--".
class TimeProgramZoneDHWPrimary : public BaseTimeProgram
{
public:
    // The unit is not owned and must outlive the program.
    explicit TimeProgramZoneDHWPrimary(IFunctionUnit *unit);
    ~TimeProgramZoneDHWPrimary() override;

    uint8_t getCurrentProgram() override { return getSelectedProgram(); }
    QString getProgramName(uint8_t program) override;
    IWeekTimeProgram *getCurrentWeekTimeProgram() override;
    uint8_t getSelectedProgram() override;
    void setSelectedProgram(uint8_t program) override;
    // A missing datapoint leaves a null entry at its place.
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t program) override;
    QStringList getActivityNames(uint8_t program) override;
    void updateActivities() override;
    void updateSetPoints() override;

private:
    IFunctionUnit *m_unit;
    QStringList m_activityNames;
    QList<double> m_activitySetPoints;
};
