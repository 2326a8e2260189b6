/*
 * Tests the schedule data models against a fake unit whose time program stores, reads and copies
 * day programs and counts each of these operations. Each test adds the week programs it needs with
 * addWeek, stores switch points on a day, then drives the model through onEntry, selectSchedule,
 * selectDay and the edit calls. It then checks the read and write counts and what the day holds
 * afterwards. Slots are written as hour, minute, activity and temperature value, and times()
 * renders the model's switch-point objects for comparison.
 */
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "editors/buffertanktimeprogramdatamodel.h"
#include "editors/dhwprimarytimeprogramdatamodel.h"
#include "editors/zonetimeprogramactivitiesdatamodel.h"
#include "editors/zonetimeprogramcoolingdatamodel.h"
#include "editors/zonetimeprogramdhwdatamodel.h"
#include "fakeschedule.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "recordingqmlroot.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Reads the hour and minute properties of each switch-point object and renders them without zero
// padding, so 6:00 becomes "6:0".
QStringList times(const QList<QObject *> &switchPoints)
{
    QStringList result;
    for (QObject *point : switchPoints)
        result.append(QStringLiteral("%1:%2").arg(point->property("hour").toInt()).arg(point->property("minute").toInt()));
    return result;
}

} // namespace

// The schedule model over a time program that keeps each day as the
// appliance would: which program and day it loads, and that every edit is
// written and read back.
class TestScheduleDataModel : public QObject
{
    Q_OBJECT

    static inline const QStringList Names {"Sleep", "Home", "Away", "Morning", "Evening", "Custom"};
    // One temperature per activity, in the order of Names; activityTakesItsTemperature passes
    // shorter slices of it.
    static inline const QList<double> Temperatures {16.0, 20.0, 15.0, 21.0, 20.5, 19.0};
    using Slot = FakeDayProgram::Slot;

private slots:
    void threeProgramZoneWaitsForChoice();
    void oneProgramVariants_data();
    void oneProgramVariants();
    void quickDayChoicesLoadOnlyTheLast();
    void editsAreWrittenAndReadBack();
    void activityTakesItsTemperature_data();
    void activityTakesItsTemperature();
    void timeAnswersThePlaceAfterTheReadBack();
    void copyWritesTheTargetDay();
    void copyNoticeOnlyWhenCopied();
    void setpointsOpenTheirScreen();
    void editsWithoutDayDoNothing();
};

void TestScheduleDataModel::threeProgramZoneWaitsForChoice()
{
    FakeScheduleUnit unit;
    // Only programs 0 and 1 exist, while the zone offers three.
    FakeWeekProgram &first = unit.timeProgram.addWeek(0, 0x3431, Names, Temperatures);
    FakeWeekProgram &second = unit.timeProgram.addWeek(1, 0x3438, Names, Temperatures);
    // Program 1's Monday: 6:00 Home and 22:30 Sleep.
    second.day(0).store({{6, 0, 1, 0}, {22, 30, 0, 0}});
    ZoneTimeProgramActivitiesDataModel model(&unit);
    QCOMPARE(model.title(), QStringLiteral("Zone 1: ") + qtTrId("SCHEDULE_HEATING_TITLE"));
    QVERIFY(model.numberOfSchedules() != 1);

    LogCapture log;
    model.onEntry();
    // The entry refreshes the time program once and logs exactly two retrieval failures.
    QCOMPARE(log.count(QStringLiteral("Could not retrieve schedule.")), 2);
    QCOMPARE(unit.timeProgram.refreshes, 1);
    QVERIFY(model.scheduleList().isEmpty());
    // With more than one program nothing is loaded until one is chosen, so no schedule is selected
    // and Monday of program 0 is never read.
    QCOMPARE(model.selectedSchedule(), -1);
    QCOMPARE(model.numberOfSchedules(), 3);
    // Three first days, seven apart, although the third program was never added.
    QCOMPARE(model.programFirstDays(), (QList<int> {0x3431, 0x3438, 0x343F}));
    QVERIFY(model.setpointsAvailable());
    QCOMPARE(first.day(0).reads, 0);

    // Choosing a program reads its Monday at that program's first day.
    model.selectSchedule(1);
    QCOMPARE(second.day(0).reads, 1);
    QCOMPARE(second.day(0).objectIndex, 0x3438);
    QCOMPARE(times(model.scheduleList()), (QStringList {"6:0", "22:30"}));
    QCOMPARE(model.activityNames(), Names);
    QCOMPARE(model.activityTemperatures().size(), 6);
    // Entry 3 of Temperatures, "Morning".
    QCOMPARE(model.activityTemperatures().at(3).toDouble(), 21.0);
}

void TestScheduleDataModel::oneProgramVariants_data()
{
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<bool>("setpoints");
    // Cooling is program 3 at its own first day and offers setpoints, while the buffer tank has
    // neither.
    QTest::newRow("zone cooling") << true << 3 << 0x3446 << true;
    QTest::newRow("buffer tank") << false << 0 << 0x3506 << false;
}

void TestScheduleDataModel::oneProgramVariants()
{
    QFETCH(bool, cooling);
    QFETCH(int, program);
    QFETCH(int, firstDay);
    QFETCH(bool, setpoints);
    FakeScheduleUnit unit;
    // A single program, added without names or temperatures.
    FakeWeekProgram &week = unit.timeProgram.addWeek(uint8_t(program), firstDay);
    week.day(0).store({{7, 10, 0, 20.0}});
    std::unique_ptr<AbstractScheduleDataModel> model;
    if (cooling)
        model.reset(new ZoneTimeProgramCoolingDataModel(&unit));
    else
        model.reset(new BufferTankTimeProgramDataModel(&unit));
    QSignalSpy numbers(model.get(), &AbstractScheduleDataModel::numberOfSchedulesChanged);

    LogCapture log;
    model->onEntry();
    QCOMPARE(log.count(QStringLiteral("Could not retrieve schedule.")), 0);
    // With one program the entry selects it without a choice and announces the count once.
    QCOMPARE(model->selectedSchedule(), program);
    QCOMPARE(model->numberOfSchedules(), 1);
    QCOMPARE(numbers.count(), 1);
    QCOMPARE(model->setpointsAvailable(), setpoints);
    QCOMPARE(model->programFirstDays(), QList<int> {firstDay});
    // The Monday is loaded at once, with no selectSchedule call.
    QCOMPARE(times(model->scheduleList()), QStringList {"7:10"});
}

void TestScheduleDataModel::quickDayChoicesLoadOnlyTheLast()
{
    FakeScheduleUnit unit;
    FakeWeekProgram &week = unit.timeProgram.addWeek(0, 0x363E, Names, Temperatures);
    week.day(3).store({{5, 0, 2, 0}});
    DHWPrimaryTimeProgramDataModel model(&unit);
    model.onEntry();
    model.selectSchedule(0);
    QSignalSpy lists(&model, &AbstractScheduleDataModel::scheduleListChanged);

    // Three day changes in quick succession: the load is deferred, and only the last day chosen is
    // read.
    model.selectDay(1);
    model.selectDay(2);
    model.selectDay(3);
    // QTRY waits for the deferred read to happen.
    QTRY_COMPARE(week.day(3).reads, 1);
    QCOMPARE(week.day(1).reads, 0);
    QCOMPARE(week.day(2).reads, 0);
    QCOMPARE(model.selectedDay(), 3);
    QCOMPARE(times(model.scheduleList()), QStringList {"5:0"});

    // Nothing is read again on its own, nor on the returns from above.
    lists.clear();
    model.onBackReEntry();
    model.onConfirmReEntry();
    // Gives any pending timer time to fire before checking that nothing was read again.
    QTest::qWait(30);
    QCOMPARE(week.day(3).reads, 1);
    QCOMPARE(lists.count(), 0);
}

void TestScheduleDataModel::editsAreWrittenAndReadBack()
{
    FakeScheduleUnit unit;
    FakeWeekProgram &week = unit.timeProgram.addWeek(0, 0x3431, Names, Temperatures);
    FakeDayProgram &monday = week.day(0);
    monday.store({{8, 0, 1, 0}});
    ZoneTimeProgramActivitiesDataModel model(&unit);
    model.onEntry();
    model.selectSchedule(0);
    QSignalSpy lists(&model, &AbstractScheduleDataModel::scheduleListChanged);

    // A new switch point is 6:00; the read-back puts it in time order.
    QCOMPARE(model.addScheduleEntry(), 0);
    QCOMPARE(monday.writes, 1);
    QCOMPARE(monday.reads, 2);
    QCOMPARE(times(model.scheduleList()), (QStringList {"6:0", "8:0"}));
    QCOMPARE(lists.count(), 2); // emptied, then the day read back

    // Each edit writes the whole day. Setting entry 1's temperature and deleting entry 0 take
    // writes 2 and 3, leaving only 8:00.
    model.setScheduleEntryTemperature(1, 18.5);
    model.deleteScheduleEntry(0);
    QCOMPARE(monday.writes, 3);
    QCOMPARE(monday.stored().size(), 1);
    QCOMPARE(monday.stored().at(0).hour, 8);

    // An index without a switch point changes nothing but is still written.
    model.deleteScheduleEntry(5);
    QCOMPARE(monday.writes, 4);
    QCOMPARE(monday.stored().size(), 1);

    // The day holds six at most.
    for (int i = 0; i < 5; ++i)
        model.setScheduleEntryTime(model.addScheduleEntry(), 10 + i, 0);
    QCOMPARE(model.scheduleList().size(), 6);
    // A seventh add is refused with −1 and nothing is stored.
    QCOMPARE(model.addScheduleEntry(), -1);
    QCOMPARE(monday.stored().size(), 6);
}

void TestScheduleDataModel::activityTakesItsTemperature_data()
{
    QTest::addColumn<int>("temperatures");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("value");
    // Activity 5 takes Temperatures[5], 19.0, in place of the stored 21.5.
    QTest::newRow("own activity with a temperature") << 6 << 5 << 19.0;
    // With only five temperatures index 5 has none, and the slot keeps 21.5.
    QTest::newRow("own activity beyond the temperatures keeps its value") << 5 << 5 << 21.5;
    QTest::newRow("no temperatures at all") << 0 << 5 << 21.5;
}

void TestScheduleDataModel::activityTakesItsTemperature()
{
    QFETCH(int, temperatures);
    QFETCH(int, activity);
    QFETCH(double, value);
    FakeScheduleUnit unit;
    FakeWeekProgram &week = unit.timeProgram.addWeek(0, 0x3431, Names, Temperatures.mid(0, temperatures));
    week.day(0).store({{9, 0, 5, 21.5}});
    ZoneTimeProgramActivitiesDataModel model(&unit);
    model.onEntry();
    model.selectSchedule(0);

    model.setScheduleEntryActivity(0, activity);
    const QList<Slot> stored = week.day(0).stored();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.at(0).activity, activity);
    // The change is written straight to the day.
    QCOMPARE(stored.at(0).value, value);
}

void TestScheduleDataModel::timeAnswersThePlaceAfterTheReadBack()
{
    FakeScheduleUnit unit;
    FakeWeekProgram &week = unit.timeProgram.addWeek(0, 0x3431, Names, Temperatures);
    week.day(0).store({{6, 0, 1, 0}, {8, 0, 2, 0}, {20, 0, 0, 0}});
    ZoneTimeProgramActivitiesDataModel model(&unit);
    model.onEntry();
    model.selectSchedule(0);

    // The read-back hands out new objects, the moved one now second.
    QCOMPARE(model.setScheduleEntryTime(0, 9, 30), 1);
    QCOMPARE(times(model.scheduleList()), (QStringList {"8:0", "9:30", "20:0"}));
    // 20:00 moved to 5:50 sorts first, index 0.
    QCOMPARE(model.setScheduleEntryTime(2, 5, 50), 0);
    // An index with no switch point gives −1.
    QCOMPARE(model.setScheduleEntryTime(7, 1, 0), -1);
}

void TestScheduleDataModel::copyWritesTheTargetDay()
{
    FakeScheduleUnit unit;
    FakeWeekProgram &week = unit.timeProgram.addWeek(0, 0x3431, Names, Temperatures);
    week.day(0).store({{6, 30, 1, 0}, {21, 0, 0, 0}});
    ZoneTimeProgramActivitiesDataModel model(&unit);
    model.onEntry();
    model.selectSchedule(0);
    const QList<QObject *> shown = model.scheduleList();
    RecordingQmlRoot root;
    // Captures the notification calls the model makes through the QML root; it is detached right
    // after the copy.
    QmlRoot::setObject(&root);

    // Copies the shown Monday to day 3.
    model.copyScheduleToDays(3);
    QmlRoot::setObject(nullptr);
    QCOMPARE(week.copies.size(), 1);
    QCOMPARE(week.copies.at(0).first, 0);
    // One copy from day 0 to day 3 is recorded, and day 3 is written with both switch points.
    QCOMPARE(week.copies.at(0).second, QList<uint8_t> {3});
    QCOMPARE(week.day(3).writes, 1);
    QCOMPARE(week.day(3).stored().size(), 2);
    QCOMPARE(model.selectedDay(), 0);
    // The shown day and its switch-point objects stay as they were, and Monday is not read again.
    QCOMPARE(model.scheduleList(), shown);
    QCOMPARE(week.day(0).reads, 1);
    // A successful copy posts a single notification with the copied text.
    QCOMPARE(root.log(), QStringList {QStringLiteral("setNotificationText 0 %1 5000")
                                          .arg(qtTrId("SCHEDULE_COPIED_NOTIFICATION"))});
}

void TestScheduleDataModel::copyNoticeOnlyWhenCopied()
{
    FakeScheduleUnit unit;
    FakeWeekProgram &week = unit.timeProgram.addWeek(0, 0x3431, Names, Temperatures);
    // The fake reports every copy as failed.
    week.copySucceeds = false;
    ZoneTimeProgramActivitiesDataModel model(&unit);
    model.onEntry();
    RecordingQmlRoot root;
    QmlRoot::setObject(&root);
    // Nothing loaded yet: nothing to copy.
    model.copyScheduleToDays(2);
    QVERIFY(week.copies.isEmpty());
    model.selectSchedule(0);
    model.copyScheduleToDays(2);
    QmlRoot::setObject(nullptr);
    QCOMPARE(week.copies.size(), 1);
    // The copy was attempted but failed, so no notification is posted.
    QVERIFY(root.log().isEmpty());
}

void TestScheduleDataModel::setpointsOpenTheirScreen()
{
    FakeScheduleUnit unit;
    unit.timeProgram.addWeek(3, 0x3446, Names, Temperatures);
    // Records the pages the models ask the navigation to open.
    NavigationProbe probe;
    ZoneTimeProgramCoolingDataModel cooling(&unit);
    cooling.changeActivitySetpoints();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, QStringLiteral("ListViewMenu"));
    // The cooling model opens its setpoint menu as a list page with the cooling setpoint model.
    QCOMPARE(probe.opened.at(0).modelClass, QStringLiteral("ActivitySetpointsCoolingDataModel"));

    // No "DHWSMSSetpoints" menu registered here: nothing opens.
    ZoneTimeProgramDHWDataModel hotWater(&unit);
    hotWater.changeActivitySetpoints();
    BufferTankTimeProgramDataModel tank(&unit);
    tank.changeActivitySetpoints();
    QCOMPARE(probe.opened.size(), 1);
}

void TestScheduleDataModel::editsWithoutDayDoNothing()
{
    FakeScheduleUnit unit; // no programs at all
    ZoneTimeProgramActivitiesDataModel model(&unit);
    model.onEntry();
    // Selecting program 2 of a unit that has none loads no day, so every edit that follows has
    // nothing to act on.
    model.selectSchedule(2);
    // Edits that return an index give −1; the others change nothing.
    QCOMPARE(model.addScheduleEntry(), -1);
    QCOMPARE(model.setScheduleEntryTime(0, 6, 0), -1);
    model.setScheduleEntryActivity(0, 1);
    model.deleteScheduleEntry(0);
    QVERIFY(model.scheduleList().isEmpty());
    QVERIFY(model.activityTemperatures().isEmpty());

    ZoneTimeProgramActivitiesDataModel withoutUnit(nullptr);
    LogCapture log;
    withoutUnit.selectSchedule(0);
    // A null unit is reported once when a schedule is selected.
    QCOMPARE(log.count(QStringLiteral("currentFunctionUnit != NULL: FALSE")), 1);
}

TAVRINO_TEST_MAIN(TestScheduleDataModel)
#include "tst_scheduledatamodel.moc"
