/*
 * Checks that QorWatchDogHeartbeater emits HeartBeater on KeepAlive only when more than five
 * seconds of wall time have passed since its last beat. The wall clock is a lambda passed to the
 * constructor, so each row sets the time a call sees. When there is no earlier beat, the first
 * call always beats. A wall clock set back makes it beat when the reading falls in an earlier
 * second, but not when only the milliseconds are lower.
 */
#include "hardware/qorwatchdogheartbeater.h"
#include "testmain.h"

#include <QtTest>

class TestQorWatchDogHeartbeater : public QObject
{
    Q_OBJECT

private slots:
    void beatsAfterMoreThanFiveSeconds_data();
    void beatsAfterMoreThanFiveSeconds();
    void isTheWatchdogsFunctor();
};

using WallTime = QorWatchDogHeartbeater::WallTime;
using Readings = QList<QPair<int, int>>;

void TestQorWatchDogHeartbeater::beatsAfterMoreThanFiveSeconds_data()
{
    // Wall-clock readings (seconds, milliseconds) of successive keep-alives
    // after a first one at 1000 s + 500 ms, and whether each one beats.
    QTest::addColumn<Readings>("readings");
    QTest::addColumn<QList<bool>>("beats");
    QTest::newRow("within five seconds")
        << Readings{{1002, 0}, {1005, 499}} << QList<bool>{false, false};
    // 1005 s 500 ms is exactly 5 s after the first beat and does not beat; 1 ms later it does.
    QTest::newRow("exactly five seconds is not more")
        << Readings{{1005, 500}, {1005, 501}} << QList<bool>{false, true};
    // After the beat at 1005.501 s, 1008 s is only 2.499 s on. 1010.502 s is 5.001 s on and beats.
    QTest::newRow("counted from the last beat, not the last call")
        << Readings{{1004, 0}, {1005, 501}, {1008, 0}, {1010, 502}}
        << QList<bool>{false, true, false, true};
    // 999.900 s is earlier than 1000.500 s and beats. 1000.000 s is then only 100 ms after that
    // beat.
    QTest::newRow("clock set back a second")
        << Readings{{999, 900}, {1000, 0}} << QList<bool>{true, false};
    // 1000.100 s is earlier than the first beat, but in the same second, and gives no beat.
    QTest::newRow("milliseconds back within the same second")
        << Readings{{1000, 100}} << QList<bool>{false};
}

void TestQorWatchDogHeartbeater::beatsAfterMoreThanFiveSeconds()
{
    QFETCH(Readings, readings);
    QFETCH(QList<bool>, beats);

    WallTime now{1000, 500};
    // The lambda captures now by reference, so each assignment below changes what the next
    // KeepAlive reads.
    QorWatchDogHeartbeater heartbeater([&now] { return now; });
    QVERIFY(!heartbeater.parent());
    QSignalSpy spy(&heartbeater, &QorWatchDogHeartbeater::HeartBeater);

    // No beat yet: the first keep-alive beats.
    heartbeater.KeepAlive();
    QCOMPARE(spy.count(), 1);

    for (int i = 0; i < readings.size(); ++i) {
        spy.clear();
        // The milliseconds are narrowed to the uint16_t that WallTime holds.
        now = WallTime{readings[i].first, uint16_t(readings[i].second)};
        heartbeater.KeepAlive();
        QVERIFY2(spy.count() == (beats[i] ? 1 : 0), qPrintable(QStringLiteral("keep-alive %1").arg(i)));
    }
}

void TestQorWatchDogHeartbeater::isTheWatchdogsFunctor()
{
    // Built with no clock argument, the heartbeater reads the real clock; two calls in quick
    // succession lie well within five seconds.
    QorWatchDogHeartbeater heartbeater;
    QSignalSpy spy(&heartbeater, &QorWatchDogHeartbeater::HeartBeater);
    // KeepAlive is reached through the WatchDogFailureFunctor base, as the watchdog calls it.
    WatchDogFailureFunctor *functor = &heartbeater;
    functor->KeepAlive();
    functor->KeepAlive();
    QCOMPARE(spy.count(), 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestQorWatchDogHeartbeater)
#include "tst_qorwatchdogheartbeater.moc"
