/*
 * Tests the watchdog monitor. Threads register with a warning time and a failure time, and the
 * monitor polls them against a fake monotonic clock. Each poll reports through a failure functor
 * whose keep-alive calls are counted. The tests move time forward and then check the log lines,
 * the warned and failed counts from countStates, and the keep-alive count. A failed thread holds
 * back the keep-alive until it pongs or is unregistered. The last two tests cover the Qt
 * heartbeater, which signals once per keep-alive, and the writer that opens a kernel watchdog
 * file.
 */
#include "countingfailurefunctor.h"
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "hardware/donothingfailurefunctor.h"
#include "hardware/kernelwatchdogwriter.h"
#include "hardware/qorwatchdogheartbeater.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Builds a thread id from a plain number, so tests can name threads without starting any. The
// value is only compared and printed, never dereferenced.
WatchDogMonitor::ThreadId threadId(quintptr value)
{
    return reinterpret_cast<WatchDogMonitor::ThreadId>(value);
}

// Formats the number with %p, as the monitor's log lines are expected to print an id, so the
// expected text matches the platform's pointer format.
QString idText(quintptr value)
{
    return QString::asprintf("%p", reinterpret_cast<void *>(value));
}

} // namespace

class TestWatchDogMonitor : public QObject
{
    Q_OBJECT

private slots:
    void silenceIsWarnedThenFailedOnce();
    void failedThreadStopsTheKeepAliveUntilItPongs();
    void registeringAgainRenewsTheRecord();
    void unknownThreads();
    void emptyRegistryKeepsAlive();
    void heartbeaterBeatsFromThePoll();
    void kernelWatchDogFileIsTriedOnce();
};

void TestWatchDogMonitor::silenceIsWarnedThenFailedOnce()
{
    FakeDeviceClocks clocks;
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor, clocks.clocks().monotonic);
    // The times are 5 and 10; the logged spells below show they act as 5000 ms to warn and 10000
    // ms to fail.
    monitor.ThreadRegister("ButtonThread", threadId(0x10), 5, 10);
    LogCapture log;
    // Starting at 9 proves that countStates writes both outputs instead of leaving them untouched.
    unsigned int warned = 9;
    unsigned int failed = 9;

    // At exactly 5000 ms of silence there is no warning yet, so the poll keeps alive.
    clocks.advance(5000);
    monitor.MaybePollTheWatchDog();
    QVERIFY(!log.contains(QStringLiteral("Thread Poll")));
    QCOMPARE(functor.keepAlives.load(), 1);

    clocks.advance(1);
    // Two polls at 5001 ms log the warning once per spell, not once per poll. Both polls still
    // keep alive, so the count goes from 1 to 3.
    monitor.MaybePollTheWatchDog();
    monitor.MaybePollTheWatchDog();
    const QString warning = QStringLiteral("**Thread Poll Warning** Haven't had a pong from thread ButtonThread (%1) "
                                           "for 5001ms")
                                .arg(idText(0x10));
    QCOMPARE(log.count(warning), 1);
    QVERIFY(log.linesContaining(warning).first().contains(QStringLiteral("WARNING")));
    monitor.countStates(warned, failed);
    QCOMPARE(warned, 1u);
    QCOMPARE(failed, 0u);
    QCOMPARE(functor.keepAlives.load(), 3);

    // Exactly 10000 ms is a warning still.
    clocks.advance(4999);
    monitor.MaybePollTheWatchDog();
    QVERIFY(!log.contains(QStringLiteral("Thread Poll Failure")));
    QCOMPARE(functor.keepAlives.load(), 4);

    // At 10001 ms the failure is logged. The next poll at 13001 ms neither logs again nor keeps
    // alive, so the count stays at 4.
    clocks.advance(1);
    monitor.MaybePollTheWatchDog();
    clocks.advance(3000);
    monitor.MaybePollTheWatchDog();
    const QString failure = QStringLiteral("**Thread Poll Failure** Haven't had a pong from thread ButtonThread (%1) "
                                           "for 10001ms")
                                .arg(idText(0x10));
    QCOMPARE(log.count(QStringLiteral("**Thread Poll Failure**")), 1);
    QCOMPARE(log.count(failure), 1);
    QVERIFY(log.linesContaining(failure).first().contains(QStringLiteral("ERROR")));
    // Still one warning: moving from warned to failed does not log a new warning.
    QCOMPARE(log.count(QStringLiteral("**Thread Poll Warning**")), 1);
    monitor.countStates(warned, failed);
    QCOMPARE(warned, 0u);
    QCOMPARE(failed, 1u);
    QCOMPARE(functor.keepAlives.load(), 4);

    // The next pong clears the record, and its own poll keeps alive again.
    monitor.Pong(threadId(0x10));
    QCOMPARE(functor.keepAlives.load(), 5);
    monitor.countStates(warned, failed);
    QCOMPARE(warned, 0u);
    QCOMPARE(failed, 0u);

    // A new spell is logged again; straight from clear to failed.
    clocks.advance(20000);
    monitor.MaybePollTheWatchDog();
    QCOMPARE(log.count(QStringLiteral("**Thread Poll Failure**")), 2);
    QCOMPARE(log.count(QStringLiteral("**Thread Poll Warning**")), 1);
}

void TestWatchDogMonitor::failedThreadStopsTheKeepAliveUntilItPongs()
{
    FakeDeviceClocks clocks;
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor, clocks.clocks().monotonic);
    // Both threads share the same times, so only their pongs tell them apart.
    monitor.ThreadRegister("Quiet", threadId(0x20), 5, 10);
    monitor.ThreadRegister("Busy", threadId(0x30), 5, 10);
    LogCapture log;

    clocks.advance(11000);
    // Busy's pong polls too, but Quiet is already 11000 ms silent. Neither that poll nor the next
    // keeps alive, and Quiet's failure is logged once over both polls.
    monitor.Pong(threadId(0x30));
    monitor.MaybePollTheWatchDog();
    QCOMPARE(functor.keepAlives.load(), 0);
    QCOMPARE(log.count(QStringLiteral("Haven't had a pong from thread Quiet")), 1);
    QVERIFY(!log.contains(QStringLiteral("thread Busy")));

    // Unregistering the failed thread lets the next poll keep alive.
    monitor.ThreadUnRegister("Quiet", threadId(0x20));
    QCOMPARE(monitor.threadCount(), 1);
    monitor.MaybePollTheWatchDog();
    QCOMPARE(functor.keepAlives.load(), 1);
}

void TestWatchDogMonitor::registeringAgainRenewsTheRecord()
{
    FakeDeviceClocks clocks;
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor, clocks.clocks().monotonic);
    monitor.ThreadRegister("First", threadId(0x40), 5, 10);
    // After 20000 ms the first record is failed.
    clocks.advance(20000);
    monitor.MaybePollTheWatchDog();

    // Registering the same id again replaces the record instead of adding one. The count stays at
    // one and the warned and failed state is cleared.
    monitor.ThreadRegister("Second", threadId(0x40), 1, 2);
    QCOMPARE(monitor.threadCount(), 1);
    unsigned int warned = 9;
    unsigned int failed = 9;
    monitor.countStates(warned, failed);
    QCOMPARE(warned + failed, 0u);

    // The second registration's name and times.
    LogCapture log;
    // With times 1 and 2, silence of 1001 ms warns and 2001 ms fails, both under the new name.
    clocks.advance(1001);
    monitor.MaybePollTheWatchDog();
    QCOMPARE(log.count(QStringLiteral("**Thread Poll Warning** Haven't had a pong from thread Second")), 1);
    clocks.advance(1000);
    monitor.MaybePollTheWatchDog();
    QCOMPARE(log.count(QStringLiteral("**Thread Poll Failure** Haven't had a pong from thread Second")), 1);
}

void TestWatchDogMonitor::unknownThreads()
{
    FakeDeviceClocks clocks;
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor, clocks.clocks().monotonic);
    monitor.ThreadRegister("Known", threadId(0x50), 5, 10);
    LogCapture log;

    // Unregistering an id that is not held logs one WARNING naming it and leaves the known thread
    // in place.
    monitor.ThreadUnRegister("Ghost", threadId(0x60));
    const QString missing = QStringLiteral("Could not find thread Ghost (%1)").arg(idText(0x60));
    QCOMPARE(log.count(missing), 1);
    QVERIFY(log.linesContaining(missing).first().contains(QStringLiteral("WARNING")));
    QCOMPARE(monitor.threadCount(), 1);

    // A pong of a stranger is warned about and still polls.
    monitor.Pong(threadId(0x60));
    QCOMPARE(log.count(QStringLiteral("which isn't a registered thread. Modify the thread code to add a call to "
                                      "WatchDogMonitor::ThreadRegister")),
             1);
    QVERIFY(log.contains(idText(0x60)));
    // The stranger's pong still polls. Known has no silence yet, since no time has passed, so the
    // poll keeps alive once.
    QCOMPARE(functor.keepAlives.load(), 1);
    QCOMPARE(monitor.threadCount(), 1);
}

void TestWatchDogMonitor::emptyRegistryKeepsAlive()
{
    CountingFailureFunctor functor;
    // No clock is given here. With no threads registered, every poll keeps alive.
    WatchDogMonitor monitor(&functor);
    monitor.MaybePollTheWatchDog();
    monitor.MaybePollTheWatchDog();
    QCOMPARE(functor.keepAlives.load(), 2);

    // Without a functor there is nothing to call; with the empty one nothing
    // happens.
    WatchDogMonitor bare(nullptr);
    bare.MaybePollTheWatchDog();
    DoNothingFailureFunctor nothing;
    WatchDogMonitor quiet(&nothing);
    quiet.MaybePollTheWatchDog();
    QCOMPARE(quiet.threadCount(), 0);
}

void TestWatchDogMonitor::heartbeaterBeatsFromThePoll()
{
    FakeDeviceClocks clocks;
    // The heartbeater is a failure functor whose keep-alive emits HeartBeater, so the signal spy
    // counts keep-alives.
    QorWatchDogHeartbeater heartbeater(clocks.clocks().wall);
    QSignalSpy beats(&heartbeater, &QorWatchDogHeartbeater::HeartBeater);
    WatchDogMonitor monitor(&heartbeater, clocks.clocks().monotonic);
    monitor.ThreadRegister("Display", threadId(0x70), 5, 10);

    monitor.MaybePollTheWatchDog();
    QCOMPARE(beats.count(), 1);
    // At 5001 ms Display would be warned, but its pong clears the record and the pong's own poll
    // beats.
    clocks.advance(5001);
    monitor.Pong(threadId(0x70));
    QCOMPARE(beats.count(), 2);
    // A failed thread silences the heartbeat.
    clocks.advance(20000);
    monitor.MaybePollTheWatchDog();
    QCOMPARE(beats.count(), 2);
}

void TestWatchDogMonitor::kernelWatchDogFileIsTriedOnce()
{
    FakeDeviceRoot devices;
    // The file is seeded with content, so an empty read later shows it was truncated.
    devices.write(QStringLiteral("/dev/watchdog"), "old");
    {
        LogCapture log;
        KernelWatchDogWriter writer("/dev/watchdog");
        // Opening happens in the constructor, which is why the missing path below logs before any
        // keep-alive.
        writer.KeepAlive();
        QVERIFY(!log.contains(QStringLiteral("Can't open")));
        // Opened for writing with truncation, and closed.
        QCOMPARE(devices.read(QStringLiteral("/dev/watchdog")), QByteArray());
    }
    {
        LogCapture log;
        KernelWatchDogWriter writer("/dev/missing/watchdog");
        const QString line = QStringLiteral("Can't open watchdog 'keep alive' file /dev/missing/watchdog");
        QCOMPARE(log.count(line), 1);
        // The open failure is logged once, at CRITICAL.
        QVERIFY(log.linesContaining(line).first().contains(QStringLiteral("CRITICAL")));
        WatchDogFailureFunctor *functor = &writer;
        // Called through the base functor type with no file open; the test only needs this to
        // return.
        functor->KeepAlive();
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestWatchDogMonitor)
#include "tst_watchdogmonitor.moc"
