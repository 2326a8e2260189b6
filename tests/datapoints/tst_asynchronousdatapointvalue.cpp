/*
 * Checks AsynchronousDataPointValue, which getInstance hands out as one shared object per line,
 * node, index and sub-index for as long as any reference lives. Its read and write go through a
 * BusQueryHandler to a FakeBusQuery and report the bytes through newValue. The tests cover
 * requests dropped while one is in flight, one retry after a pause, requests refused after a
 * second failure, and how long an instance lives while requests and retries are pending. init
 * resets the class-wide state and sets a short retry pause, so that the QTRY_ macros, which spin
 * the event loop, finish quickly.
 */
#include "benchaddress.h"
#include "bus/busqueryhandler.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "fakebusquery.h"
#include "logcapture.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

using ValuePtr = QSharedPointer<AsynchronousDataPointValue>;

namespace {
// Sub-index of the datapoint under test.
constexpr uint8_t Sub = 1;
// Retry pause in milliseconds for the tests. settle waits five of these, 100 ms.
constexpr int ShortRetryMs = 20;
} // namespace

class TestAsynchronousDataPointValue : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;
    static constexpr uint16_t Index = 0x3421;

private slots:
    void init();
    void cleanup();

    void oneInstancePerAddress_data();
    void oneInstancePerAddress();
    void freshInstanceAfterLastReferenceGoes();
    void requestsInFlightDropFurtherOnes();
    void failedReadIsSentOnceMoreAfterOneSecond();
    void readFailingTwiceRefusesReadsUntilAWrite();
    void writeFailingTwiceRefusesWritesButNotReads();
    void overtakenRequests();
    void pendingReadRetryDiesWithTheInstance();
    void pendingWriteRetryKeepsTheInstanceAlive();
    void withoutHandlerRequestsAreDropped();

private:
    // Every test uses the same address, so while an instance lives this returns that same object.
    ValuePtr make() { return AsynchronousDataPointValue::getInstance(&m_handler, Line, Node, Index, Sub); }
    // Nothing further happens for a few retry pauses.
    static void settle() { QTest::qWait(5 * ShortRetryMs); }

    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
};

void TestAsynchronousDataPointValue::init()
{
    // resetForTesting also restores the real retry pause, so the short one must be set after it.
    AsynchronousDataPointValue::resetForTesting();
    AsynchronousDataPointValue::setRetryDelayForTesting(ShortRetryMs);
    // Failure flags and the stored value may have been changed by the previous test; they are
    // cleared before any instance is made. Clearing the records makes the counts start at zero.
    m_bus.failAllReads = m_bus.failAllWrites = false;
    m_bus.failReadsOf(Line, Node, Index, Sub, false);
    m_bus.failWritesOf(Line, Node, Index, Sub, false);
    m_bus.setValue(Line, Node, Index, Sub, QByteArray::fromHex("2a00"));
    m_bus.clearRecords();
    m_handler.setBusQuery(&m_bus);
}

void TestAsynchronousDataPointValue::cleanup()
{
    // Drops the shared instances, so none carries its state into the next test.
    AsynchronousDataPointValue::resetForTesting();
}

void TestAsynchronousDataPointValue::oneInstancePerAddress_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("same");
    // Each other row changes one part of the address; only the identical address shares an
    // instance.
    QTest::newRow("same address") << int(Line) << int(Node) << int(Index) << int(Sub) << true;
    QTest::newRow("other line") << 1 << int(Node) << int(Index) << int(Sub) << false;
    QTest::newRow("other node") << int(Line) << 4 << int(Index) << int(Sub) << false;
    QTest::newRow("other index") << int(Line) << int(Node) << 0x2134 << int(Sub) << false;
    QTest::newRow("other sub-index") << int(Line) << int(Node) << int(Index) << 0 << false;
}

void TestAsynchronousDataPointValue::oneInstancePerAddress()
{
    QFETCH(int, line);
    QFETCH(int, node);
    QFETCH(int, index);
    QFETCH(int, sub);
    QFETCH(bool, same);
    const ValuePtr first = make();
    const ValuePtr second = AsynchronousDataPointValue::getInstance(&m_handler, uint8_t(line), uint8_t(node),
                                                                    uint16_t(index), uint8_t(sub));
    QCOMPARE(first == second, same);
}

void TestAsynchronousDataPointValue::freshInstanceAfterLastReferenceGoes()
{
    // Made over a handler without bus access, the instance waits forever for
    // its first read and drops every further one.
    BusQueryHandler noBus;
    // A handler without a bus never answers, so this read stays in flight.
    ValuePtr stuck = AsynchronousDataPointValue::getInstance(&noBus, Line, Node, Index, Sub);
    stuck->read();

    // The live instance keeps the handler it was made with.
    ValuePtr again = make();
    // getInstance returns the live object and ignores the handler passed in, so this read is
    // dropped too and m_bus sees none.
    QCOMPARE(again, stuck);
    again->read();
    QCOMPARE(m_bus.asyncReadCount, 0);

    QPointer<AsynchronousDataPointValue> watch = stuck.data();
    stuck.reset();
    again.reset();
    // A QPointer turns null once the object is deleted; that happens as soon as the last reference
    // goes.
    QVERIFY(watch.isNull());

    // With no live instance, a new one is made over m_handler and reaches the bus.
    const ValuePtr fresh = make();
    QSignalSpy spy(fresh.data(), &AsynchronousDataPointValue::newValue);
    fresh->read();
    QCOMPARE(m_bus.asyncReadCount, 1);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("2a00"));
}

void TestAsynchronousDataPointValue::requestsInFlightDropFurtherOnes()
{
    const ValuePtr value = make();
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);

    value->read();
    value->read();
    // The second read, sent while the first was in flight, is dropped rather than queued.
    QCOMPARE(m_bus.asyncReadCount, 1);
    QTRY_COMPARE(spy.count(), 1);

    value->write(QByteArray::fromHex("0700"));
    value->write(QByteArray::fromHex("0800"));
    // Likewise only the first write is sent.
    QCOMPARE(m_bus.writes.size(), 1);
    QTRY_COMPARE(spy.count(), 2);
    // The written bytes are reported, so listeners need no read-back.
    QCOMPARE(spy.at(1).at(0).toByteArray(), QByteArray::fromHex("0700"));
    // The dropped write is not sent later, and no further value is reported.
    settle();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_bus.value(Line, Node, Index, Sub), QByteArray::fromHex("0700"));
}

void TestAsynchronousDataPointValue::failedReadIsSentOnceMoreAfterOneSecond()
{
    // Undoes init's short pause, so the retry waits the real delay.
    AsynchronousDataPointValue::resetForTesting(); // the real pause
    m_bus.failNextReadsOf(Line, Node, Index, Sub);
    const ValuePtr value = make();
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);

    QElapsedTimer clock;
    clock.start();
    value->read();
    // A 5 s timeout leaves room for the one-second retry.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
    // failNextReadsOf fails only the next read: the failed one plus one retry gives two.
    QCOMPARE(m_bus.asyncReadCount, 2);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("2a00"));
}

void TestAsynchronousDataPointValue::readFailingTwiceRefusesReadsUntilAWrite()
{
    LogCapture log;
    m_bus.failReadsOf(Line, Node, Index, Sub);
    const ValuePtr value = make();
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);

    value->read();
    // One failed read and one retry, then nothing more.
    QTRY_COMPARE(m_bus.asyncReadCount, 2);
    settle();
    QCOMPARE(m_bus.asyncReadCount, 2);
    // After two failures, reads are refused and never reach the bus.
    value->read();
    value->read();
    settle();
    QCOMPARE(m_bus.asyncReadCount, 2);
    QCOMPARE(spy.count(), 0);

    // A write is carried out and brings the instance back to rest.
    value->write(QByteArray::fromHex("0900"));
    QTRY_COMPARE(spy.count(), 1);
    // The read failure is switched off after the write. The read now goes out, and since the bus
    // stores writes it returns the written 0900.
    m_bus.failReadsOf(Line, Node, Index, Sub, false);
    value->read();
    QCOMPARE(m_bus.asyncReadCount, 3);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toByteArray(), QByteArray::fromHex("0900"));
    // None of this may log anything.
    QVERIFY2(log.text().isEmpty(), qPrintable(log.text()));
}

void TestAsynchronousDataPointValue::writeFailingTwiceRefusesWritesButNotReads()
{
    m_bus.failWritesOf(Line, Node, Index, Sub);
    const ValuePtr value = make();
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);

    value->write(QByteArray::fromHex("0100"));
    // The retry sends the same bytes as the failed write.
    QTRY_COMPARE(m_bus.writes.size(), 2);
    QCOMPARE(m_bus.writes.at(1).value, QByteArray::fromHex("0100"));
    settle();
    // After two failures this write is refused and never sent.
    value->write(QByteArray::fromHex("0200"));
    settle();
    QCOMPARE(m_bus.writes.size(), 2);
    QCOMPARE(spy.count(), 0);

    // Reads still work and return the stored 2a00, since no write took effect.
    value->read();
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("2a00"));
}

void TestAsynchronousDataPointValue::overtakenRequests()
{
    const ValuePtr value = make();
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);

    // An overtaken read still reports what it read.
    value->read();
    // The write is sent while the read is in flight; both results are reported, the read first.
    value->write(QByteArray::fromHex("0500"));
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("2a00"));
    QCOMPARE(spy.at(1).at(0).toByteArray(), QByteArray::fromHex("0500"));

    // An overtaken read that fails is not retried.
    spy.clear();
    m_bus.clearRecords();
    m_bus.failNextReadsOf(Line, Node, Index, Sub);
    value->read();
    value->write(QByteArray::fromHex("0600"));
    // The only value is the write's; the failed read, overtaken, is not retried and the read count
    // stays at one.
    QTRY_COMPARE(spy.count(), 1);
    settle();
    QCOMPARE(m_bus.asyncReadCount, 1);
    QCOMPARE(spy.count(), 1);
}

void TestAsynchronousDataPointValue::pendingReadRetryDiesWithTheInstance()
{
    m_bus.failNextReadsOf(Line, Node, Index, Sub);
    ValuePtr value = make();
    QPointer<AsynchronousDataPointValue> watch = value.data();
    value->read();
    value.reset(); // the request in flight still holds it
    QVERIFY(!watch.isNull());
    // The failed read's answer lets the instance die. The retry it would have sent goes with it,
    // as the unchanged read count after settle shows.
    QTRY_VERIFY(watch.isNull());
    settle();
    QCOMPARE(m_bus.asyncReadCount, 1);
}

void TestAsynchronousDataPointValue::pendingWriteRetryKeepsTheInstanceAlive()
{
    m_bus.failNextWritesOf(Line, Node, Index, Sub);
    ValuePtr value = make();
    QPointer<AsynchronousDataPointValue> watch = value.data();
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);
    value->write(QByteArray::fromHex("0300"));
    // The last reference goes right after the write: the failed write is still retried and
    // succeeds, and only then is the instance deleted.
    value.reset();

    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("0300"));
    QCOMPARE(m_bus.writes.size(), 2);
    QCOMPARE(m_bus.value(Line, Node, Index, Sub), QByteArray::fromHex("0300"));
    QTRY_VERIFY(watch.isNull());
}

void TestAsynchronousDataPointValue::withoutHandlerRequestsAreDropped()
{
    // A datapoint made without a bus handler must not crash on its
    // asynchronous requests.
    ValuePtr value = AsynchronousDataPointValue::getInstance(nullptr, Line, Node, 0x7777, Sub);
    QSignalSpy spy(value.data(), &AsynchronousDataPointValue::newValue);
    value->read();
    value->write(QByteArray::fromHex("01"));
    settle();
    // Both requests are dropped without a report.
    QCOMPARE(spy.count(), 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestAsynchronousDataPointValue)
#include "tst_asynchronousdatapointvalue.moc"
