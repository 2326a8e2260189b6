/*
 * Drives WeekTimeProgram over a fake bus bench. Each test stores day datapoints on the bus, builds
 * a week of seven DayTimeProgram objects over a fake function unit, and checks which switch point
 * is active or next, which days are read or written, and in what order. init creates a fresh bench
 * and unit for every test, and cleanup releases the unit before tearing down the bench; the sample
 * dictionary is opened once for the whole case. describePoint turns a returned switch point back
 * into "Day hh:mm" by finding the day that holds it, so expected values read as week times. A
 * small BaseTimeProgram subclass covers the shared base class, and the last test runs against the
 * sample installation's data.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/basetimeprogram.h"
#include "datapoints/daytimeprogram.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "datapoints/weektimeprogram.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "samplesimulation.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Object index of Monday's day datapoint; day d of the week lives at Monday + d, both on the bus
// and in makeWeek.
constexpr uint16_t Monday = 0x3431;

const char *const kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// 2024-07-01 is a Monday.
QDateTime on(int dayOfJuly, int hour, int minute = 0)
{
    // July 2024 starts on a Monday, so dayOfJuly 1..7 maps to Mon..Sun, and 14 is again a Sunday.
    return QDateTime(QDate(2024, 7, dayOfJuly), QTime(hour, minute));
}

// A day datapoint whose switch points are at the given times, activity 2.
QByteArray activityTwoDayAt(const QList<QTime> &times)
{
    // The count byte comes first, then three bytes per point: two fixed bytes and the time of day
    // in ten-minute steps, e.g. 22:00 gives 1320 / 10 = 132. The result is zero-padded to 19
    // bytes, so two points give 1 + 6 = 7 bytes plus 12 zeros.
    QByteArray bytes(1, char(times.size()));
    for (const QTime &time : times)
        bytes += QByteArray::fromHex("0020") + char((time.hour() * 60 + time.minute()) / 10);
    return bytes + QByteArray(19 - bytes.size(), '\0');
}

// "Day hh:mm" of a switch point of the week, "null" for none.
QString describePoint(IWeekTimeProgram &week, ITimeProgramSwitchPoint *point)
{
    if (!point)
        return QStringLiteral("null");
    // Searches the days in order and names the first whose day program holds this exact pointer; a
    // point that no day holds gives "not in the week".
    for (uint8_t day = 0; day < WeekTimeProgram::kDays; ++day) {
        if (week.getDayTimeProgram(day)->indexOf(point) >= 0)
            return QString::asprintf("%s %02d:%02d", kDayNames[day], point->hour(), point->minute());
    }
    return QStringLiteral("not in the week");
}

// A kind of time program with two weeks and fixed answers.
class TwoWeekProgram : public BaseTimeProgram
{
public:
    // Passes Monday as the base day object index, which baseTimeProgram reads back. It then fills
    // two separate empty weeks that share names as their activity list, so programs 0 and 1 are
    // distinct objects.
    TwoWeekProgram()
        : BaseTimeProgram(Monday)
    {
        for (int program = 0; program < 2; ++program)
            m_weekTimePrograms.push_back(
                std::make_unique<WeekTimeProgram>(nullptr, &names, nullptr, WeekTimeProgram::Days()));
    }

    uint8_t getCurrentProgram() override { return 1; }
    QString getProgramName(uint8_t program) override { return QStringLiteral("Program %1").arg(program); }
    IWeekTimeProgram *getCurrentWeekTimeProgram() override { return getWeekTimeProgram(getCurrentProgram()); }
    uint8_t getSelectedProgram() override { return 0; }
    void setSelectedProgram(uint8_t) override {}
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t) override { return {}; }
    QStringList getActivityNames(uint8_t) override { return names; }
    // Both update calls are recorded, so the test can check that refresh() runs them and in which
    // order.
    void updateActivities() override { calls << "updateActivities"; }
    void updateSetPoints() override { calls << "updateSetPoints"; }

    int baseDayObjectIndex() const { return m_baseDayObjectIndex; }

    QStringList names = {"Frost"};
    QStringList calls;
};

} // namespace

class TestWeekTimeProgram : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void searchesAcrossDays_data();
    void searchesAcrossDays();
    void emptyWeekReadsEveryDay();
    void failedReadKeepsTheDay();
    void searchesFromNow();
    void copyDay_data();
    void copyDay();
    void daysAndActivityLists();
    void baseTimeProgram();
    void sampleInstallation();

private:
    std::unique_ptr<WeekTimeProgram> makeWeek(IFunctionUnit *unit);
    void storeWeek(const QList<QList<QTime>> &days);

    DataPointBench m_bench{Line, NodeId};
    std::unique_ptr<FakeFunctionUnit> m_unit;
    QStringList m_names = {"Frost", "Economy", "Comfort"};
    QList<double> m_setPoints = {10.0, 16.0, 20.0};
};

void TestWeekTimeProgram::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestWeekTimeProgram::init()
{
    m_bench.setUp();
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 1"));
    m_unit->ownSubIndex = Zone;
}

void TestWeekTimeProgram::cleanup()
{
    m_unit.reset();
    m_bench.tearDown();
}

void TestWeekTimeProgram::cleanupTestCase()
{
    closeSampleDictionary();
}

std::unique_ptr<WeekTimeProgram> TestWeekTimeProgram::makeWeek(IFunctionUnit *unit)
{
    WeekTimeProgram::Days days;
    for (uint8_t day = 0; day < WeekTimeProgram::kDays; ++day) {
        // Each day gets its own pool of kSwitchPoints switch points, all reading the test's shared
        // names and set point lists; the day and then the week take ownership by move.
        DayTimeProgram::SwitchPointPool pool;
        for (int i = 0; i < DayTimeProgram::kSwitchPoints; ++i)
            pool.push_back(std::make_unique<TimeProgramSwitchPoint>(day, &m_names, &m_setPoints));
        days.push_back(std::make_unique<DayTimeProgram>(unit, Monday + day, day, std::move(pool)));
    }
    return std::make_unique<WeekTimeProgram>(unit, &m_names, &m_setPoints, std::move(days));
}

void TestWeekTimeProgram::storeWeek(const QList<QList<QTime>> &days)
{
    // Days past the end of the list keep whatever the bench holds; index Monday + day and subindex
    // Zone match the day programs that makeWeek creates.
    for (int day = 0; day < days.size(); ++day)
        m_bench.bus.setValue(Line, NodeId, uint16_t(Monday + day), Zone, activityTwoDayAt(days[day]));
}

void TestWeekTimeProgram::searchesAcrossDays_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("next");

    // The stored week is Mon–Fri at 06:00 and 22:00, an empty Saturday, and Sunday at 08:00 and
    // 20:00. After Sunday's last point the next one wraps to Monday, and before Monday's first
    // point the active one is still Sunday's last.
    QTest::newRow("Sunday evening after its last") << on(7, 21) << "Sun 20:00"
                                                   << "Mon 06:00";
    QTest::newRow("Monday before its first") << on(1, 5) << "Sun 20:00"
                                             << "Mon 06:00";
    QTest::newRow("Monday midnight") << on(1, 0) << "Sun 20:00"
                                     << "Mon 06:00";
    QTest::newRow("Wednesday noon") << on(3, 12) << "Wed 06:00"
                                    << "Wed 22:00";
    // Saturday has no points, so from Friday 23:00 the search goes back to Friday 22:00 and
    // forward across Saturday to Sunday 08:00.
    QTest::newRow("Friday night, over the empty Saturday") << on(5, 23) << "Fri 22:00"
                                                           << "Sun 08:00";
    QTest::newRow("Saturday") << on(6, 12) << "Fri 22:00"
                              << "Sun 08:00";
    // 14 July is again a Sunday, so the answer depends only on the weekday, not on the date.
    QTest::newRow("a week later") << on(14, 21) << "Sun 20:00"
                                  << "Mon 06:00";
}

void TestWeekTimeProgram::searchesAcrossDays()
{
    QFETCH(QDateTime, at);
    const QList<QTime> workday = {QTime(6, 0), QTime(22, 0)};
    storeWeek({workday, workday, workday, workday, workday, {}, {QTime(8, 0), QTime(20, 0)}});
    auto week = makeWeek(m_unit.get());

    QTEST(describePoint(*week, week->getActiveSwitchPoint(at)), "active");
    QTEST(describePoint(*week, week->getNextSwitchPoint(at)), "next");
}

void TestWeekTimeProgram::emptyWeekReadsEveryDay()
{
    storeWeek({{}, {}, {}, {}, {}, {}, {}});
    auto week = makeWeek(m_unit.get());
    const auto dayRead = [this] {
        QList<int> days;
        // Reads at any other subindex are recorded as -1, so they would show up as a mismatch.
        for (const FakeBusQuery::Address &read : qAsConst(m_bench.bus.reads))
            days << (read.subIndex == Zone ? read.index - Monday : -1);
        m_bench.bus.clearRecords();
        return days;
    };

    QCOMPARE(week->getNextSwitchPoint(on(7, 21)), nullptr);
    // With nothing stored, the next-point search reads today (Sunday, 6), then Monday to Saturday,
    // then Sunday again: eight reads, one full wrap. The active-point search on the next line goes
    // backwards instead: 6, 5, ..., 0, 6.
    QCOMPARE(dayRead(), QList<int>({6, 0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(week->getActiveSwitchPoint(on(7, 21)), nullptr);
    QCOMPARE(dayRead(), QList<int>({6, 5, 4, 3, 2, 1, 0, 6}));

    // The search stops at the first day that answers.
    m_bench.bus.setValue(Line, NodeId, Monday + 1, Zone, activityTwoDayAt({QTime(12, 0)}));
    QCOMPARE(describePoint(*week, week->getNextSwitchPoint(on(7, 21))), QStringLiteral("Tue 12:00"));
    // Each search reads the days again rather than reusing the earlier empty answers; here it
    // stops after Sunday, Monday and Tuesday.
    QCOMPARE(dayRead(), QList<int>({6, 0, 1}));
}

void TestWeekTimeProgram::failedReadKeepsTheDay()
{
    storeWeek({{QTime(6, 0)}, {}, {}, {}, {}, {}, {}});
    auto week = makeWeek(m_unit.get());
    QVERIFY(week->getDayTimeProgram(0)->read());

    // Monday was read with 06:00. From now on its reads fail while the bus holds an empty day, so
    // finding Mon 06:00 shows that a failed read keeps the points read before.
    m_bench.bus.failReadsOf(Line, NodeId, Monday, Zone);
    m_bench.bus.setValue(Line, NodeId, Monday, Zone, activityTwoDayAt({}));
    QCOMPARE(describePoint(*week, week->getNextSwitchPoint(on(7, 21))), QStringLiteral("Mon 06:00"));
}

void TestWeekTimeProgram::searchesFromNow()
{
    storeWeek({{}, {}, {QTime(6, 0), QTime(22, 0)}, {}, {}, {}, {}});
    auto week = makeWeek(m_unit.get());
    {
        FixedLocalTime clock(on(3, 12));
        QCOMPARE(describePoint(*week, week->getActiveSwitchPoint()), QStringLiteral("Wed 06:00"));
        QCOMPARE(describePoint(*week, week->getNextSwitchPoint()), QStringLiteral("Wed 22:00"));
        // At Wednesday 23:00 the only other point is a week away, so the next one wraps all the
        // way round to the same Wednesday's 06:00.
        clock.now = on(3, 23);
        QCOMPARE(describePoint(*week, week->getActiveSwitchPoint()), QStringLiteral("Wed 22:00"));
        QCOMPARE(describePoint(*week, week->getNextSwitchPoint()), QStringLiteral("Wed 06:00"));

        // Without a clock there is no now to search from.
        LocalTimeProvider::instance().setProvider(nullptr);
        m_bench.bus.clearRecords();
        QCOMPARE(week->getActiveSwitchPoint(), nullptr);
        QCOMPARE(week->getNextSwitchPoint(), nullptr);
        QCOMPARE(m_bench.bus.reads.size(), 0);
    }
}

void TestWeekTimeProgram::copyDay_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<uint8_t>>("targets");
    QTest::addColumn<int>("failingDay");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<int>>("written");

    // Day 9 is outside the week and is skipped, yet the copy still succeeds because Tuesday was
    // written.
    QTest::newRow("Monday to Tuesday and day 9") << 0 << QList<uint8_t>{1, 9} << -1 << true << QList<int>{1};
    QTest::newRow("to several days") << 0 << QList<uint8_t>{6, 2, 4} << -1 << true << QList<int>{6, 2, 4};
    QTest::newRow("onto itself") << 0 << QList<uint8_t>{0} << -1 << true << QList<int>{0};
    // A source outside the week fails without any write, and so do targets that all lie outside
    // the week, or no targets at all.
    QTest::newRow("from day 7") << 7 << QList<uint8_t>{1} << -1 << false << QList<int>();
    QTest::newRow("no target in the week") << 0 << QList<uint8_t>{7, 255} << -1 << false << QList<int>();
    QTest::newRow("no target") << 0 << QList<uint8_t>() << -1 << false << QList<int>();
    // Every target is still written; the failure is reported.
    QTest::newRow("a write fails") << 0 << QList<uint8_t>{1, 2} << 1 << false << QList<int>{1, 2};
}

void TestWeekTimeProgram::copyDay()
{
    QFETCH(int, source);
    QFETCH(QList<uint8_t>, targets);
    QFETCH(int, failingDay);

    storeWeek({{QTime(6, 0), QTime(22, 0)}, {QTime(7, 0)}, {QTime(7, 0)}, {}, {}, {}, {}});
    auto week = makeWeek(m_unit.get());
    // Monday is read first so its bytes are known; the records are cleared afterwards so the
    // checks below see only what copyDay does.
    QVERIFY(week->getDayTimeProgram(0)->read());
    const QByteArray monday = week->getDayTimeProgram(0)->toByteArray();
    if (failingDay >= 0)
        m_bench.bus.failWritesOf(Line, NodeId, uint16_t(Monday + failingDay), Zone);
    m_bench.bus.clearRecords();

    // Each write must carry Monday's bytes and each written day must hold them afterwards; since
    // no reads happen, the copy uses the source day as it was already read.
    QTEST(week->copyDay(uint8_t(source), targets), "result");
    QList<int> written;
    for (const FakeBusQuery::Write &write : qAsConst(m_bench.bus.writes)) {
        QCOMPARE(write.value, monday);
        written << write.address.index - Monday;
    }
    QTEST(written, "written");
    for (const int day : qAsConst(written))
        QCOMPARE(week->getDayTimeProgram(uint8_t(day))->toByteArray(), monday);
    QCOMPARE(m_bench.bus.reads.size(), 0);
}

void TestWeekTimeProgram::daysAndActivityLists()
{
    auto week = makeWeek(m_unit.get());
    for (uint8_t day = 0; day < WeekTimeProgram::kDays; ++day)
        QCOMPARE(week->getDayTimeProgram(day)->getDay(), day);
    QCOMPARE(week->getDayTimeProgram(7), nullptr);
    QCOMPARE(week->getDayTimeProgram(255), nullptr);

    QCOMPARE(week->activityNames(), m_names);
    QCOMPARE(week->activitySetPoints(), m_setPoints);
    // The time program's lists, not copies taken at construction.
    m_names.append("Night");
    m_setPoints.append(15.0);
    QCOMPARE(week->activityNames().last(), QStringLiteral("Night"));
    QCOMPARE(week->activitySetPoints().last(), 15.0);
    // The same live list is also reachable through the Qt property "activityNames".
    QCOMPARE(week->property("activityNames").toStringList(), m_names);

    // With a null unit and null lists, both accessors give empty lists.
    const WeekTimeProgram withoutLists(nullptr, nullptr, nullptr, WeekTimeProgram::Days());
    QCOMPARE(withoutLists.activityNames(), QStringList());
    QCOMPARE(withoutLists.activitySetPoints(), QList<double>());
}

void TestWeekTimeProgram::baseTimeProgram()
{
    TwoWeekProgram program;
    QCOMPARE(program.baseDayObjectIndex(), int(Monday));
    QVERIFY(program.getWeekTimeProgram(0));
    QVERIFY(program.getWeekTimeProgram(1));
    QVERIFY(program.getWeekTimeProgram(0) != program.getWeekTimeProgram(1));
    // Program numbers past the two weeks, such as 2 and 255, give null instead of a week.
    QCOMPARE(program.getWeekTimeProgram(2), nullptr);
    QCOMPARE(program.getWeekTimeProgram(255), nullptr);
    // getCurrentProgram answers 1 in TwoWeekProgram, so the current name and week come from
    // program 1, whose activity list is names.
    QCOMPARE(program.getCurrentProgramName(), QStringLiteral("Program 1"));
    QCOMPARE(program.getCurrentWeekTimeProgram()->activityNames(), QStringList({"Frost"}));

    // refresh calls updateActivities before updateSetPoints, once each.
    program.refresh();
    QCOMPARE(program.calls, QStringList({"updateActivities", "updateSetPoints"}));
}

void TestWeekTimeProgram::sampleInstallation()
{
    // Uses the sample simulation's bus handler instead of the bench's, so the days are read from
    // the sample installation's data for subindex Zone.
    SampleSimulation sample;
    BusQueryHandler &handler = sample.handler;
    FakeFunctionUnit zone(&m_bench.node, &handler, QStringLiteral("Zone 1"));
    zone.ownSubIndex = Zone;
    auto week = makeWeek(&zone);

    // Zone 1's first program: four switch points on workdays, three at the
    // weekend, with the user's own temperature on Saturday morning.
    ITimeProgramSwitchPoint *active = week->getActiveSwitchPoint(on(3, 10));
    ITimeProgramSwitchPoint *next = week->getNextSwitchPoint(on(3, 10));
    QCOMPARE(describePoint(*week, active), QStringLiteral("Wed 08:30"));
    QCOMPARE(active->activityName(), QStringLiteral("Economy"));
    QCOMPARE(describePoint(*week, next), QStringLiteral("Wed 17:00"));
    QCOMPARE(next->valueString(), QStringLiteral("20.0 °C"));

    // Saturday 07:00 comes before Saturday's first point, so the active point is Friday's last,
    // 22:30.
    active = week->getActiveSwitchPoint(on(6, 7));
    next = week->getNextSwitchPoint(on(6, 7));
    QCOMPARE(describePoint(*week, active), QStringLiteral("Fri 22:30"));
    QCOMPARE(describePoint(*week, next), QStringLiteral("Sat 08:00"));
    QVERIFY(next->userEditable());
    QCOMPARE(next->value(), 21.0);
    // Reads each day explicitly and checks the counts given above: four on days 0–4, three on days
    // 5 and 6.
    for (uint8_t day = 0; day < WeekTimeProgram::kDays; ++day) {
        QVERIFY(week->getDayTimeProgram(day)->read());
        QCOMPARE(week->getDayTimeProgram(day)->getNumberOfSwitchPoints(), day < 5 ? 4 : 3);
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestWeekTimeProgram)
#include "tst_weektimeprogram.moc"
