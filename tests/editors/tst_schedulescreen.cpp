/*
 * Tests the ScheduleScreen page end to end. A PageFixture shows a schedule model on the page and
 * feeds it button presses, and the tests read back item texts, visibility and the page's focus
 * properties. Most tests go through showZone, which builds a fake unit with three week programs,
 * stores the given Monday in program 0 and presses Select to pass the schedule choice. The fake
 * days count their reads and writes and keep what was stored, so each test can check what reached
 * the unit. The last test runs the page over the bus simulation and a unit built by the system
 * assembler instead of the fake.
 */
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/idaytimeprogram.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "datapoints/iweektimeprogram.h"
#include "editors/buffertanktimeprogramdatamodel.h"
#include "editors/zonetimeprogramactivitiesdatamodel.h"
#include "fakeschedule.h"
#include "pagefixture.h"
#include "scriptednode.h"
#include "simulationfiles.h"
#include "system/buffertankfunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/node.h"
#include "system/systemconfigurationassembler.h"
#include "testmain.h"


#include <QQuickItem>
#include <QtTest>

// The schedule page on the real entry screen, driven by the buttons, over a
// time program that keeps each day as the appliance would.
class TestScheduleScreen : public QObject
{
    Q_OBJECT

    static inline const QStringList Names {"Sleep", "Home", "Away", "Morning", "Evening", "Custom"};
    using B = ButtonHandler;
    // One temperature per activity, in the order of Names, so activity 5 "Custom" pairs with 19.0.
    static inline const QList<double> Temperatures {16.0, 20.0, 15.0, 21.0, 20.5, 19.0};
    using Slot = FakeDayProgram::Slot;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void threeProgramsOfferTheChoice();
    void choiceMarksTheScheduleInUse_data();
    void choiceMarksTheScheduleInUse();
    void oneProgramLeavesFromTheDays();
    void rowsShowTimesAndTemperatures();
    void moreSwitchPointsThanFitShowTheBar_data();
    void moreSwitchPointsThanFitShowTheBar();
    void emptyDayShowsTheLoadingTexts();
    void timeWrapsRoundMidnight();
    void temperatureStaysWithinItsLimits();
    void activityWithoutTemperatureShowsDashes();
    void sixEntriesAreTheMost();
    void takenTimeIsRefused();
    void backOutOfTheEditor();
    void deleteTheLastEntry();
    void copyMondayToWednesdayAndFriday();
    void sampleBufferTank();

private:
    // Shows the zone's program 0 on Monday, past the choice.
    std::shared_ptr<AbstractScheduleDataModel> showZone(const QList<Slot> &monday,
                                                        const QList<double> &temperatures = Temperatures);
    // Presses repeatedly and stops at the first press the fixture refuses, returning false.
    bool press(B::Button button, int times = 1);
    // Collects the text of the named cell in row0, row1, … until a row item is missing, so its
    // length is the number of rows shown.
    QStringList rowTexts(const QString &column);
    // Empty when the notification box is missing or hidden, otherwise its message text.
    QString notice() const;
    // Reads an integer property of the page, such as the focus items and cursors.
    int property(const char *name) const { return m_pages->page()->property(name).toInt(); }

    // Kept across all tests and emptied after each one.
    std::unique_ptr<PageFixture> m_pages;
    std::unique_ptr<FakeScheduleUnit> m_unit;
    // Points at program 0 of m_unit; set by showZone.
    FakeWeekProgram *m_week = nullptr;
};

void TestScheduleScreen::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
}

void TestScheduleScreen::cleanupTestCase()
{
    m_pages.reset();
}

void TestScheduleScreen::cleanup()
{
    m_pages->clear();
    // The pages are cleared before the unit, since the shown model refers to it.
    m_unit.reset();
}

std::shared_ptr<AbstractScheduleDataModel> TestScheduleScreen::showZone(const QList<Slot> &monday,
                                                                        const QList<double> &temperatures)
{
    m_unit = std::make_unique<FakeScheduleUnit>();
    for (uint8_t program = 0; program < 3; ++program)
        m_unit->timeProgram.addWeek(program, 0x3431 + 7 * program, Names, temperatures);
    m_week = m_unit->timeProgram.week(0);
    m_week->day(0).store(monday);
    auto model = std::make_shared<ZoneTimeProgramActivitiesDataModel>(m_unit.get());
    // Any failure returns null, so the QVERIFY around the call fails.
    if (!m_pages->show(model, QStringLiteral("ScheduleScreen")))
        return nullptr;
    // The cursor starts on the first schedule, so Select takes program 0.
    if (!press(B::Select)) // the first schedule
        return nullptr;
    return model;
}

bool TestScheduleScreen::press(B::Button button, int times)
{
    for (int i = 0; i < times; ++i) {
        if (!m_pages->press(button))
            return false;
    }
    return true;
}

QStringList TestScheduleScreen::rowTexts(const QString &column)
{
    QStringList texts;
    for (int row = 0;; ++row) {
        QQuickItem *item = m_pages->find(QStringLiteral("row%1").arg(row));
        if (!item)
            return texts;
        // The row's cell named by column.
        texts << item->findChild<QQuickItem *>(column)->property("text").toString();
    }
}

QString TestScheduleScreen::notice() const
{
    QQuickItem *box = m_pages->findInRoot(QStringLiteral("generalNotification"));
    if (!box || !box->isVisible())
        return QString();
    return box->findChild<QQuickItem *>(QStringLiteral("message"))->property("text").toString();
}

void TestScheduleScreen::threeProgramsOfferTheChoice()
{
    m_unit = std::make_unique<FakeScheduleUnit>();
    for (uint8_t program = 0; program < 3; ++program)
        m_unit->timeProgram.addWeek(program, 0x3431 + 7 * program, Names, Temperatures);
    m_unit->timeProgram.week(1)->day(0).store({{7, 0, 1, 0}});
    // A page underneath, so that leaving the schedule page can be seen.
    auto base = std::make_shared<DataModel>(QStringLiteral("Base"), QString());
    QVERIFY(m_pages->show(base, QStringLiteral("ListViewMenu")));
    auto model = std::make_shared<ZoneTimeProgramActivitiesDataModel>(m_unit.get());
    QVERIFY(m_pages->show(model, QStringLiteral("ScheduleScreen")));
    QVERIFY(m_pages->find(QStringLiteral("scheduleChoice"))->isVisible());

    QVERIFY(press(B::Down));
    // Down moves to the second schedule, whose Monday holds 7:00.
    QVERIFY(press(B::Select));
    QCOMPARE(model->selectedSchedule(), 1);
    QVERIFY(!m_pages->find(QStringLiteral("scheduleChoice"))->isVisible());
    // The page pads minutes to two digits.
    QCOMPARE(rowTexts(QStringLiteral("time")), QStringList {"7:00"});

    // Back from the days returns to the choice, and back from there leaves.
    QVERIFY(press(B::Back));
    QVERIFY(m_pages->find(QStringLiteral("scheduleChoice"))->isVisible());
    QVERIFY(press(B::Back));
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), base.get());
}

void TestScheduleScreen::choiceMarksTheScheduleInUse_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("followed");
    QTest::addColumn<QString>("firstMark");
    QTest::addColumn<bool>("described");
    // Program 0 is followed, so the first row carries the mark.
    QTest::newRow("schedule 1") << 0 << 0 << "\u2713" << true;
    // Program 1 is followed, so the mark sits on the second row, not the first.
    QTest::newRow("schedule 2") << 1 << 1 << "" << true;
    // The cooling program is not one of the three on offer, so none is followed and the mark's
    // description is hidden.
    QTest::newRow("the cooling schedule") << 3 << -1 << "" << false;
}

void TestScheduleScreen::choiceMarksTheScheduleInUse()
{
    QFETCH(int, selected);
    QFETCH(int, followed);
    QFETCH(QString, firstMark);
    QFETCH(bool, described);
    // The choice says what it is for, marks the schedule the zone follows
    // and says what the mark means; the cursor starts on the first.
    m_unit = std::make_unique<FakeScheduleUnit>();
    for (uint8_t program = 0; program < 3; ++program)
        m_unit->timeProgram.addWeek(program, 0x3431 + 7 * program, Names, Temperatures);
    m_unit->timeProgram.selectedProgram = uint8_t(selected);
    auto model = std::make_shared<ZoneTimeProgramActivitiesDataModel>(m_unit.get());
    QVERIFY(m_pages->show(model, QStringLiteral("ScheduleScreen")));
    QCOMPARE(model->followedSchedule(), followed);
    QCOMPARE(m_pages->page()->property("followedSchedule").toInt(), followed);
    QQuickItem *hint = m_pages->find(QStringLiteral("choiceHint"));
    QVERIFY(hint);
    QCOMPARE(hint->findChild<QQuickItem *>(QStringLiteral("hintText"))->property("text").toString(),
             QStringLiteral("Choose the schedule to change"));
    QCOMPARE(m_pages->text(QStringLiteral("choiceMark0")), firstMark);
    QCOMPARE(m_pages->find(QStringLiteral("choiceDescription"))->isVisible(), described);
    QCOMPARE(m_pages->find(QStringLiteral("choiceList"))->property("currentIndex").toInt(), 0);
}

void TestScheduleScreen::oneProgramLeavesFromTheDays()
{
    m_unit = std::make_unique<FakeScheduleUnit>();
    // A single program with two activity names and no temperatures; its Monday runs Buffer high
    // from 6:00.
    m_unit->timeProgram.addWeek(0, 0x3506, {"Buffer low", "Buffer high"}).day(0).store({{6, 0, 1, 0}});
    auto base = std::make_shared<DataModel>(QStringLiteral("Base"), QString());
    QVERIFY(m_pages->show(base, QStringLiteral("ListViewMenu")));
    auto model = std::make_shared<BufferTankTimeProgramDataModel>(m_unit.get());
    QVERIFY(m_pages->show(model, QStringLiteral("ScheduleScreen")));
    // With one program the choice is skipped.
    QVERIFY(!m_pages->find(QStringLiteral("scheduleChoice"))->isVisible());
    QCOMPARE(rowTexts(QStringLiteral("activity")), QStringList {"Buffer high"});
    // No temperatures: neither the column nor the row to set them.
    QVERIFY(!m_pages->find(QStringLiteral("row0"))->findChild<QQuickItem *>(QStringLiteral("temperature"))->isVisible());
    QVERIFY(!m_pages->find(QStringLiteral("setpointsRow"))->isVisible());

    // With no choice to return to, Back leaves the page.
    QVERIFY(press(B::Back));
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), base.get());
}

void TestScheduleScreen::rowsShowTimesAndTemperatures()
{
    QVERIFY(showZone({{6, 0, 1, 0}, {6, 10, 5, 22.5}, {23, 50, 0, 0}}));
    QCOMPARE(rowTexts(QStringLiteral("time")), (QStringList {"6:00", "6:10", "23:50"}));
    // Activities 1, 5 and 0 in Names.
    QCOMPARE(rowTexts(QStringLiteral("activity")), (QStringList {"Home", "Custom", "Sleep"}));
    QCOMPARE(rowTexts(QStringLiteral("temperature")).size(), 3);
    QVERIFY(rowTexts(QStringLiteral("temperature")).at(1).startsWith(QStringLiteral("22.5")));

    // Select the days, then the entries: down moves along and on to "add".
    QVERIFY(press(B::Select));
    // Select moves from the days (item 1) to the entries (item 2).
    QCOMPARE(property("mainFocusItem"), 2);
    QVERIFY(press(B::Down, 3));
    // Three entries: two presses reach the last, the third moves on to "add", item 3.
    QCOMPARE(property("mainFocusItem"), 3);
    QVERIFY(press(B::Down, 3));
    // Focus stops at item 5, the last.
    QCOMPARE(property("mainFocusItem"), 5);
    QVERIFY(press(B::Back));
    QCOMPARE(property("mainFocusItem"), 1);
}

void TestScheduleScreen::moreSwitchPointsThanFitShowTheBar_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("shown");
    // The three actions (with temperatures) under the switch points: two
    // fit below them.
    QTest::addColumn<bool>("actionsBar");
    QTest::newRow("three switch points, all shown") << 3 << false << true;
    QTest::newRow("a fourth follows") << 4 << true << true;
}

// A day whose switch points do not all fit shows the bar beside them; so
// do the actions below them when they do not all fit.
void TestScheduleScreen::moreSwitchPointsThanFitShowTheBar()
{
    QFETCH(int, points);
    QFETCH(bool, shown);
    // Four switch points; the rows take the first three or all four.
    const QList<Slot> day{{6, 30, 1, 0}, {8, 30, 0, 0}, {17, 0, 1, 0}, {22, 30, 2, 0}};
    QVERIFY(showZone(day.mid(0, points)));
    QQuickItem *list = m_pages->find(QStringLiteral("entryList"));
    QCOMPARE(rowTexts(QStringLiteral("time")).size(), points);
    QCOMPARE(list->findChild<QQuickItem *>(QStringLiteral("listScrollIndicator"))->isVisible(), shown);
    QTEST(m_pages->find(QStringLiteral("actionScrollIndicator"))->isVisible(), "actionsBar");
}

void TestScheduleScreen::emptyDayShowsTheLoadingTexts()
{
    QVERIFY(showZone({}));
    QVERIFY(!m_pages->find(QStringLiteral("entryList"))->isVisible());
    // The texts appear in stages: nothing at first, then "Loading schedule", then "No scheduled
    // times".
    QCOMPARE(m_pages->text(QStringLiteral("noScheduleText")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_pages->text(QStringLiteral("noScheduleText")), QStringLiteral("Loading schedule"), 1500);
    QTRY_COMPARE_WITH_TIMEOUT(m_pages->text(QStringLiteral("noScheduleText")), QStringLiteral("No scheduled times"),
                              3000);

    // A day with switch points shows its list.
    m_week->day(1).store({{8, 0, 1, 0}});
    // On the days, Down moves to Tuesday, whose switch point is then loaded.
    QVERIFY(press(B::Down));
    QTRY_COMPARE(rowTexts(QStringLiteral("time")), QStringList {"8:00"});
    QVERIFY(m_pages->find(QStringLiteral("entryList"))->isVisible());
}

void TestScheduleScreen::timeWrapsRoundMidnight()
{
    auto model = showZone({{6, 0, 1, 0}, {23, 50, 0, 0}});
    QVERIFY(model);
    QVERIFY(press(B::Select));
    // Moves to the second entry, 23:50.
    QVERIFY(press(B::Down));
    QVERIFY(press(B::Select)); // the pop-up of 23:50
    QCOMPARE(m_pages->text(QStringLiteral("liveTime")), QStringLiteral("23:50"));
    QVERIFY(press(B::Down));
    // Each Down adds ten minutes, wrapping 23:50 to 0:00.
    QCOMPARE(m_pages->text(QStringLiteral("liveTime")), QStringLiteral("0:00"));
    QVERIFY(press(B::Up));
    QCOMPARE(m_pages->text(QStringLiteral("liveTime")), QStringLiteral("23:50"));
    QVERIFY(press(B::Down, 2));
    // Two presses from 23:50 give 0:10, which is confirmed.
    QVERIFY(press(B::Select));
    // 0:10 comes first now; the cursor follows the entry.
    QCOMPARE(rowTexts(QStringLiteral("time")), (QStringList {"0:10", "6:00"}));
    // 0:10 sorts first, so the entry cursor moves to 0, and the editor goes on to the activity,
    // field 2.
    QCOMPARE(property("entryCursor"), 0);
    QCOMPARE(property("editEntryFocusItem"), 2);
}

void TestScheduleScreen::temperatureStaysWithinItsLimits()
{
    // Custom (activity 5) at 34.5, just under the top limit.
    QVERIFY(showZone({{6, 0, 5, 34.5}}));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Select)); // pop-up
    QVERIFY(press(B::Select)); // time kept
    QVERIFY(press(B::Select)); // own activity kept: on to the temperature
    QCOMPARE(property("editEntryFocusItem"), 3);
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(press(B::Down));
    // Down raises the temperature by 0.5 to 35.0 and clicks once.
    QCOMPARE(m_pages->text(QStringLiteral("liveActivityTemperature")), QStringLiteral("35.0 \u00b0C"));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(press(B::Down));
    // A press at the limit changes nothing and does not click.
    QCOMPARE(m_pages->text(QStringLiteral("liveActivityTemperature")), QStringLiteral("35.0 \u00b0C"));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(press(B::Select));
    // Confirming writes 35.0 and closes the pop-up.
    QCOMPARE(m_week->day(0).stored().at(0).value, 35.0);
    QVERIFY(!m_pages->find(QStringLiteral("editPopup"))->isVisible());
}

void TestScheduleScreen::activityWithoutTemperatureShowsDashes()
{
    // Only Sleep and Home have temperatures.
    QVERIFY(showZone({{6, 0, 0, 0}}, Temperatures.mid(0, 2)));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Select)); // on to the activity
    QVERIFY(press(B::Down));
    QCOMPARE(m_pages->text(QStringLiteral("liveActivityName")), QStringLiteral("Home"));
    QVERIFY(m_pages->text(QStringLiteral("liveActivityTemperature")).startsWith(QStringLiteral("20.0")));
    QVERIFY(press(B::Down));
    QCOMPARE(m_pages->text(QStringLiteral("liveActivityName")), QStringLiteral("Away"));
    // Away (activity 2) has no temperature, so dashes are shown.
    QCOMPARE(m_pages->text(QStringLiteral("liveActivityTemperature")), QStringLiteral("--"));
}

void TestScheduleScreen::sixEntriesAreTheMost()
{
    // A full day of six entries.
    QVERIFY(showZone({{6, 0, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}, {9, 0, 0, 0}, {10, 0, 0, 0}, {11, 0, 0, 0}}));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Down, 6)); // past the last entry to "add"
    QCOMPARE(property("mainFocusItem"), 3);
    const int writes = m_week->day(0).writes;
    QVERIFY(press(B::Select));
    QCOMPARE(notice(), QStringLiteral("Reached maximum schedule points"));
    // The notice is shown, nothing is written, and no editor opens.
    QCOMPARE(m_week->day(0).writes, writes);
    QVERIFY(!m_pages->find(QStringLiteral("editPopup"))->isVisible());
}

void TestScheduleScreen::takenTimeIsRefused()
{
    QVERIFY(showZone({{6, 0, 1, 0}, {6, 20, 0, 0}}));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Select)); // the pop-up of 6:00
    // Two steps of ten minutes take 6:00 to 6:20, a time another entry already has.
    QVERIFY(press(B::Down, 2));
    QVERIFY(press(B::Select));
    QCOMPARE(notice(), QStringLiteral("Select a different time, please"));
    // Focus stays on the time field; nothing is written.
    QCOMPARE(property("editEntryFocusItem"), 1);
    QCOMPARE(m_week->day(0).writes, 0);
}

void TestScheduleScreen::backOutOfTheEditor()
{
    QVERIFY(showZone({{8, 0, 1, 0}}));
    // Added, then backed out of: gone again.
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Down)); // "add"
    // Adding writes a new entry at once, hence two stored.
    QVERIFY(press(B::Select));
    QVERIFY(m_pages->find(QStringLiteral("editPopup"))->isVisible());
    QCOMPARE(m_week->day(0).stored().size(), 2);
    QVERIFY(press(B::Back));
    // Backing out of a new entry deletes it again.
    QCOMPARE(m_week->day(0).stored().size(), 1);
    QCOMPARE(rowTexts(QStringLiteral("time")), QStringList {"8:00"});

    // An existing one keeps what was confirmed before backing out.
    QVERIFY(press(B::Up)); // to the entries
    QCOMPARE(property("mainFocusItem"), 2);
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Down));
    // 8:00 becomes 8:10 and is written at once.
    QVERIFY(press(B::Select)); // 8:10 confirmed
    QVERIFY(press(B::Down));   // activity not confirmed
    QVERIFY(press(B::Back));
    QCOMPARE(m_week->day(0).stored().size(), 1);
    QCOMPARE(m_week->day(0).stored().at(0).minute, 10);
    // The activity change was never confirmed, so the stored activity stays 1.
    QCOMPARE(m_week->day(0).stored().at(0).activity, 1);
}

void TestScheduleScreen::deleteTheLastEntry()
{
    QVERIFY(showZone({{8, 0, 1, 0}}));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Select));
    QVERIFY(press(B::Select)); // time kept
    QVERIFY(press(B::Down, 6)); // past the six activities to "Delete"
    QCOMPARE(m_pages->text(QStringLiteral("liveActivityName")), QStringLiteral("Delete"));
    QVERIFY(press(B::Select));
    QVERIFY(m_week->day(0).stored().isEmpty());
    // With the only entry gone, focus returns to the main level on "add" (item 3).
    QCOMPARE(property("focusItem"), 1);
    QCOMPARE(property("mainFocusItem"), 3);
}

void TestScheduleScreen::copyMondayToWednesdayAndFriday()
{
    QVERIFY(showZone({{6, 30, 1, 0}}));
    QVERIFY(press(B::Select));
    // From the entry, past "add", to the copy action (item 4).
    QVERIFY(press(B::Down, 2)); // entry, "add", copy
    QCOMPARE(property("mainFocusItem"), 4);
    QVERIFY(press(B::Select));
    QCOMPARE(property("focusItem"), 2);
    QCOMPARE(m_pages->find(QStringLiteral("copyHint"))->findChild<QQuickItem *>(QStringLiteral("hintText"))->property("text").toString(),
             QStringLiteral("Copy Schedule from Monday to:"));
    // The cursor starts on Tuesday, and Up cannot reach Monday, the source.
    QCOMPARE(property("copyCursor"), 1);
    QVERIFY(press(B::Up)); // never onto the source
    QCOMPARE(property("copyCursor"), 1);
    QVERIFY(press(B::Down));
    // Select marks Wednesday (2) and moves the cursor on, so the next Down lands on Friday (4) and
    // Thursday stays unmarked.
    QVERIFY(press(B::Select)); // Wednesday
    QVERIFY(press(B::Down));
    QVERIFY(press(B::Select)); // Friday
    // The mark stands in its own column, apart from the day's name.
    QCOMPARE(m_pages->text(QStringLiteral("copyMark2")), QStringLiteral("\u2713"));
    QCOMPARE(m_pages->text(QStringLiteral("copy2")), QStringLiteral("Wednesday"));
    QCOMPARE(m_pages->text(QStringLiteral("copyMark3")), QString());
    QVERIFY(press(B::Down, 8)); // stops at "Copy and finish"
    // Eight presses stop at row 7, "Copy and finish".
    QCOMPARE(property("copyCursor"), 7);
    QVERIFY(press(B::Select));
    QCOMPARE(m_week->copies.size(), 2);
    QCOMPARE(m_week->copies.at(0).second, QList<uint8_t> {2});
    // Each marked day is copied on its own, in day order.
    QCOMPARE(m_week->copies.at(1).second, QList<uint8_t> {4});
    QCOMPARE(m_week->day(4).stored().size(), 1);
    QCOMPARE(property("focusItem"), 1);
    // After the copy, focus returns to the days.
    QCOMPARE(property("mainFocusItem"), 1);
}

void TestScheduleScreen::sampleBufferTank()
{
    // The sample boiler on the simulation, with the unit the assembler makes
    // for its buffer tank record.
    QVERIFY(openSampleDictionary());
    SimulationFiles files(SimulationFiles::sample());
    BusQuerySimulation simulation(files.directoryPath());
    BusQueryHandler *handler = FunctionUnitMapper::instance()->getBusQueryHandler();
    // The shared handler now answers from the sample files, so the datapoints read and write the
    // simulation.
    handler->setBusQuery(&simulation);
    {
        Node boiler(handler, nodeRecord(0, 1, 0x1A01));
        boiler.initialize();
        // The assembler's factory must give a buffer-tank unit for this record.
        FunctionUnit *unit = SystemConfigurationAssembler::createFunctionGroupUnit(&boiler, {"501", 2, 2});
        boiler.addFunctionUnit(unit);
        QVERIFY(dynamic_cast<BufferTankFunctionUnit *>(unit));

        auto model = std::make_shared<BufferTankTimeProgramDataModel>(unit);
        QVERIFY(m_pages->show(model, QStringLiteral("ScheduleScreen")));
        // The sample's buffer tank Monday: 5:30 Comfort and 22:00 Economy.
        QCOMPARE(rowTexts(QStringLiteral("time")), (QStringList {"5:30", "22:00"}));
        QCOMPARE(rowTexts(QStringLiteral("activity")), (QStringList {"Comfort", "Economy"}));

        // 5:30 moved on to 5:40 reaches the appliance and comes back from it.
        QVERIFY(press(B::Select));
        QVERIFY(press(B::Select));
        QVERIFY(press(B::Down));
        // Opens 5:30, adds ten minutes and confirms, which writes the day.
        QVERIFY(press(B::Select));
        QCOMPARE(rowTexts(QStringLiteral("time")), (QStringList {"5:40", "22:00"}));
        IDayTimeProgram *monday = unit->getTimeProgram()->getWeekTimeProgram(0)->getDayTimeProgram(0);
        // Reads Monday afresh from the simulation to show the write reached it.
        QVERIFY(monday->read());
        QCOMPARE(monday->getSwitchPoint(0)->minute(), 40);
        // Clears the page while the unit and boiler still exist.
        m_pages->clear();
    }
    // The boiler is gone by now; the simulation is then detached, pending asynchronous values are
    // reset and the dictionary is closed, so no later test sees this state.
    handler->setBusQuery(nullptr);
    AsynchronousDataPointValue::resetForTesting();
    closeSampleDictionary();
}

TAVRINO_TEST_MAIN(TestScheduleScreen)
#include "tst_schedulescreen.moc"
