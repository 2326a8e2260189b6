/*
 * Tests DayTimeProgram, which turns a 19-byte day datapoint into switch points taken from a fixed
 * pool of six. The tests cover decoding and encoding, copying, adding and removing switch points,
 * moving a switch point onto a time that is already taken, finding the active and next switch
 * point, and reading and writing the day over the fake bus. Before each test, init builds a fresh
 * DataPointBench and a FakeFunctionUnit for zone 1. makeDay builds a pool and keeps non-owning
 * pointers to its switch points in m_pool so tests can set them up. describe and timeOf render the
 * day's state as strings for comparison. initTestCase opens the sample dictionary once; cleanup
 * drops the pool pointers before the unit and the bench are torn down.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/daytimeprogram.h"
#include "datapoints/timeprogramfcpoweroperatedswitchpoint.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Zone 1: the day datapoints sit at the zone's sub-index.
constexpr uint8_t Zone = 1;

using Points = QList<ITimeProgramSwitchPoint *>;

// "hh:mm/activity/own value" of each switch point of the day, in list order.
QStringList describe(const IDayTimeProgram &day)
{
    // Only a switch point with the own activity shows its value, with one decimal; the others show
    // only their activity number.
    QStringList result;
    for (const ITimeProgramSwitchPoint *point : day.getSwitchPoints()) {
        const bool own = point->activityNumber() == TimeProgramSwitchPoint::kUserActivity;
        result << QString::asprintf("%02d:%02d/%d", point->hour(), point->minute(), point->activityNumber()) +
                      (own ? QStringLiteral("/") + QString::number(point->value(), 'f', 1) : QString());
    }
    return result;
}

// A null pointer renders as "null", so a failed lookup compares like a time.
QString timeOf(const ITimeProgramSwitchPoint *point)
{
    return point ? QString::asprintf("%02d:%02d", point->hour(), point->minute()) : QStringLiteral("null");
}

// A day datapoint: the count, then the slots as hexadecimal, padded to 19.
QByteArray dayBytes(int count, const char *slotHex = "")
{
    // The count byte comes first, then the slot bytes, then zero padding up to 19 bytes; qMax
    // leaves longer input unpadded. For example, one three-byte slot gives 1 + 3 bytes plus 15
    // zeros.
    QByteArray bytes = QByteArray(1, char(count)) + QByteArray::fromHex(slotHex);
    return bytes + QByteArray(qMax(0, 19 - bytes.size()), '\0');
}

// The time byte of a slot for hh:mm, own activity at 20.0.
QByteArray slotAt(int hour, int minute)
{
    // The time byte counts ten-minute steps since midnight, so 06:20 gives 380 / 10 = 38; minutes
    // that are not a multiple of ten are truncated.
    return QByteArray::fromHex("c850") + char((hour * 60 + minute) / 10);
}

QByteArray dayAt(const QList<QTime> &times)
{
    // Builds the same layout as dayBytes from times; six times fill exactly 1 + 6 × 3 = 19 bytes.
    QByteArray bytes(1, char(times.size()));
    for (const QTime &time : times)
        bytes += slotAt(time.hour(), time.minute());
    return bytes + QByteArray(19 - bytes.size(), '\0');
}

} // namespace

// Monday is the datapoint index the day is built with; the bus address checked in
// readsAndWritesTheBus is made from it.
class TestDayTimeProgram : public QObject
{
    Q_OBJECT

    static constexpr uint16_t Monday = 0x3431;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void decodesTheDay_data();
    void decodesTheDay();
    void decodingKeepsTheDevicesTimes();
    void encodesTheDay();
    void slotsCarryTheActivityTemperatures();
    void copiesAnotherDay();
    void addsSwitchPoints();
    void movedSwitchPointsStepOn_data();
    void movedSwitchPointsStepOn();
    void removesSwitchPoints();
    void activeAndNextSwitchPoint_data();
    void activeAndNextSwitchPoint();
    void readsAndWritesTheBus();
    void missingDatapoint();
    void incompletePool();
    void powerDay();

private:
    std::unique_ptr<DayTimeProgram> makeDay(bool power = false, int poolSize = DayTimeProgram::kSwitchPoints);

    // The bench object lives as long as the test object, while setUp and tearDown renew its state
    // for each test.
    DataPointBench m_bench{Line, NodeId};
    std::unique_ptr<FakeFunctionUnit> m_unit;
    // Set by init().
    QStringList m_names;
    // The switch points keep pointers to m_names and m_setPoints, so these must outlive every day;
    // a test may replace the temperatures before calling makeDay.
    QList<double> m_setPoints;
    // The day's pool in pool order, kept to prepare switch points.
    QList<TimeProgramSwitchPoint *> m_pool;
};

void TestDayTimeProgram::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestDayTimeProgram::init()
{
    // A fresh bench for each test, so the bus's reads and writes lists start empty.
    m_bench.setUp();
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 1"));
    // The unit reports zone 1 as its own sub-index, which becomes the last part of the bus
    // address.
    m_unit->ownSubIndex = Zone;
    m_names = QStringList {"Frost", "Economy", "Comfort"};
    m_setPoints = QList<double> {10.0, 16.0, 20.0};
}

void TestDayTimeProgram::cleanup()
{
    // m_pool holds only non-owning pointers, so clearing it keeps stale pointers out of the next
    // test.
    m_pool.clear();
    m_unit.reset();
    m_bench.tearDown();
}

void TestDayTimeProgram::cleanupTestCase()
{
    closeSampleDictionary();
}

std::unique_ptr<DayTimeProgram> TestDayTimeProgram::makeDay(bool power, int poolSize)
{
    // Every switch point starts with index 0 and points at the shared names and temperatures;
    // power selects the power-operated subclass. The raw pointer is stored before ownership moves
    // into the pool.
    DayTimeProgram::SwitchPointPool pool;
    m_pool.clear();
    for (int i = 0; i < poolSize; ++i) {
        std::unique_ptr<TimeProgramSwitchPoint> point =
            power ? std::make_unique<TimeProgramFcPowerOperatedSwitchPoint>(0, &m_names, &m_setPoints)
                  : std::make_unique<TimeProgramSwitchPoint>(0, &m_names, &m_setPoints);
        m_pool.append(point.get());
        pool.push_back(std::move(point));
    }
    // makeDay refills m_pool on every call, so after a second call m_pool refers to the newest
    // day's pool.
    return std::make_unique<DayTimeProgram>(m_unit.get(), Monday, 0, std::move(pool));
}

void TestDayTimeProgram::decodesTheDay_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("day");

    QTest::newRow("two switch points") << dayBytes(2, "d25024c80084") << QStringList{"06:00/5/21.0", "22:00/0"};
    QTest::newRow("one switch point") << dayBytes(1, "e1202d") << QStringList{"07:30/2"};
    QTest::newRow("six") << dayBytes(6, "002024002026002028c8502a00202c00202e")
                         << QStringList{"06:00/2", "06:20/2", "06:40/2", "07:00/5/20.0", "07:20/2", "07:40/2"};
    // Slots stored out of time order come out sorted by time.
    QTest::newRow("slots out of order are sorted")
        << dayBytes(3, "00008400102400207e") << QStringList{"06:00/1", "21:00/2", "22:00/0"};
    // Two slots at one time: the later one steps on.
    QTest::newRow("same time twice") << dayBytes(2, "00102a00202a") << QStringList{"07:00/1", "07:10/2"};
    // Any datapoint size other than 19 bytes decodes as an empty day.
    QTest::newRow("18 bytes") << dayBytes(1, "e1202d").left(18) << QStringList();
    QTest::newRow("20 bytes") << dayBytes(1, "e1202d") + '\0' << QStringList();
    // Counts of 0, or counts above the six slots, decode as an empty day even though slot bytes
    // follow.
    QTest::newRow("count 0") << dayBytes(0, "e1202d") << QStringList();
    QTest::newRow("count 200") << dayBytes(200, "e1202d") << QStringList();
    QTest::newRow("count 7") << dayBytes(7, "e1202d") << QStringList();
    QTest::newRow("count 127") << dayBytes(127, "e1202d") << QStringList();
}

void TestDayTimeProgram::decodesTheDay()
{
    QFETCH(QByteArray, bytes);
    auto day = makeDay();
    // Filling the day first lets each row check that decoding replaces the previous switch points,
    // also when the result is empty.
    day->fromByteArray(dayBytes(2, "0000060000a8"));
    QCOMPARE(day->getNumberOfSwitchPoints(), 2);
    QSignalSpy changed(day.get(), &DayTimeProgram::switchPointsChanged);

    day->fromByteArray(bytes);
    QTEST(describe(*day), "day");
    // Used and free switch points always add up to the pool size of six.
    QCOMPARE(day->getNumberOfFreeSwitchPoints(), 6 - day->getNumberOfSwitchPoints());
    // Readers ask for the list after a read.
    QCOMPARE(changed.count(), 0);
}

void TestDayTimeProgram::decodingKeepsTheDevicesTimes()
{
    auto day = makeDay();
    // The second switch point of the pool was last at 06:50: its new hour
    // alone would put it onto the first one's 07:50.
    m_pool[1]->setHour(6);
    m_pool[1]->setMinute(50);
    day->fromByteArray(dayBytes(2, "00202f00202c"));
    QCOMPARE(describe(*day), QStringList({"07:20/2", "07:50/2"}));
}

void TestDayTimeProgram::encodesTheDay()
{
    auto day = makeDay();
    // An empty day encodes as nineteen zero bytes.
    QCOMPARE(day->toByteArray(), QByteArray(19, '\0'));

    // Own-activity slots carry their own temperatures, so they encode back
    // to themselves.
    const QByteArray two = dayBytes(2, "d25024c85084");
    day->fromByteArray(two);
    QCOMPARE(day->toByteArray(), two);

    // After a removal, encoding writes the new count and shifts the remaining slots to the front,
    // with zeros behind them.
    QVERIFY(day->removeSwitchPointAt(1));
    QCOMPARE(day->toByteArray(), dayBytes(1, "d25024"));
}

void TestDayTimeProgram::slotsCarryTheActivityTemperatures()
{
    // Stored temperatures that differ from the activities' (the screen shows
    // the activities'): moving one switch point writes the whole day, and
    // every slot of a fixed activity then carries that activity's
    // temperature; the own activity's slot and the times stay as they were.
    m_setPoints = QList<double> {16.0, 20.0, 15.0, 21.0, 21.5, 19.0};
    auto day = makeDay();
    day->fromByteArray(dayBytes(4, "c82027b41033d25066a00087"));
    QCOMPARE(describe(*day), QStringList({"06:30/2", "08:30/1", "17:00/5/21.0", "22:30/0"}));
    day->getSwitchPoint(0)->setMinute(20);
    QCOMPARE(day->toByteArray(), dayBytes(4, "962026c81033d25066a00087"));
}

void TestDayTimeProgram::copiesAnotherDay()
{
    auto source = makeDay();
    // This second call makes m_pool refer to the target's pool.
    auto target = makeDay(false);
    source->fromByteArray(dayBytes(2, "d25024c80084"));
    target->fromByteArray(dayBytes(1, "e1202d"));
    target->copyFrom(*source);
    QCOMPARE(describe(*target), describe(*source));
    // copyFrom changes only the in-memory day and writes nothing to the bus.
    QCOMPARE(m_bench.bus.writes.size(), 0);

    // Copying a day onto itself must keep its switch points.
    target->copyFrom(*target);
    QCOMPARE(describe(*target), QStringList({"06:00/5/21.0", "22:00/0"}));
}

void TestDayTimeProgram::addsSwitchPoints()
{
    auto day = makeDay();
    day->fromByteArray(dayAt({QTime(6, 0), QTime(6, 10)}));
    QSignalSpy changed(day.get(), &DayTimeProgram::switchPointsChanged);

    // The free switch point is still at 06:00, its default.
    QCOMPARE(day->addSwitchPoint(), 2);
    QCOMPARE(timeOf(day->getSwitchPoint(2)), QStringLiteral("06:20"));
    QCOMPARE(changed.count(), 1);
    // The signal carries the new list of switch points, equal to what getSwitchPoints now returns.
    QCOMPARE(changed.last().first().value<Points>(), day->getSwitchPoints());

    // A removed switch point keeps its values and may come back with them.
    ITimeProgramSwitchPoint *at0610 = day->getSwitchPoint(1);
    at0610->setActivityNumber(2);
    QVERIFY(day->removeSwitchPoint(at0610));
    QCOMPARE(day->indexOf(at0610), -1);
    // The freed switch point is reused as the same object, keeping 06:10 and activity 2, so
    // sorting places it at index 1.
    QCOMPARE(day->addSwitchPoint(), 1);
    QCOMPARE(day->getSwitchPoint(1), at0610);
    QCOMPARE(describe(*day), QStringList({"06:00/5/20.0", "06:10/2", "06:20/0"}));

    QCOMPARE(day->addSwitchPoint(), 3);
    QCOMPARE(day->addSwitchPoint(), 4);
    QCOMPARE(day->addSwitchPoint(), 5);
    QCOMPARE(day->getNumberOfFreeSwitchPoints(), 0);
    changed.clear();
    // With all six in use, addSwitchPoint returns -1 and emits nothing.
    QCOMPARE(day->addSwitchPoint(), -1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(day->getNumberOfSwitchPoints(), 6);
    // Each added point stepped ten minutes past the last, so the sixth lands at 06:50.
    QCOMPARE(timeOf(day->getSwitchPoint(5)), QStringLiteral("06:50"));
}

void TestDayTimeProgram::movedSwitchPointsStepOn_data()
{
    QTest::addColumn<QList<QTime>>("day");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QStringList>("times");

    // 23:50 is taken, so the moved point steps ten minutes on to 24:00, which wraps to 00:00 and
    // sorts first.
    QTest::newRow("onto 23:50 wraps to 00:00 and sorts first")
        << QList<QTime>{QTime(6, 0), QTime(22, 0), QTime(23, 50)} << 1 << QTime(23, 50)
        << QStringList{"00:00", "06:00", "23:50"};
    QTest::newRow("onto 08:50 goes to 09:00")
        << QList<QTime>{QTime(8, 40), QTime(8, 50)} << 0 << QTime(8, 50) << QStringList{"08:50", "09:00"};
    // Hour and minute move together: 09:50 being taken does not matter.
    QTest::newRow("onto 08:50 with 09:50 taken") << QList<QTime>{QTime(8, 40), QTime(8, 50), QTime(9, 50)} << 0
                                                 << QTime(8, 50) << QStringList{"08:50", "09:00", "09:50"};
    // 08:50, 09:00 and 09:10 are all taken, so the moved point steps on until 09:20.
    QTest::newRow("past a row of taken times") << QList<QTime>{QTime(5, 0), QTime(8, 50), QTime(9, 0), QTime(9, 10)}
                                               << 0 << QTime(8, 50) << QStringList{"08:50", "09:00", "09:10", "09:20"};
    // Moving 18:00 to the free 07:00 only changes the sort order.
    QTest::newRow("a free time just sorts") << QList<QTime>{QTime(6, 0), QTime(12, 0), QTime(18, 0)} << 2 << QTime(7, 0)
                                            << QStringList{"06:00", "07:00", "12:00"};
}

void TestDayTimeProgram::movedSwitchPointsStepOn()
{
    QFETCH(QList<QTime>, day);
    QFETCH(int, moved);
    QFETCH(QTime, to);

    auto program = makeDay();
    program->fromByteArray(dayAt(day));
    ITimeProgramSwitchPoint *point = program->getSwitchPoint(moved);
    QSignalSpy changed(program.get(), &DayTimeProgram::switchPointsChanged);
    // As the schedule screen does: hour first, then minute.
    point->setHour(to.hour());
    point->setMinute(to.minute());

    QStringList times;
    for (const ITimeProgramSwitchPoint *used : program->getSwitchPoints())
        times << timeOf(used);
    QTEST(times, "times");
    // A move never merges or drops switch points.
    QCOMPARE(program->getNumberOfSwitchPoints(), day.size());
    // The signal fires exactly when the move changed the point's position in the list.
    QCOMPARE(changed.isEmpty(), program->getSwitchPoint(moved) == point);
}

void TestDayTimeProgram::removesSwitchPoints()
{
    auto day = makeDay();
    day->fromByteArray(dayAt({QTime(6, 0), QTime(22, 0)}));
    QSignalSpy changed(day.get(), &DayTimeProgram::switchPointsChanged);

    // A bad index, a null pointer and a pool entry not used by this day (index 4 of a two-point
    // day) are all refused without a signal.
    QVERIFY(!day->removeSwitchPointAt(-1));
    QVERIFY(!day->removeSwitchPointAt(2));
    QVERIFY(!day->removeSwitchPoint(nullptr));
    QVERIFY(!day->removeSwitchPoint(m_pool[4]));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(day->getSwitchPoint(-1), nullptr);
    QCOMPARE(day->getSwitchPoint(2), nullptr);

    ITimeProgramSwitchPoint *first = day->getSwitchPoint(0);
    QVERIFY(day->removeSwitchPointAt(0));
    QCOMPARE(changed.count(), 1);
    // The remaining point was decoded from dayAt's slots, which carry the own activity at 20.0.
    QCOMPARE(describe(*day), QStringList({"22:00/5/20.0"}));
    // The removed object stays valid and keeps its time.
    QCOMPARE(timeOf(first), QStringLiteral("06:00"));

    // A free switch point's changes leave the day alone.
    first->setHour(22);
    QCOMPARE(describe(*day), QStringList({"22:00/5/20.0"}));
}

void TestDayTimeProgram::activeAndNextSwitchPoint_data()
{
    QTest::addColumn<QList<QTime>>("day");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("next");

    const QList<QTime> twice = {QTime(6, 0), QTime(22, 0)};
    // A switch point becomes active only after its minute has passed: throughout 06:00 it is still
    // the next one, and from 06:01 on it is active.
    QTest::newRow("05:59") << twice << QTime(5, 59) << "null"
                           << "06:00";
    QTest::newRow("06:00, not yet") << twice << QTime(6, 0) << "null"
                                    << "06:00";
    QTest::newRow("06:00:59, the same minute") << twice << QTime(6, 0, 59) << "null"
                                               << "06:00";
    QTest::newRow("06:01") << twice << QTime(6, 1) << "06:00"
                           << "22:00";
    // After the last switch point there is no next one; the lookup does not wrap to the following
    // day.
    QTest::newRow("23:00") << twice << QTime(23, 0) << "22:00"
                           << "null";
    QTest::newRow("empty day") << QList<QTime>() << QTime(12, 0) << "null"
                               << "null";
    // A point at 00:00 is still the next one at midnight, not the active one.
    QTest::newRow("at midnight") << QList<QTime>{QTime(0, 0)} << QTime(0, 0) << "null"
                                 << "00:00";
}

void TestDayTimeProgram::activeAndNextSwitchPoint()
{
    QFETCH(QList<QTime>, day);
    QFETCH(QTime, at);
    auto program = makeDay();
    program->fromByteArray(day.isEmpty() ? QByteArray(19, '\0') : dayAt(day));
    QTEST(timeOf(program->getActiveSwitchPoint(at)), "active");
    QTEST(timeOf(program->getNextSwitchPoint(at)), "next");
}

void TestDayTimeProgram::readsAndWritesTheBus()
{
    auto day = makeDay();
    QSignalSpy written(day.get(), &DayTimeProgram::written);
    const QByteArray stored = dayBytes(2, "d25024c80084");
    // Preloads the fake bus at the address made of line, node, Monday and zone 1.
    m_bench.bus.setValue(Line, NodeId, Monday, Zone, stored);

    QVERIFY(day->read());
    QCOMPARE(describe(*day), QStringList({"06:00/5/21.0", "22:00/0"}));

    // A failed read keeps the day.
    m_bench.bus.failReadsOf(Line, NodeId, Monday, Zone);
    // The failed read returns false and keeps the two decoded switch points.
    QVERIFY(!day->read());
    QCOMPARE(day->getNumberOfSwitchPoints(), 2);

    // Changing one activity makes the written bytes differ from the stored ones only in the second
    // slot.
    day->getSwitchPoint(1)->setActivityNumber(2);
    QVERIFY(day->write());
    QCOMPARE(written.count(), 1);
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, NodeId, Monday, Zone}));
    QCOMPARE(m_bench.bus.writes.last().value, dayBytes(2, "d25024c82084"));

    m_bench.bus.failWritesOf(Line, NodeId, Monday, Zone);
    // A failed write returns false and does not emit written.
    QVERIFY(!day->write());
    QCOMPARE(written.count(), 1);

    // A day value the device holds in another size reads as an empty day.
    m_bench.bus.failReadsOf(Line, NodeId, Monday, Zone, false);
    m_bench.bus.setValue(Line, NodeId, Monday, Zone, stored.left(18));
    QVERIFY(day->read());
    QCOMPARE(day->getNumberOfSwitchPoints(), 0);
}

void TestDayTimeProgram::missingDatapoint()
{
    auto day = makeDay();
    day->fromByteArray(dayBytes(1, "e1202d"));
    // With the day's index reported missing, read and write fail without any bus traffic and leave
    // the decoded day in place.
    m_unit->missingIndexes.insert(Monday);
    QSignalSpy written(day.get(), &DayTimeProgram::written);
    QVERIFY(!day->read());
    QVERIFY(!day->write());
    QCOMPARE(day->getNumberOfSwitchPoints(), 1);
    QCOMPARE(written.count(), 0);
    QCOMPARE(m_bench.bus.reads.size() + m_bench.bus.writes.size(), 0);

    LogCapture capture;
    // A day with no unit and an empty pool refuses both read and write; the capture keeps the
    // logged complaints out of the test output.
    DayTimeProgram noPool(nullptr, Monday, 0, {});
    QVERIFY(!noPool.read());
    QVERIFY(!noPool.write());
}

void TestDayTimeProgram::incompletePool()
{
    LogCapture capture;
    auto day = makeDay(false, 4);
    // One construction with four switch points logs the size mismatch twice.
    QCOMPARE(capture.count("Switchpoint pool size mismatch, expected 6 switchpoint, got, 4 switchpoints"), 2);

    // Only as many slots as the pool holds are taken.
    day->fromByteArray(dayBytes(6, "002024002026002028c8502a00202c00202e"));
    // Six slots are stored, but only the first four are taken, and no free switch point is left to
    // add.
    QCOMPARE(describe(*day), QStringList({"06:00/2", "06:20/2", "06:40/2", "07:00/5/20.0"}));
    QCOMPARE(day->addSwitchPoint(), -1);

    capture.clear();
    DayTimeProgram::SwitchPointPool pool;
    pool.push_back(std::make_unique<TimeProgramSwitchPoint>(0, &m_names, &m_setPoints));
    // The pool holds six entries, one of them null: only the null entry is logged, not a size
    // mismatch.
    pool.push_back(nullptr);
    for (int i = 0; i < 4; ++i)
        pool.push_back(std::make_unique<TimeProgramSwitchPoint>(0, &m_names, &m_setPoints));
    DayTimeProgram withNull(m_unit.get(), Monday, 0, std::move(pool));
    QCOMPARE(capture.count("Switchpoint pool contains illegal nullptrs!"), 1);
    QCOMPARE(capture.count("mismatch"), 0);
    withNull.fromByteArray(dayBytes(3, "00102400202600302c"));
    // Three slots decode into only two switch points, and one more switch point can still be
    // added.
    QCOMPARE(describe(withNull), QStringList({"06:00/1", "07:20/3"}));
    QCOMPARE(withNull.addSwitchPoint(), 1);
}

void TestDayTimeProgram::powerDay()
{
    auto day = makeDay(true);
    // Power-operated switch points encode back to the same bytes. The second point's value, 10.0,
    // is the temperature listed first in m_setPoints, which belongs to its activity 0.
    const QByteArray bytes = dayBytes(2, "03002d000084");
    day->fromByteArray(bytes);
    QCOMPARE(describe(*day), QStringList({"07:30/3", "22:00/0"}));
    QCOMPARE(day->getSwitchPoint(1)->value(), 10.0);
    QCOMPARE(day->toByteArray(), bytes);
}

// Runs the test class without a GUI application; the moc include provides the meta-object code for
// the test slots.
TAVRINO_TEST_GUILESS_MAIN(TestDayTimeProgram)
#include "tst_daytimeprogram.moc"
