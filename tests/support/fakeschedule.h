#pragma once

#include "datapoints/idaytimeprogram.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/iweektimeprogram.h"
#include "fakefunctionunit.h"
#include "system/iconsumer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TimeProgramSwitchPoint;

// A time program for the schedule screens, without a bus: each day keeps
// what was last written as the appliance's copy, and a read builds fresh
// switch point objects from that copy in time order, as a real read-back may
// hand out other objects than those edited. The switch points are the real
// ones, so pages read their usual properties.
class FakeDayProgram : public IDayTimeProgram
{
public:
    struct Slot
    {
        int hour;
        int minute;
        int activity;
        double value; // the own temperature a slot carries
    };

    FakeDayProgram(int objectIndex, uint8_t day, const QStringList *names, const QList<double> *setPoints);
    ~FakeDayProgram() override;

    // The appliance's copy of the day.
    void store(const QList<Slot> &switchSlots);
    QList<Slot> stored() const;

    void copyFrom(const IDayTimeProgram &other) override;
    QByteArray toByteArray() const override;
    void fromByteArray(const QByteArray &bytes) override;
    bool write() override;
    bool read() override;
    int addSwitchPoint() override;
    bool removeSwitchPoint(ITimeProgramSwitchPoint *switchPoint) override;
    bool removeSwitchPointAt(int index) override;
    ITimeProgramSwitchPoint *getSwitchPoint(int index) const override;
    int getNumberOfSwitchPoints() const override { return m_shown.size(); }
    int getNumberOfFreeSwitchPoints() const override { return 6 - m_shown.size(); }
    int indexOf(ITimeProgramSwitchPoint *switchPoint) const override;
    ITimeProgramSwitchPoint *getNextSwitchPoint(const QTime &) const override { return nullptr; }
    ITimeProgramSwitchPoint *getActiveSwitchPoint(const QTime &) const override { return nullptr; }
    uint8_t getDay() const override { return m_day; }
    QList<ITimeProgramSwitchPoint *> getSwitchPoints() const override;

    const int objectIndex;
    int reads = 0;
    int writes = 0;

private:
    TimeProgramSwitchPoint *make();

    uint8_t m_day;
    const QStringList *m_names;
    const QList<double> *m_setPoints;
    QList<QByteArray> m_stored;
    QList<TimeProgramSwitchPoint *> m_shown;
    // Every switch point ever handed out stays alive with the day.
    std::vector<std::unique_ptr<TimeProgramSwitchPoint>> m_made;
};

class FakeWeekProgram : public IWeekTimeProgram
{
public:
    FakeWeekProgram(int firstDayIndex, const QStringList &names, const QList<double> &setPoints);
    ~FakeWeekProgram() override;

    bool copyDay(uint8_t sourceDay, const QList<uint8_t> &targetDays) override;
    IDayTimeProgram *getDayTimeProgram(uint8_t day) override;
    QStringList activityNames() const override { return names; }
    QList<double> activitySetPoints() const override { return setPoints; }
    ITimeProgramSwitchPoint *getNextSwitchPoint(const QDateTime &) override { return nullptr; }
    ITimeProgramSwitchPoint *getNextSwitchPoint() override { return nullptr; }
    ITimeProgramSwitchPoint *getActiveSwitchPoint(const QDateTime &) override { return nullptr; }
    ITimeProgramSwitchPoint *getActiveSwitchPoint() override { return nullptr; }
    void activityNamesChanged(const QStringList &) override {}

    FakeDayProgram &day(int day) { return *m_days.at(day); }

    QStringList names;
    QList<double> setPoints;
    // What copyDay answers, and the copies asked for (source, targets).
    bool copySucceeds = true;
    QList<QPair<int, QList<uint8_t>>> copies;

private:
    std::vector<std::unique_ptr<FakeDayProgram>> m_days;
};

class FakeTimeProgram : public ITimeProgram
{
public:
    // Adds program `program` with its day datapoints from firstDayIndex on.
    FakeWeekProgram &addWeek(uint8_t program, int firstDayIndex, const QStringList &names = QStringList(),
                             const QList<double> &setPoints = QList<double>());
    FakeWeekProgram *week(uint8_t program);

    IWeekTimeProgram *getWeekTimeProgram(uint8_t program) override { return week(program); }
    uint8_t getCurrentProgram() override { return 0; }
    QString getCurrentProgramName() override { return QString(); }
    QString getProgramName(uint8_t) override { return QString(); }
    IWeekTimeProgram *getCurrentWeekTimeProgram() override { return week(0); }
    uint8_t getSelectedProgram() override { return selectedProgram; }
    void setSelectedProgram(uint8_t program) override { selectedProgram = program; }
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t) override { return {}; }
    QStringList getActivityNames(uint8_t program) override;
    void refresh() override { ++refreshes; }
    void updateActivities() override {}
    void updateSetPoints() override {}

    int refreshes = 0;
    // What the unit's selector datapoint names (3: a zone's cooling schedule).
    uint8_t selectedProgram = 0;

private:
    std::map<uint8_t, std::unique_ptr<FakeWeekProgram>> m_weeks;
};

// A function unit whose time program is a FakeTimeProgram.
class FakeScheduleUnit : public FakeFunctionUnit, public IConsumer
{
public:
    explicit FakeScheduleUnit(const QString &name = QStringLiteral("Zone 1"));

    ITimeProgram *getTimeProgram() override { return &timeProgram; }
    IConsumerActivity *getConsumerActivity() override { return nullptr; }

    FakeTimeProgram timeProgram;
};
