#pragma once

#include "datapoints/basetimeprogram.h"

#include <QList>
#include <QStringList>

#include <functional>

class IActivityNameProvider;
class ZoneFunctionUnit;

// The time program of a zone (central heating, or hot water on a zone):
// three heating programs and the cooling program, over the zone's day
// datapoints at its sub-index. Its activity names and temperatures, one list
// each for heating and cooling, are read at construction and again when
// asked after the process-wide refresh timer has run out: one zone's refresh
// spares every zone the reading for the next 30 s.
//
// Activity temperatures keep their positions: one that is missing or does
// not read stays in the list as not-a-number, which switch points show as
// "--", so that no activity shows another one's temperature.
class TimeProgramCentralHeating : public BaseTimeProgram
{
public:
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;
    static constexpr qint64 RefreshIntervalMs = 30000;
    static constexpr uint8_t CoolingProgram = 3;

    // The unit is not owned and must outlive the program.
    explicit TimeProgramCentralHeating(ZoneFunctionUnit *unit);
    ~TimeProgramCentralHeating() override;

    // Null for the cooling program while the zone cannot cool.
    IWeekTimeProgram *getWeekTimeProgram(uint8_t program) override;
    uint8_t getCurrentProgram() override;
    QString getProgramName(uint8_t program) override;
    IWeekTimeProgram *getCurrentWeekTimeProgram() override;
    uint8_t getSelectedProgram() override;
    void setSelectedProgram(uint8_t program) override;
    // A missing datapoint leaves a null entry at its place.
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t program) override;
    QStringList getActivityNames(uint8_t program) override;
    void updateActivities() override;

    // The clock of the refresh timer; setting one also leaves the timer
    // unstarted, as at process start.
    static void setClock(Clock clock);
    // Where the activity names come from; null (the default) asks the
    // registry of function units, when it serves them.
    static void setActivityNameProvider(IActivityNameProvider *provider);
    // The process start's clock, provider and unstarted timer.
    static void resetForTesting();

private:
    // The refresh, when the timer has not been started or has run out.
    void refreshWhenStale();
    // The first sub-index of the zone's six activity set points; 0 when the
    // zone has no number.
    int firstActivitySubIndex();
    // Empty when the activity-name datapoints cannot be had.
    static QStringList activityNameTexts(bool cooling);

    ZoneFunctionUnit *m_unit;
    QStringList m_heatingNames;
    QList<double> m_heatingSetPoints;
    QStringList m_coolingNames;
    QList<double> m_coolingSetPoints;
};
