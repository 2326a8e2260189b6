#include "bus/busqueryhandler.h"
#include "bytevector.h"
#include "datapoints/noconversion.h"
#include "datapoints/scheduleconversion.h"
#include "datapoints/stringconversion.h"
#include "fakebusquery.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <vector>

namespace {

// Turns hex text into the Bytes type the NoConversion mappers hold, so results can be compared
// with the bound value.
Bytes rawBytes(const char *hex)
{
    const QByteArray data = QByteArray::fromHex(hex);
    return Bytes(data.begin(), data.end());
}

// A bus with one handler in front of it, as the mappers' owners hold them.
struct Bus
{
    // The handler forwards to the fake from the start, so mappers given &handler reach the fake
    // bus.
    Bus() { handler.setBusQuery(&fake); }
    FakeBusQuery fake;
    BusQueryHandler handler;
};

const char *kLineWarning = "Using hardcoded lineId 0 for node 5";

} // namespace

class TestParamMapper : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void readConvertsAndCallsBack();
    void warningComesBeforeTheBusAccess();
    void failedReadTouchesNothing();
    void wrongLengthStillCountsAsSuccess();
    void writeEncodesTheCurrentValue();
    void failedWrite();
    void textTravelsThroughTheTextForm();
};

void TestParamMapper::identity()
{
    Bytes value;
    NoConversion<Bytes> mapper(5, 0x3431, 2, &value, nullptr, nullptr);
    // Only node 5 matches here, not 6 and not 0.
    QVERIFY(mapper.matchesNode(5));
    QVERIFY(!mapper.matchesNode(6));
    QVERIFY(!mapper.matchesNode(0));
    QCOMPARE(mapper.getIdx(), uint16_t(0x3431));
    QCOMPARE(mapper.getSubIdx(), uint8_t(2));
}

void TestParamMapper::readConvertsAndCallsBack()
{
    Bus bus;
    bus.fake.setValue(5, 0x3431, 1, QByteArray::fromHex("02d75027002084") + QByteArray(12, '\0'));
    DaySchedule day;
    QList<IParamMapper *> calls;
    ScheduleConversion mapper(
        5, 0x3431, 1, &day, [&](IParamMapper *m) { calls.append(m); }, &bus.handler);

    bool ok = false;
    mapper.getOnce(ok);
    QVERIFY(ok);
    QCOMPARE(calls, QList<IParamMapper *>{&mapper});
    QCOMPARE(day.getNumberOfSetPoints(), 2);
    QCOMPARE(day.getSetPoint(0).getTemperatureTenths(), 215);
    QCOMPARE(bus.fake.reads.size(), 1);
    QCOMPARE(bus.fake.reads.at(0), (FakeBusQuery::Address{0, 5, 0x3431, 1}));

    // Without a call-back the value is still read and converted.
    Bytes raw;
    bus.fake.setValue(5, 0x3000, 0, QByteArray::fromHex("0a0b"));
    NoConversion<Bytes> plain(5, 0x3000, 0, &raw, nullptr, &bus.handler);
    plain.getOnce();
    QCOMPARE(raw, rawBytes("0a0b"));
}

void TestParamMapper::warningComesBeforeTheBusAccess()
{
    Bus bus;
    Bytes value;
    NoConversion<Bytes> mapper(5, 0x3000, 0, &value, nullptr, &bus.handler);
    LogCapture capture;
    bool sawWarning = false;
    // The hook runs at the moment of the bus read, so sawWarning is true only if the warning was
    // logged before it.
    bus.fake.onRead = [&](const FakeBusQuery::Address &) { sawWarning = capture.contains(kLineWarning); };
    bus.fake.failAllReads = true;
    bus.fake.failAllWrites = true;

    mapper.getOnce();
    QVERIFY(sawWarning);
    const QStringList lines = capture.linesContaining(kLineWarning);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("WARNING"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("parammapper.h:"), qPrintable(lines.at(0)));
    // The warning is logged once per call and names the header and the calling method.
    QVERIFY2(lines.at(0).contains(":getOnce()"), qPrintable(lines.at(0)));

    capture.clear();
    // setValue logs the same warning once and returns false because writes fail.
    QVERIFY(!mapper.setValue());
    QCOMPARE(capture.linesContaining(kLineWarning).size(), 1);
    QVERIFY(capture.linesContaining(kLineWarning).at(0).contains(":setValue()"));
}

void TestParamMapper::failedReadTouchesNothing()
{
    Bus bus;
    bus.fake.setValue(5, 0x3431, 1, QByteArray(19, '\0'));
    // Only this address fails, so the stored value is never read.
    bus.fake.failReadsOf(0, 5, 0x3431, 1);
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 0, 1, 20.0f));
    const DaySchedule before = day;
    int calls = 0;
    ScheduleConversion mapper(
        5, 0x3431, 1, &day, [&](IParamMapper *) { ++calls; }, &bus.handler);

    bool ok = true;
    mapper.getOnce(ok);
    QVERIFY(!ok);
    // A failed read leaves the schedule as it was and does not call the call-back.
    QCOMPARE(day, before);
    QCOMPARE(calls, 0);

    // No bus access behind the handler, or no handler at all.
    BusQueryHandler idle;
    // A handler without a bus query and a null handler both fail the read, and the orphan also
    // fails the write, without touching the schedule or calling back.
    ScheduleConversion unconnected(
        5, 0x3431, 1, &day, [&](IParamMapper *) { ++calls; }, &idle);
    ScheduleConversion orphan(
        5, 0x3431, 1, &day, [&](IParamMapper *) { ++calls; }, nullptr);
    ok = true;
    unconnected.getOnce(ok);
    QVERIFY(!ok);
    ok = true;
    orphan.getOnce(ok);
    QVERIFY(!ok);
    QVERIFY(!orphan.setValue());
    QCOMPARE(day, before);
    QCOMPARE(calls, 0);
}

void TestParamMapper::wrongLengthStillCountsAsSuccess()
{
    Bus bus;
    // With 18 bytes instead of 19 the read still reports ok and calls back, but the schedule keeps
    // its old set point.
    bus.fake.setValue(5, 0x3431, 1, QByteArray(18, '\0'));
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 0, 1, 20.0f));
    const DaySchedule before = day;
    int calls = 0;
    ScheduleConversion mapper(
        5, 0x3431, 1, &day, [&](IParamMapper *) { ++calls; }, &bus.handler);

    bool ok = false;
    mapper.getOnce(ok);
    QVERIFY(ok);
    QCOMPARE(calls, 1);
    QCOMPARE(day, before);
}

void TestParamMapper::writeEncodesTheCurrentValue()
{
    Bus bus;
    Bytes value = rawBytes("0102");
    int calls = 0;
    NoConversion<Bytes> mapper(
        5, 0x3000, 3, &value, [&](IParamMapper *) { ++calls; }, &bus.handler);
    value = rawBytes("a1b2c3"); // the value at the moment of the write counts
    QVERIFY(mapper.setValue());
    QCOMPARE(bus.fake.writes.size(), 1);
    QCOMPARE(bus.fake.writes.at(0).address, (FakeBusQuery::Address{0, 5, 0x3000, 3}));
    QCOMPARE(bus.fake.writes.at(0).value, QByteArray::fromHex("a1b2c3"));
    // A write never calls the call-back.
    QCOMPARE(calls, 0);

    DaySchedule day;
    day.addSetPoint(SetPoint(22, 0, 2, -1000.0f));
    day.addSetPoint(SetPoint(6, 30, 5, 21.5f));
    ScheduleConversion schedule(5, 0x3431, 1, &day, nullptr, &bus.handler);
    // Writing these two set points gives the same 19 bytes that the read test converts, so the
    // schedule form round-trips.
    QVERIFY(schedule.setValue());
    QCOMPARE(bus.fake.value(5, 0x3431, 1), QByteArray::fromHex("02d75027002084") + QByteArray(12, '\0'));
}

void TestParamMapper::failedWrite()
{
    Bus bus;
    bus.fake.failWritesOf(0, 5, 0x3000, 0);
    Bytes value = rawBytes("01");
    NoConversion<Bytes> mapper(5, 0x3000, 0, &value, nullptr, &bus.handler);
    LogCapture capture;
    // The failed write logs only the line warning and no further message.
    QVERIFY(!mapper.setValue());
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY(capture.contains(kLineWarning));
}

void TestParamMapper::textTravelsThroughTheTextForm()
{
    Bus bus;
    // Conversion stops at the NUL, so the bytes after it are ignored and the two UTF-8 bytes
    // become ë.
    bus.fake.setValue(5, 0x3404, 0, QByteArray("Zo\xc3\xab\0junk", 9));
    QString text;
    StringConversion mapper(5, 0x3404, 0, &text, nullptr, &bus.handler);
    mapper.getOnce();
    QCOMPARE(text, QStringLiteral("Zo\u00eb"));

    text = QStringLiteral("K\u00fcche");
    // The text is written as UTF-8 with one trailing NUL, 7 bytes for "Küche".
    QVERIFY(mapper.setValue());
    QCOMPARE(bus.fake.value(5, 0x3404, 0), QByteArray("K\xc3\xbc"
                                                      "che\0",
                                                      7));
}

TAVRINO_TEST_GUILESS_MAIN(TestParamMapper)
#include "tst_parammapper.moc"
