#pragma once

#include "app/datamodel.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

class IDayTimeProgram;
class IFunctionUnit;
class ITimeProgram;
class IWeekTimeProgram;

// The schedule screen of one function unit: its weekly time programs, one
// day at a time, as the switch points of that day. The programs, days and
// switch points belong to the unit's time program; the model picks the
// program and day the page asks for, hands the page their switch points and
// passes every confirmed edit on: the day is written to the appliance at
// once and read back. Each variant (zone heating with or without activities,
// zone cooling, hot-water zone, primary hot water, buffer tank) brings its
// texts, its programs and what its activity temperatures open.
class AbstractScheduleDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> scheduleList READ scheduleList WRITE setScheduleList NOTIFY scheduleListChanged)
    Q_PROPERTY(QStringList activityNames READ activityNames WRITE setActivityNames NOTIFY activityNamesChanged)
    Q_PROPERTY(QVariantList activityTemperatures READ activityTemperatures WRITE setActivityTemperatures NOTIFY
                   activityTemperaturesChanged)
    Q_PROPERTY(bool setpointsAvailable READ setpointsAvailable WRITE setSetpointsAvailable NOTIFY
                   setpointsAvailableChanged)
    Q_PROPERTY(int selectedSchedule READ selectedSchedule WRITE setSelectedSchedule NOTIFY selectedScheduleChanged)
    Q_PROPERTY(int numberOfSchedules READ numberOfSchedules WRITE setNumberOfSchedules NOTIFY
                   numberOfSchedulesChanged)
    // The program the unit follows, of those offered for a choice (marked in
    // the choice); -1 for none of them (a zone on its cooling schedule) and
    // where there is no choice.
    Q_PROPERTY(int followedSchedule READ followedSchedule NOTIFY followedScheduleChanged)

public:
    // Milliseconds between a day's choice and its loading.
    static constexpr int LoadDelayMs = 10;
    // Milliseconds a notification of the screen stays.
    static constexpr int NotificationMs = 5000;

    explicit AbstractScheduleDataModel(IFunctionUnit *functionUnit);
    ~AbstractScheduleDataModel() override;

    IFunctionUnit *functionUnit() const { return m_currentFunctionUnit; }

    QList<QObject *> scheduleList() const { return m_scheduleList; }
    QStringList activityNames() const { return m_activityNames; }
    QVariantList activityTemperatures() const { return m_activityTemperatures; }
    bool setpointsAvailable() const { return m_setpointsAvailable; }
    int selectedSchedule() const { return m_selectedSchedule; }
    int numberOfSchedules() const { return m_numberOfSchedules; }
    int followedSchedule() const { return m_followedSchedule; }
    // 0 Monday .. 6 Sunday.
    int selectedDay() const { return m_selectedDay; }
    // The first day datapoint's object index of each program offered.
    QList<int> programFirstDays() const;

    // Shows program `index` at once.
    Q_INVOKABLE void selectSchedule(int index);
    // Shows day `index` (0 Monday) after LoadDelayMs; a later choice within
    // that time replaces it.
    Q_INVOKABLE void selectDay(int index);
    // The edits of the shown day. Each writes the day, reads it back and
    // publishes what the appliance then holds; without a day they do
    // nothing. An index with no switch point changes nothing, but the day is
    // still written and read back.
    // The new switch point's index; -1 when the day is full or not loaded.
    Q_INVOKABLE int addScheduleEntry();
    Q_INVOKABLE void deleteScheduleEntry(int index);
    // The index, after the read-back, of the switch point at the new time;
    // -1 without a switch point at `index`.
    Q_INVOKABLE int setScheduleEntryTime(int index, int hour, int minute);
    // The switch point takes the activity and, when the activity has a
    // temperature, that temperature.
    Q_INVOKABLE void setScheduleEntryActivity(int index, int activity);
    Q_INVOKABLE void setScheduleEntryTemperature(int index, double temperature);
    // Copies the shown day onto the day; the shown day stays. The copied
    // notice is shown only when the copy was written.
    Q_INVOKABLE void copyScheduleToDays(int day);
    // Opens the activity temperatures of the unit, where the variant has them.
    Q_INVOKABLE virtual void changeActivitySetpoints() = 0;
    // An information notice of the page (a translated text), for 5000 ms.
    Q_INVOKABLE void showNotification(const QString &text);

    // Entry reloads everything; the returns from screens above reload nothing.
    void onEntry() override;
    void onBackReEntry() override {}
    void onConfirmReEntry() override {}
    void onExit() override;
    bool isRelatedToNode(INode *node) override;
    bool isRelatedToFunctionUnit(IFunctionUnit *functionUnit) override;

signals:
    void scheduleListChanged(const QList<QObject *> &scheduleList);
    void activityNamesChanged(const QStringList &activityNames);
    void activityTemperaturesChanged(const QVariantList &activityTemperatures);
    void setpointsAvailableChanged(bool setpointsAvailable);
    void selectedScheduleChanged(int selectedSchedule);
    void numberOfSchedulesChanged(int numberOfSchedules);
    void followedScheduleChanged(int followedSchedule);

public slots:
    void setScheduleList(const QList<QObject *> &scheduleList);
    void setActivityNames(const QStringList &activityNames);
    void setActivityTemperatures(const QVariantList &activityTemperatures);
    void setSetpointsAvailable(bool setpointsAvailable);
    void setSelectedSchedule(int selectedSchedule);
    void setNumberOfSchedules(int numberOfSchedules);
    // Finds and reads the chosen day and publishes its switch points.
    void loadCurrentTimeProgram();

protected:
    // What the model offers: the programs (first day datapoint of each) and
    // the activity temperatures; run on every entry.
    virtual void initializeTimePrograms() = 0;

    // Title: the unit's name, ": " and the translated title.
    void setTexts(const char *titleId, const char *descriptionId);
    // The shared part of initializeTimePrograms. A variant of one program
    // that is not program 0 passes it as fixedProgram.
    void initializePrograms(const QList<int> &firstDays, bool setpointsAvailable, int fixedProgram = -1);
    // Opens the named menu of the unit; nothing when it is not registered.
    void showUnitMenu(const QString &menuName);

    ITimeProgram *timeProgram() const;

private:
    void populateTimePrograms();
    void updateActivityNames();
    void updateActivityTemperatures();
    void updateScheduleList();
    // The program the unit's selector datapoint names, when it is one of
    // those offered.
    void updateFollowedSchedule();
    // Write, read back, publish: the end of every edit.
    void storeDay();

    IFunctionUnit *m_currentFunctionUnit;
    QList<QObject *> m_scheduleList;
    QStringList m_activityNames;
    QVariantList m_activityTemperatures;
    bool m_setpointsAvailable = false;
    int m_selectedSchedule = -1;
    // Not 1 until the programs are known: the page takes 1 for "no choice".
    int m_numberOfSchedules = -1;
    int m_followedSchedule = -1;
    int m_selectedDay = 0;
    IWeekTimeProgram *m_weekTimeProgram = nullptr;
    IDayTimeProgram *m_dayTimeProgram = nullptr;
    QTimer m_loadTimer;
    // Per program offered, its seven day datapoints, Monday first.
    QList<QList<int>> m_timeProgramIndex;
};
