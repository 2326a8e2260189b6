/*
 * Tests WatchDogThreadHelper, the base that device threads use to register with a watchdog
 * monitor, pong it and unregister. SampleThread runs the loop a watched thread follows: register
 * under a name taken from its function signature, loop while initialised and not asked to stop,
 * heartbeat and sleep, then unregister. Most tests call ThreadStart, WatchDogPeriodicHeartbeat and
 * ThreadEnd directly, using fake clocks to place the heartbeats. One test runs the thread for real
 * to show that it registers itself. An uninitialised thread stays out of the monitor, and its
 * heartbeat is refused with an error.
 */
#include "countingfailurefunctor.h"
#include "fakedeviceclocks.h"
#include "hardware/watchdogmonitor.h"
#include "hardware/watchdogthreadhelper.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A device thread whose device opened (or not), with the loop of the
// watched-thread contract and no work of its own.
class SampleThread : public WatchDogThreadHelper
{
public:
    // When a test gives no clocks, a default DeviceClocks is used.
    SampleThread(WatchDogMonitor *monitor, bool deviceOpened, const DeviceClocks &clocks = DeviceClocks())
        : WatchDogThreadHelper(monitor, clocks)
    {
        // The flag stands for whether the device opened; false keeps the thread out of the
        // watchdog entirely.
        setInitialised(deviceOpened);
    }

    // Atomic because run increments it on the thread while the test reads it from the main thread.
    std::atomic<int> passes{0};

protected:
    void run() override
    {
        // The name comes from the signature, as threadNameFromTheFunction checks.
        const std::string name = ThreadNameOf(Q_FUNC_INFO);
        ThreadStart(name);
        // When the thread is not initialised, the loop body never runs.
        while (isInitialised() && !isStopRequested()) {
            ++passes;
            WatchDogPeriodicHeartbeat();
            // The sleep goes through the helper's clocks, so the fake clocks record the 10 that
            // registersItsOwnThreadWhileItRuns looks for.
            sleepMs(10);
        }
        ThreadEnd(name);
    }
};

} // namespace

class TestWatchDogThreadHelper : public QObject
{
    Q_OBJECT

private slots:
    void uninitialisedThreadStaysOutOfTheWatchdog();
    void heartbeatPongsAtMostEveryTwoSeconds_data();
    void heartbeatPongsAtMostEveryTwoSeconds();
    void registersItsOwnThreadWhileItRuns();
    void threadNameFromTheFunction_data();
    void threadNameFromTheFunction();
};

void TestWatchDogThreadHelper::uninitialisedThreadStaysOutOfTheWatchdog()
{
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor);
    LogCapture log;
    SampleThread thread(&monitor, false);
    QVERIFY(!thread.parent());

    // Uninitialised, so ThreadStart registers nothing.
    thread.ThreadStart("SampleThread");
    QCOMPARE(monitor.threadCount(), 0);
    // The heartbeat logs one ERROR and sends no pong, so no poll happens and nothing is kept
    // alive.
    thread.WatchDogPeriodicHeartbeat();
    const QString refused = QStringLiteral("A pong could not be send, because the Thread is not initialized.");
    QCOMPARE(log.count(refused), 1);
    QVERIFY(log.linesContaining(refused).first().contains(QStringLiteral("ERROR")));
    QCOMPARE(functor.keepAlives.load(), 0);
    // ThreadEnd does not try to unregister either, so the monitor logs no "Could not find thread"
    // warning.
    thread.ThreadEnd("SampleThread");
    QVERIFY(!log.contains(QStringLiteral("Could not find thread")));

    // Its run neither registers nor loops.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(thread.passes.load(), 0);
    QCOMPARE(monitor.threadCount(), 0);
}

void TestWatchDogThreadHelper::heartbeatPongsAtMostEveryTwoSeconds_data()
{
    // Heartbeats at these moments (ms after registering); whether each pongs.
    QTest::addColumn<QList<int>>("moments");
    QTest::addColumn<QList<bool>>("pongs");
    // Pongs 0 ms after registering, even though registering just happened, and then holds back
    // until more than 2000 ms have passed.
    QTest::newRow("the first pongs at once")
        << QList<int>{0, 0, 1999} << QList<bool>{true, false, false};
    QTest::newRow("exactly 2000 ms is not more")
        << QList<int>{0, 2000, 2001} << QList<bool>{true, false, true};
    // Traced from each pong: 1500 is 1500 after 0 (no), 2500 is 2500 (yes), 4000 is 1500 after
    // 2500 (no), and 4501 is 2001 (yes).
    QTest::newRow("counted from the last pong")
        << QList<int>{0, 1500, 2500, 4000, 4501} << QList<bool>{true, false, true, false, true};
}

void TestWatchDogThreadHelper::heartbeatPongsAtMostEveryTwoSeconds()
{
    QFETCH(QList<int>, moments);
    QFETCH(QList<bool>, pongs);

    FakeDeviceClocks clocks;
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor, clocks.clocks().monotonic);
    SampleThread thread(&monitor, true, clocks.clocks());
    thread.ThreadStart("SampleThread");
    QCOMPARE(monitor.threadCount(), 1);

    // Every pong polls, and the poll keeps alive.
    int at = 0;
    for (int i = 0; i < moments.size(); ++i) {
        // Advances by the difference, so the moments in the data are absolute times since
        // registering.
        clocks.advance(moments[i] - at);
        at = moments[i];
        const int before = functor.keepAlives;
        thread.WatchDogPeriodicHeartbeat();
        // A pong polls, and the only thread has just ponged, so that poll keeps alive exactly
        // once. A rise of one in the keep-alive count therefore marks a pong.
        QVERIFY2((functor.keepAlives - before == 1) == pongs[i], qPrintable(QStringLiteral("heartbeat %1").arg(i)));
    }

    thread.ThreadEnd("SampleThread");
    QCOMPARE(monitor.threadCount(), 0);
}

void TestWatchDogThreadHelper::registersItsOwnThreadWhileItRuns()
{
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor);
    FakeDeviceClocks clocks;
    SampleThread thread(&monitor, true, clocks.clocks());
    LogCapture log;

    thread.start();
    // QTRY_VERIFY keeps checking until the thread has looped at least once or the wait times out.
    QTRY_VERIFY(thread.passes > 0);
    QCOMPARE(monitor.threadCount(), 1);
    // The loop's first heartbeat pongs at once, for the thread it runs on.
    QTRY_VERIFY(functor.keepAlives > 0);
    // The pong carries the id of the thread run is on, which ThreadStart registered from inside
    // run.
    QVERIFY(!log.contains(QStringLiteral("isn't a registered thread")));
    QVERIFY(clocks.sleeps().contains(10u));

    // The loop sees the request and leaves, and ThreadEnd unregisters the thread before wait
    // returns.
    thread.RequestToStopThread();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
    QVERIFY(!log.contains(QStringLiteral("Could not find thread")));
}

void TestWatchDogThreadHelper::threadNameFromTheFunction_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("name");
    // The expected name is the class part, between the blank or the start and the "::" before the
    // function. Without a scope the name is empty.
    QTest::newRow("virtual member") << "virtual void DisplayBrightnessThread::run()" << "DisplayBrightnessThread";
    QTest::newRow("plain member") << "void WifiThread::run()" << "WifiThread";
    QTest::newRow("no blank before") << "ButtonThread::run()" << "ButtonThread";
    QTest::newRow("no scope") << "void run()" << "";
}

void TestWatchDogThreadHelper::threadNameFromTheFunction()
{
    QFETCH(QString, function);
    QFETCH(QString, name);
    // Converted to Latin-1 because ThreadNameOf takes a C string, as Q_FUNC_INFO gives.
    QCOMPARE(QString::fromStdString(WatchDogThreadHelper::ThreadNameOf(function.toLatin1().constData())), name);
}

TAVRINO_TEST_GUILESS_MAIN(TestWatchDogThreadHelper)
#include "tst_watchdogthreadhelper.moc"
