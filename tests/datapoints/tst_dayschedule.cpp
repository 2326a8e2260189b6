/*
 * Tests SetPoint, DaySchedule and ClockTime: default values, rounding of temperatures to tenths,
 * checks made by the SetPoint constructor compared with those made by its setters, ordering and
 * equality, the six-set-point limit, removal by index or by value, copying, out-of-range access,
 * searches by time and capping of activities. LogCapture collects the log lines written during a
 * test, so the expected error and warning texts below can be compared against what each call
 * logged. scheduleAt and setPointTime turn schedules and search results into short values that the
 * checks can compare.
 */
#include "datapoints/clocktime.h"
#include "datapoints/dayschedule.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <limits>

namespace {

// The checks test whether a log line contains these texts, so they must stay word for word equal
// to the messages the set point and schedule code writes.
const char *kHourError = "Trying to set an invalid hour to a set point.";
const char *kMinuteError = "Trying to set an invalid minute to a set point.";
const char *kActivityError = "Trying to set an invalid activity to a set point.";
const char *kTemperatureError = "Trying to set an invalid temperature to a set point.";
const char *kFullWarning = "Maximum set points reached, cannot add new set point to day schedule.";

// Adds one set point per listed hour at minute 0, activity 1 and 20.0 degrees, through
// addSetPoint, so the result is sorted by time and never holds more than six set points.
DaySchedule scheduleAt(std::initializer_list<int> hours)
{
    DaySchedule day;
    for (int hour : hours)
        day.addSetPoint(SetPoint(hour, 0, 1, 20.0f));
    return day;
}

// A null pointer becomes "none", so a failed search can be compared as a string just like a found
// time such as "06:00".
QString setPointTime(const SetPoint *setPoint)
{
    return setPoint ? QTime(setPoint->getHour(), setPoint->getMinute()).toString("hh:mm") : QStringLiteral("none");
}

} // namespace

class TestDaySchedule : public QObject
{
    Q_OBJECT

private slots:
    void defaultSetPoint();
    void temperatureTenths_data();
    void temperatureTenths();
    void initChecks_data();
    void initChecks();
    void settersRefuseQuietlyOrLogged();
    void setPointOrderAndEquality();

    void addKeepsTimeOrder();
    void seventhSetPointIsRefused();
    void removal();
    void copiesAndEquality();
    void setPointAccessOutOfRange();
    void searchesByTime();
    void capActivities();

    void clockTime();
};

// These default values double as the "no set point" marker: getSetPoint returns a default SetPoint
// for indexes out of range, and -1000 degrees is -10000 in tenths.
void TestDaySchedule::defaultSetPoint()
{
    const SetPoint setPoint;
    QCOMPARE(setPoint.getHour(), 0);
    QCOMPARE(setPoint.getMinute(), 0);
    QCOMPARE(setPoint.getActivity(), -1);
    QCOMPARE(setPoint.getTemperature(), -1000.0f);
    QCOMPARE(setPoint.getTemperatureTenths(), -10000);
}

void TestDaySchedule::temperatureTenths_data()
{
    QTest::addColumn<float>("temperature");
    QTest::addColumn<int>("tenths");
    // 21.25 × 10 = 212.5, which must give 213 and not 212.
    QTest::newRow("21.25 rounds half up") << 21.25f << 213;
    QTest::newRow("21.24") << 21.24f << 212;
    QTest::newRow("19.95 lies just above") << 19.95f << 200;
    QTest::newRow("-0.04 rounds up to 0") << -0.04f << 0;
    QTest::newRow("-0.05 lies just below") << -0.05f << -1;
    // Tenths are computed without a range check, although the constructor refuses 150.0 as a
    // temperature.
    QTest::newRow("no range check") << 500.0f << 5000;
    // NaN yields the same -10000 as the default temperature, not an undefined integer.
    QTest::newRow("NaN is no temperature") << std::numeric_limits<float>::quiet_NaN() << -10000;
    // Infinity must saturate to the largest int instead of overflowing the conversion.
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << std::numeric_limits<int>::max();
}

void TestDaySchedule::temperatureTenths()
{
    QFETCH(float, temperature);
    QFETCH(int, tenths);
    SetPoint setPoint;
    setPoint.setTemperature(temperature);
    QCOMPARE(setPoint.getTemperatureTenths(), tenths);
}

void TestDaySchedule::initChecks_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("activity");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("tenths");

    // Every field is one step past its upper limit, so all four errors are logged in the order
    // hour, minute, activity, temperature, and the temperature falls back to -10000.
    QTest::newRow("all refused") << 24 << 60 << 16 << 150.0f
                                 << QStringList{kHourError, kMinuteError, kActivityError, kTemperatureError} << -10000;
    // -1 as an activity and -1000.0 as a temperature are accepted by the constructor, so this row
    // logs nothing.
    QTest::newRow("all at their limits") << 23 << 59 << -1 << -1000.0f << QStringList() << -10000;
    // Negative hour and minute are refused, while activity 15 and 100.0 degrees pass; 100.0 gives
    // 1000 tenths.
    QTest::newRow("negative hour and minute")
        << -1 << -5 << 15 << 100.0f << QStringList{kHourError, kMinuteError} << 1000;
    QTest::newRow("activity below -1") << 6 << 30 << -2 << 21.5f << QStringList{kActivityError} << 215;
    QTest::newRow("NaN temperature") << 6 << 30 << 5 << std::numeric_limits<float>::quiet_NaN()
                                     << QStringList{kTemperatureError} << -10000;
    // -1000.5 lies just under the lowest accepted temperature, so it is refused.
    QTest::newRow("below no temperature") << 6 << 30 << 5 << -1000.5f << QStringList{kTemperatureError} << -10000;
}

void TestDaySchedule::initChecks()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, activity);
    QFETCH(float, temperature);
    QFETCH(QStringList, errors);
    QFETCH(int, tenths);

    // The capture must exist before the SetPoint is built, because the errors are logged inside
    // the constructor.
    LogCapture capture;
    const SetPoint setPoint(hour, minute, activity, temperature);
    const QStringList lines = capture.lines();
    // Each refused field logs exactly one ERROR line and each accepted field logs none, so the
    // counts must match and line i belongs to error i.
    QCOMPARE(lines.size(), errors.size());
    for (int i = 0; i < errors.size(); ++i) {
        QVERIFY2(lines.at(i).contains(errors.at(i)), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).contains("ERROR"), qPrintable(lines.at(i)));
    }
    // Casting to unsigned turns a negative hour into a huge value, so a single test against 23
    // covers both ends: -1 expects the default 0.
    QCOMPARE(setPoint.getHour(), unsigned(hour) > 23 ? 0 : hour);
    QCOMPARE(setPoint.getMinute(), unsigned(minute) > 59 ? 0 : minute);
    // Accepted activities run from -1 to 15; any refused value leaves the default -1.
    QCOMPARE(setPoint.getActivity(), activity < -1 || activity > 15 ? -1 : activity);
    QCOMPARE(setPoint.getTemperatureTenths(), tenths);
}

void TestDaySchedule::settersRefuseQuietlyOrLogged()
{
    // Built before the capture, so only the setters' logging is counted.
    SetPoint setPoint(10, 20, 3, 20.0f);
    LogCapture capture;
    // setTime checks hour and minute one by one: 25 is refused and 30 is taken, so only the minute
    // changes, and neither refusal is logged.
    setPoint.setTime(25, 30);
    QCOMPARE(setPoint.getHour(), 10);
    QCOMPARE(setPoint.getMinute(), 30);
    setPoint.setTime(-1, 60);
    QCOMPARE(setPoint.getHour(), 10);
    QCOMPARE(setPoint.getMinute(), 30);
    QVERIFY(capture.text().isEmpty());

    // Unlike the constructor, setActivity refuses -1, and each of the two refusals logs the
    // activity error.
    setPoint.setActivity(-1);
    QCOMPARE(setPoint.getActivity(), 3);
    setPoint.setActivity(16);
    QCOMPARE(setPoint.getActivity(), 3);
    QCOMPARE(capture.linesContaining(kActivityError).size(), 2);
    setPoint.setActivity(15);
    QCOMPARE(setPoint.getActivity(), 15);

    // Tenths are divided by ten: 213 becomes 21.3.
    setPoint.setTemperatureTenths(213);
    QCOMPARE(setPoint.getTemperature(), 21.3f);
}

void TestDaySchedule::setPointOrderAndEquality()
{
    const SetPoint early(6, 30, 1, 20.0f);
    const SetPoint late(7, 0, 0, 10.0f);
    // The order compares the hour first, then the minute.
    QVERIFY(early < late);
    QVERIFY(!(late < early));
    QVERIFY(SetPoint(6, 10, 1, 20.0f) < early);
    // Activity and temperature take no part in the order, but in equality.
    const SetPoint sameTime(6, 30, 2, 25.0f);
    QVERIFY(!(early < sameTime) && !(sameTime < early));
    QVERIFY(early != sameTime);
    QVERIFY(early == SetPoint(6, 30, 1, 20.0f));
    // A temperature differing by 0.1 is already enough to make two set points unequal.
    QVERIFY(early != SetPoint(6, 30, 1, 20.1f));
}

void TestDaySchedule::addKeepsTimeOrder()
{
    // addSetPoint inserts by time, so 12:00 lands between 06:00 and 18:00 and not at the end.
    DaySchedule day = scheduleAt({6, 18});
    QVERIFY(day.addSetPoint(SetPoint(12, 0, 2, 19.0f)));
    QCOMPARE(day.getNumberOfSetPoints(), 3);
    QCOMPARE(day.getSetPoint(0).getHour(), 6);
    QCOMPARE(day.getSetPoint(1).getHour(), 12);
    QCOMPARE(day.getSetPoint(2).getHour(), 18);
    // A second set point at a time already present is accepted.
    QVERIFY(day.addSetPoint(SetPoint(12, 0, 3, 17.0f)));
    QCOMPARE(day.getNumberOfSetPoints(), 4);
    // Whatever the order between the two 12:00 set points, 18:00 moves to the last index.
    QCOMPARE(day.getSetPoint(3).getHour(), 18);
}

void TestDaySchedule::seventhSetPointIsRefused()
{
    DaySchedule day = scheduleAt({1, 3, 5, 7, 9, 11});
    // The copy taken before the refused add lets the check prove that the full schedule is left
    // unchanged.
    const DaySchedule full = day;
    LogCapture capture;
    // 00:00 would sort first, yet it is still refused: the limit is checked before any insertion,
    // returning false and logging one WARNING.
    QVERIFY(!day.addSetPoint(SetPoint(0, 0, 1, 20.0f)));
    QCOMPARE(day, full);
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("WARNING"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(kFullWarning), qPrintable(lines.at(0)));
}

void TestDaySchedule::removal()
{
    DaySchedule day = scheduleAt({1, 3, 5, 7, 9, 11});
    LogCapture capture;
    // Index 6 is one past the last set point: it returns false, logs an ERROR naming the index,
    // and removes nothing.
    QVERIFY(!day.removeSetPoint(6));
    QVERIFY(capture.contains("Cannot remove item at index: 6"));
    QVERIFY(capture.contains("ERROR"));
    QCOMPARE(day.getNumberOfSetPoints(), 6);
    capture.clear();
    // An index of -1 returns true but removes nothing and logs nothing; the empty capture at the
    // end of this block also covers this call.
    QVERIFY(day.removeSetPoint(-1));
    QCOMPARE(day.getNumberOfSetPoints(), 6);
    QVERIFY(day.removeSetPoint(0));
    QCOMPARE(day, scheduleAt({3, 5, 7, 9, 11}));
    QVERIFY(capture.text().isEmpty());

    // Removal by value uses full equality, so a set point at the same time with another activity
    // is not found.
    QVERIFY(!day.removeSetPoint(SetPoint(5, 0, 2, 20.0f))); // activity differs
    QVERIFY(day.removeSetPoint(SetPoint(5, 0, 1, 20.0f)));
    QCOMPARE(day, scheduleAt({3, 7, 9, 11}));
    day.clear();
    QCOMPARE(day.getNumberOfSetPoints(), 0);
}

void TestDaySchedule::copiesAndEquality()
{
    const DaySchedule source = scheduleAt({6, 18});
    // The target starts with three set points, so assignment must replace the content rather than
    // merge it.
    DaySchedule copy = scheduleAt({1, 2, 3});
    copy = source;
    QCOMPARE(copy, source);
    copy.addSetPoint(SetPoint(12, 0, 1, 20.0f));
    QCOMPARE(source.getNumberOfSetPoints(), 2); // copies share nothing
    QVERIFY(copy != source);

    DaySchedule copied;
    // copySetPoints fills an empty schedule so that it compares equal to its source.
    copied.copySetPoints(copy);
    QCOMPARE(copied, copy);
    copied.copySetPoints(copied); // from itself: unchanged
    QCOMPARE(copied, copy);

    // Equality goes by position: the same set points in another order differ.
    const SetPoint first(6, 0, 1, 20.0f);
    const SetPoint second(6, 0, 2, 18.0f);
    DaySchedule a;
    a.addSetPoint(first);
    a.addSetPoint(second);
    DaySchedule b;
    b.addSetPoint(second);
    b.addSetPoint(first);
    DaySchedule c;
    c.copySetPoints(b);
    QCOMPARE(c, b);
    // Both set points are at 06:00, so the order in which equal times end up is not assumed: a
    // equals c exactly when their first positions hold the same set point.
    QCOMPARE(a == c, a.getSetPoint(0) == c.getSetPoint(0));
}

void TestDaySchedule::setPointAccessOutOfRange()
{
    const DaySchedule day = scheduleAt({6});
    LogCapture capture;
    // Indexes past either end return a default SetPoint, and each access logs a CRITICAL line.
    QCOMPARE(day.getSetPoint(1), SetPoint());
    QCOMPARE(day.getSetPoint(-1), SetPoint());
    QCOMPARE(capture.linesContaining("Requested set point does not exist").size(), 2);
    QVERIFY(capture.contains("CRITICAL"));
}

void TestDaySchedule::searchesByTime()
{
    const DaySchedule day = scheduleAt({6, 18});
    // getSetPointAtOrAfter includes the exact time and getSetPointBefore excludes it; seconds
    // count, so 06:00:01 is already after 06:00.
    QCOMPARE(setPointTime(day.getSetPointAtOrAfter(QTime(6, 0))), QStringLiteral("06:00"));
    QCOMPARE(setPointTime(day.getSetPointBefore(QTime(6, 0))), QStringLiteral("none"));
    QCOMPARE(setPointTime(day.getSetPointAtOrAfter(QTime(6, 0, 1))), QStringLiteral("18:00"));
    QCOMPARE(setPointTime(day.getSetPointBefore(QTime(6, 0, 1))), QStringLiteral("06:00"));
    QCOMPARE(setPointTime(day.getSetPointBefore(QTime(23, 59))), QStringLiteral("18:00"));
    QCOMPARE(setPointTime(day.getSetPointAtOrAfter(QTime(18, 1))), QStringLiteral("none"));
    // An empty schedule has nothing to find and returns null.
    QCOMPARE(setPointTime(DaySchedule().getSetPointAtOrAfter(QTime(0, 0))), QStringLiteral("none"));
}

void TestDaySchedule::capActivities()
{
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 0, 1, 20.0f));
    day.addSetPoint(SetPoint(8, 0, 4, 20.0f));
    day.addSetPoint(SetPoint(10, 0, -1, 20.0f));
    // Capping at 2 lowers 4 to 2, keeps 1 and leaves the -1 "no activity" alone.
    day.capActivities(2);
    QCOMPARE(day.getSetPoint(0).getActivity(), 1);
    QCOMPARE(day.getSetPoint(1).getActivity(), 2);
    QCOMPARE(day.getSetPoint(2).getActivity(), -1);
}

void TestDaySchedule::clockTime()
{
    // A single invalid field resets both hour and minute to 0, while the value is still stored;
    // 0x1FF fits a uint8_t only as 0xFF.
    const ClockTime refused(24, 0, 7);
    QCOMPARE(refused.getHour(), 0);
    QCOMPARE(refused.getMinute(), 0);
    QCOMPARE(refused.getValue(), uint8_t(7));
    QCOMPARE(ClockTime(10, 60, 0x1FF).getHour(), 0);
    QCOMPARE(ClockTime(10, 60, 0x1FF).getValue(), uint8_t(0xFF));

    ClockTime time(10, 29, 0);
    // compare returns -1, 0 or 1 and checks the hour first, so 10:29 is earlier than 11:00
    // although 29 < 0 is false.
    QCOMPARE(time.compare(10, 30), -1);
    QCOMPARE(time.compare(10, 29), 0);
    QCOMPARE(time.compare(9, 59), 1);
    QCOMPARE(time.compare(11, 0), -1);
    // setTime returns -1 and keeps the old time on invalid input, and returns 0 once it stores the
    // time.
    QCOMPARE(time.setTime(24, 0), -1);
    QCOMPARE(time.setTime(-1, 0), -1);
    QCOMPARE(time.getHour(), 10);
    QCOMPARE(time.setTime(23, 59), 0);
    QCOMPARE(time.getHour(), 23);
    QCOMPARE(time.getMinute(), 59);
    time.setValue(42);
    QCOMPARE(time.getValue(), uint8_t(42));
}

// Runs the test class without a GUI application; the moc include provides the meta-object code for
// the test slots.
TAVRINO_TEST_GUILESS_MAIN(TestDaySchedule)
#include "tst_dayschedule.moc"
