#pragma once

#include "datapoints/idaytimeprogram.h"
#include "datapoints/iweektimeprogram.h"

#include <QObject>

#include <memory>
#include <vector>

class IFunctionUnit;

// A weekly program over seven day programs, which it owns. The activity
// lists belong to the owning time program.
class WeekTimeProgram : public QObject, public IWeekTimeProgram
{
    Q_OBJECT
    Q_PROPERTY(QStringList activityNames READ activityNames NOTIFY activityNamesChanged)
public:
    static constexpr int kDays = 7;

    using Days = std::vector<std::unique_ptr<IDayTimeProgram>>;

    // Nothing but the days is taken over; days: index 0 Monday .. 6 Sunday.
    WeekTimeProgram(IFunctionUnit *pool, const QStringList *activityNames, const QList<double> *activitySetPoints,
                    Days days);
    ~WeekTimeProgram() override;

    bool copyDay(uint8_t sourceDay, const QList<uint8_t> &targetDays) override;
    IDayTimeProgram *getDayTimeProgram(uint8_t day) override;
    QStringList activityNames() const override;
    QList<double> activitySetPoints() const override;
    ITimeProgramSwitchPoint *getNextSwitchPoint(const QDateTime &dateTime) override;
    ITimeProgramSwitchPoint *getNextSwitchPoint() override;
    ITimeProgramSwitchPoint *getActiveSwitchPoint(const QDateTime &dateTime) override;
    ITimeProgramSwitchPoint *getActiveSwitchPoint() override;

signals:
    void activityNamesChanged(const QStringList &activityNames) override;

private:
    // The day of a day number that may lie one week outside 0..6.
    IDayTimeProgram *dayOfWeek(int day);

    // Kept for the kinds of time program; the week itself reads nothing.
    [[maybe_unused]] IFunctionUnit *m_pool;
    Days m_days;
    const QStringList *m_activityNames;
    const QList<double> *m_activitySetPoints;
};
