/*
 * Checks WeekSchedule, a container of kDays DaySchedule values addressed by day number and reached
 * through the getDay/setDay copy-out and copy-in pair. The tests cover a fresh week, copy
 * construction and assignment (including self-assignment), how independent copies stay afterwards,
 * day numbers outside 0..kDays-1, and what clear() leaves behind. getDay writes into a DaySchedule
 * the caller supplies, so several tests fill that output with a marker first: this separates
 * "copied an empty day" from "copied nothing".
 */
#include "datapoints/weekschedule.h"
#include "testmain.h"

#include <QtTest>

namespace {

DaySchedule dayWith(std::initializer_list<SetPoint> setPoints)
{
    DaySchedule day;
    for (const SetPoint &setPoint : setPoints)
        day.addSetPoint(setPoint);
    return day;
}

// Starts from an empty day, so a getDay that copies nothing still yields no set points; tests that
// must tell those two apart use a marker instead.
DaySchedule dayOf(const WeekSchedule &week, int number)
{
    DaySchedule day;
    week.getDay(number, day);
    return day;
}

} // namespace

class TestWeekSchedule : public QObject
{
    Q_OBJECT

private slots:
    void newWeekHasSevenEmptyDays();
    void copiesTakeSetPointsDayByDay();
    void copiesShareNoDays();
    void dayNumbersOutsideTheWeek();
};

void TestWeekSchedule::newWeekHasSevenEmptyDays()
{
    WeekSchedule week;
    const DaySchedule marker = dayWith({SetPoint(1, 0, 1, 10.0f)});
    for (int day = 0; day < WeekSchedule::kDays; ++day) {
        // The marker's one set point must be gone afterwards, which proves getDay overwrote the
        // output with an empty day rather than leaving it alone.
        DaySchedule out = marker;
        week.getDay(day, out);
        QCOMPARE(out.getNumberOfSetPoints(), 0);
    }
}

void TestWeekSchedule::copiesTakeSetPointsDayByDay()
{
    WeekSchedule source;
    const DaySchedule wednesday = dayWith({SetPoint(6, 0, 1, 20.0f), SetPoint(22, 0, 2, 16.0f)});
    const DaySchedule sunday = dayWith({SetPoint(8, 30, 5, 21.5f)});
    source.setDay(3, wednesday);
    source.setDay(6, sunday);

    WeekSchedule assigned;
    // Day 0 gets a set point first, so the assignment must replace existing days rather than merge
    // into them; afterwards day 0 has none.
    assigned.setDay(0, dayWith({SetPoint(5, 0, 0, 18.0f)}));
    assigned = source;
    const WeekSchedule copied(source);
    for (int day = 0; day < WeekSchedule::kDays; ++day) {
        QCOMPARE(dayOf(assigned, day), dayOf(source, day));
        QCOMPARE(dayOf(copied, day), dayOf(source, day));
    }
    QCOMPARE(dayOf(assigned, 3), wednesday);
    QCOMPARE(dayOf(assigned, 6), sunday);
    QCOMPARE(dayOf(assigned, 0).getNumberOfSetPoints(), 0);

    // Assigning a week to itself keeps its set points.
    WeekSchedule &self = assigned;
    assigned = self;
    QCOMPARE(dayOf(assigned, 3), wednesday);
}

void TestWeekSchedule::copiesShareNoDays()
{
    WeekSchedule source;
    source.setDay(1, dayWith({SetPoint(6, 0, 1, 20.0f)}));
    WeekSchedule copy(source);
    WeekSchedule assigned;
    assigned = source;

    // After copying, changes touch one side only: source's new day 1 and copy's new day 2 show up
    // in no other week.
    source.setDay(1, dayWith({SetPoint(7, 0, 2, 19.0f), SetPoint(9, 0, 3, 18.0f)}));
    copy.setDay(2, dayWith({SetPoint(12, 0, 4, 17.0f)}));
    QCOMPARE(dayOf(copy, 1), dayWith({SetPoint(6, 0, 1, 20.0f)}));
    QCOMPARE(dayOf(assigned, 1), dayWith({SetPoint(6, 0, 1, 20.0f)}));
    QCOMPARE(dayOf(source, 2).getNumberOfSetPoints(), 0);
    QCOMPARE(dayOf(assigned, 2).getNumberOfSetPoints(), 0);
}

void TestWeekSchedule::dayNumbersOutsideTheWeek()
{
    WeekSchedule week;
    week.setDay(6, dayWith({SetPoint(6, 0, 1, 20.0f)}));
    const DaySchedule marker = dayWith({SetPoint(1, 0, 1, 10.0f)});

    // 7 is one past the last day; -1 and 100 lie outside the week on either side.
    for (int day : {7, -1, 100}) {
        DaySchedule out = marker;
        week.getDay(day, out);
        // An out-of-range getDay leaves the output exactly as it was.
        QCOMPARE(out, marker);
        week.setDay(day, marker); // ignored
    }
    QCOMPARE(dayOf(week, 6), dayWith({SetPoint(6, 0, 1, 20.0f)}));

    week.clear();
    // After clear() even day 0 no longer exists for getDay, so the marker comes back untouched.
    DaySchedule out = marker;
    week.getDay(0, out);
    QCOMPARE(out, marker);
    // A cleared week has no day to take set points into.
    week.setDay(0, marker);
    out.clear();
    week.getDay(0, out);
    QCOMPARE(out.getNumberOfSetPoints(), 0);
    WeekSchedule full;
    full = week;
    QCOMPARE(dayOf(full, 0).getNumberOfSetPoints(), 0);
    week.dump();
}

TAVRINO_TEST_GUILESS_MAIN(TestWeekSchedule)
#include "tst_weekschedule.moc"
