/*
 * Checks the display brightness driver and the thread that fades the display. DisplayBrightness
 * writes brightness values and framebuffer power to sysfs files it opens in Intialise, and reads
 * the current brightness back. DisplayBrightnessThread keeps a target derived from a maximum
 * percentage, a fade level from 0 to 100 moved in steps of 10 as the fake clocks advance, a pause
 * after two seconds without a change, and a static last written brightness. Most tests drive the
 * thread through BrightnessBench, calling LoopPass and advancing the clocks on the test's thread.
 * A few start the real loop under a WatchDogMonitor to check registration, keep-alives and
 * stopping.
 */
#include "countingfailurefunctor.h"
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "hardware/displaybrightness.h"
#include "hardware/displaybrightnessthread.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Files of their own, so that a test tells the brightness from the
// framebuffer power.
DisplayBrightness::Paths separatePaths()
{
    DisplayBrightness::Paths paths;
    paths.brightness = "/sys/class/backlight/panel/brightness";
    paths.framebufferPower = "/sys/class/graphics/fb0/blank";
    paths.framebufferDevice = "/dev/fb0";
    paths.currentBrightness = "/sys/class/backlight/panel/actual_brightness";
    return paths;
}

// The same brightness and power files as in separatePaths, kept here so tests and the bench can
// read them back.
const QString brightnessFile = QStringLiteral("/sys/class/backlight/panel/brightness");
const QString powerFile = QStringLiteral("/sys/class/graphics/fb0/blank");

// The thread on separate device files and fake clocks; its loop is run pass
// by pass on the test's thread unless a test starts it.
class BrightnessBench
{
public:
    // The static last written brightness outlives any one thread, so each bench resets it first.
    // The files are written before the thread is built, because its constructor opens them; empty
    // files mean a read shows only what the thread wrote, and actual_brightness holds "0\n" for
    // its current-brightness read.
    explicit BrightnessBench(WatchDogMonitor *monitor = nullptr)
    {
        DisplayBrightnessThread::resetLastWrittenBrightnessForTesting();
        devices.write(brightnessFile, QByteArray());
        devices.write(powerFile, QByteArray());
        devices.write(QStringLiteral("/sys/class/backlight/panel/actual_brightness"), "0\n");
        thread = std::make_unique<DisplayBrightnessThread>(monitor, clocks.clocks(), separatePaths());
    }
    // A started loop is asked to stop and joined, so the thread is never destroyed while it runs.
    ~BrightnessBench()
    {
        if (thread->isRunning()) {
            thread->RequestToStopThread();
            thread->wait(5000);
        }
    }

    QByteArray brightness() const { return devices.read(brightnessFile); }
    QByteArray power() const { return devices.read(powerFile); }
    // The levels after each fade step of 10 ms, for the given number of steps.
    QList<int> fadeSteps(int steps)
    {
        QList<int> levels;
        for (int i = 0; i < steps; ++i) {
            clocks.advance(10);
            levels << thread->level();
        }
        return levels;
    }

    // Declared in this order, the fake files and clocks are built before the thread and destroyed
    // after it.
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    std::unique_ptr<DisplayBrightnessThread> thread;
};

} // namespace

class TestDisplayBrightness : public QObject
{
    Q_OBJECT

private slots:
    void driverWritesTheOpenFiles();
    void driverWithoutFiles();
    void currentBrightness();
    void clearsTheFramebuffer();

    void deviceOpensOnTheUnitsPlaceholders();
    void maximumFromPercent_data();
    void maximumFromPercent();
    void loopWritesEachNewTarget();
    void fadeOutAndIn();
    void fadeToBlackStopsAFadeIn();
    void sameMaximumTwiceChangesNothing();
    void backLightOnWithAStoredMaximumTooLow();
    void backLightOff();
    void stopRequestEndsAParkedLoop();
    void parkedLoopKeepsPonging();
    void requestsAfterTheStopAreIgnored();
    void pulsing();
};

void TestDisplayBrightness::driverWritesTheOpenFiles()
{
    // Intialise empties the old contents; each setter call after that appends one line.
    FakeDeviceRoot devices;
    devices.write(brightnessFile, "old");
    devices.write(powerFile, "old");
    DisplayBrightness driver(separatePaths());
    QCOMPARE(driver.Intialise(), 0);
    QCOMPARE(devices.read(brightnessFile), QByteArray());

    QCOMPARE(driver.SetBrightness(128), 0);
    // The driver cuts 30 × 255 / 100 = 76.5 to 76, and clamps 150 percent to 255.
    QCOMPARE(driver.SetBrightnessPercent(30), 0);
    QCOMPARE(driver.SetBrightnessPercent(150), 0);
    QCOMPARE(devices.read(brightnessFile), QByteArray("128\n76\n255\n"));
    // Powering off writes 4 to the blank file and powering on writes 0.
    QCOMPARE(driver.SetFbPower(false), 0);
    QCOMPARE(driver.SetFbPower(true), 0);
    QCOMPARE(devices.read(powerFile), QByteArray("4\n0\n"));
}

void TestDisplayBrightness::driverWithoutFiles()
{
    FakeDeviceRoot devices;
    // The default write paths are /dev/null, so removing /dev makes both opens fail, each logged
    // once.
    devices.remove(QStringLiteral("/dev"));
    DisplayBrightness driver;
    LogCapture log;
    QCOMPARE(driver.Intialise(), -1);
    QCOMPARE(log.count(QStringLiteral("Could not open file '/dev/null'")), 2);
    // Each setter then returns -1 and logs the value it would have written; for power off that is
    // 4, logged as a warning.
    QCOMPARE(driver.SetBrightness(7), -1);
    QCOMPARE(log.count(QStringLiteral("Brightness NOT set to: 7 because sys-file (\"/dev/null\") not open!")), 1);
    QCOMPARE(driver.SetFbPower(false), -1);
    QCOMPARE(log.count(QStringLiteral("FbPoser NOT set to: 4, because sys-file not open!")), 1);
    QVERIFY(log.linesContaining(QStringLiteral("FbPoser")).first().contains(QStringLiteral("WARNING")));
}

void TestDisplayBrightness::currentBrightness()
{
    FakeDeviceRoot devices;
    // The default current-brightness path is /sys/null; while it is missing, the read gives -1 and
    // logs one error.
    DisplayBrightness driver;
    {
        LogCapture log;
        QCOMPARE(driver.GetCurrentBrightness(), -1);
        QCOMPARE(log.count(QStringLiteral("Could not open file '/sys/null'")), 1);
    }
    {
        // An empty file reads as 0, and the same open message is still logged once.
        devices.write(QStringLiteral("/sys/null"), QByteArray());
        LogCapture log;
        QCOMPARE(driver.GetCurrentBrightness(), 0);
        QCOMPARE(log.count(QStringLiteral("Could not open file '/sys/null'")), 1);
    }
    {
        // Three characters at most.
        devices.write(QStringLiteral("/sys/null"), "2047\n");
        LogCapture log;
        // Only "204" of "2047\n" is read, so the result is 204 and nothing is logged.
        QCOMPARE(driver.GetCurrentBrightness(), 204);
        QVERIFY(log.text().isEmpty());
    }
}

void TestDisplayBrightness::clearsTheFramebuffer()
{
    FakeDeviceRoot devices;
    DisplayBrightness driver(separatePaths());
    // Clearing writes 272 × 1920 zero bytes to the framebuffer device, and returns -1 once /dev is
    // gone.
    QCOMPARE(driver.ClearFrameBuffer(), 0);
    QCOMPARE(devices.read(QStringLiteral("/dev/fb0")), QByteArray(272 * 1920, '\0'));
    devices.remove(QStringLiteral("/dev"));
    QCOMPARE(driver.ClearFrameBuffer(), -1);
}

void TestDisplayBrightness::deviceOpensOnTheUnitsPlaceholders()
{
    FakeDeviceRoot devices;
    WatchDogMonitor monitor(nullptr);
    {
        LogCapture log;
        // Construction initialises the device on the placeholder paths; the thread starts paused,
        // at level 100 and with maximum 0.
        DisplayBrightnessThread thread(&monitor);
        // Only the current brightness is missing.
        QCOMPARE(log.linesContaining(QStringLiteral("Tavrino:")).size(), 1);
        QVERIFY(log.linesContaining(QStringLiteral("Could not open file '/sys/null'")).first().contains(
            QStringLiteral("ERROR")));
        QVERIFY(thread.isInitialised());
        QVERIFY(thread.isPaused());
        QCOMPARE(thread.level(), uint16_t(100));
        QCOMPARE(thread.maximum(), uint16_t(0));
    }
    {
        // Opened for writing, a missing file is made: only a missing folder fails.
        devices.remove(QStringLiteral("/dev"));
        LogCapture log;
        DisplayBrightnessThread thread(&monitor);
        // The failure is logged once and leaves the thread uninitialised.
        QCOMPARE(log.count(QStringLiteral("Could not intialise Display Brightness device")), 1);
        QVERIFY(!thread.isInitialised());
        // Its run neither registers nor loops.
        thread.start();
        QVERIFY(thread.wait(5000));
        QCOMPARE(monitor.threadCount(), 0);
    }
}

void TestDisplayBrightness::maximumFromPercent_data()
{
    // Each row gives a percentage and its target, percent × 255 / 100 rounded to nearest: 50 gives
    // 127.5 and so 128, 1 gives 2.55 and so 3, and anything above 100 is clamped to 255.
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("target");
    QTest::newRow("half, rounded up") << 50 << 128;
    QTest::newRow("20") << 20 << 51;
    QTest::newRow("full") << 100 << 255;
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("above full") << 150 << 255;
}

void TestDisplayBrightness::maximumFromPercent()
{
    QFETCH(int, percent);
    QFETCH(int, target);
    BrightnessBench bench;
    // Setting the maximum changes the target but leaves the fade level at 100.
    bench.thread->SetMaxBrightness(static_cast<unsigned short>(percent));
    QCOMPARE(int(bench.thread->target()), target);
    QCOMPARE(int(bench.thread->level()), 100);
    QSignalSpy returned(bench.thread.get(), &DisplayBrightnessThread::returnBrightness);
    // The signal arrives before the call returns, carrying target × 100 / 255 in integer
    // arithmetic: 128 reports 50, and 3 reports 1.
    bench.thread->GetMaxBrightnessAsAPercentage();
    QCOMPARE(returned.first().first().toInt(), target * 100 / 255);
}

void TestDisplayBrightness::loopWritesEachNewTarget()
{
    BrightnessBench bench;
    QSignalSpy black(bench.thread.get(), &DisplayBrightnessThread::FadeToBlackDone);
    bench.thread->SetMaxBrightness(50);
    // A new maximum wakes the loop from its pause.
    QVERIFY(!bench.thread->isPaused());

    // The framebuffer is powered first, as nothing was lit before.
    QVERIFY(bench.thread->LoopPass());
    QCOMPARE(bench.brightness(), QByteArray("128\n"));
    QCOMPARE(bench.power(), QByteArray("0\n"));
    QCOMPARE(bench.clocks.sleeps(), (QList<unsigned int>{200, 15}));
    QCOMPARE(DisplayBrightnessThread::lastWrittenBrightness(), uint16_t(128));

    // Nothing new: nothing written.
    QVERIFY(bench.thread->LoopPass());
    QCOMPARE(bench.brightness(), QByteArray("128\n"));

    // A maximum of 0 writes 0, powers the framebuffer off with 4, and emits FadeToBlackDone once.
    bench.thread->SetMaxBrightness(0);
    QVERIFY(bench.thread->LoopPass());
    QCOMPARE(bench.brightness(), QByteArray("128\n0\n"));
    QCOMPARE(bench.power(), QByteArray("0\n4\n"));
    QCOMPARE(black.count(), 1);
}

void TestDisplayBrightness::fadeOutAndIn()
{
    BrightnessBench bench;
    QSignalSpy done(bench.thread.get(), &DisplayBrightnessThread::ReactivateScreenDone);
    bench.thread->SetMaxBrightness(100);

    // FadeToBlack takes one step of 10 at once, from 100 to 90, and then 10 per 10 ms down to 0,
    // where it stays; the target becomes 0.
    bench.thread->FadeToBlack();
    QCOMPARE(int(bench.thread->level()), 90);
    QCOMPARE(bench.fadeSteps(10), (QList<int>{80, 70, 60, 50, 40, 30, 20, 10, 0, 0}));
    QCOMPARE(int(bench.thread->target()), 0);

    LogCapture log;
    // ReactivateScreen is logged at error level and steps at once from 0 to 10.
    // ReactivateScreenDone is emitted only when the level reaches 100, and the target returns to
    // 255, the stored maximum for 100 percent.
    bench.thread->ReactivateScreen();
    QCOMPARE(log.count(QStringLiteral("ReactivateScreen requested")), 1);
    QVERIFY(log.linesContaining(QStringLiteral("ReactivateScreen requested")).first().contains(
        QStringLiteral("ERROR")));
    QCOMPARE(int(bench.thread->level()), 10);
    QCOMPARE(bench.fadeSteps(8), (QList<int>{20, 30, 40, 50, 60, 70, 80, 90}));
    QCOMPARE(done.count(), 0);
    QCOMPARE(bench.fadeSteps(2), (QList<int>{100, 100}));
    QCOMPARE(done.count(), 1);
    QCOMPARE(int(bench.thread->target()), 255);
}

void TestDisplayBrightness::fadeToBlackStopsAFadeIn()
{
    BrightnessBench bench;
    QSignalSpy done(bench.thread.get(), &DisplayBrightnessThread::ReactivateScreenDone);
    bench.thread->SetMaxBrightness(100);
    bench.thread->FadeToBlack();
    bench.fadeSteps(10);
    bench.thread->ReactivateScreen();
    // The fade-in reaches 30; FadeToBlack then steps at once to 20 and fades down from there, and
    // the fade-in's done signal never comes.
    QCOMPARE(bench.fadeSteps(2), (QList<int>{20, 30}));

    bench.thread->FadeToBlack();
    QCOMPARE(int(bench.thread->level()), 20);
    QCOMPARE(bench.fadeSteps(3), (QList<int>{10, 0, 0}));
    QCOMPARE(done.count(), 0);
    QCOMPARE(int(bench.thread->target()), 0);
}

void TestDisplayBrightness::sameMaximumTwiceChangesNothing()
{
    BrightnessBench bench;
    bench.thread->SetMaxBrightness(50);
    bench.clocks.advance(1500);
    bench.thread->SetMaxBrightness(50);
    // Not restarted: the power-save timer ends 2000 ms after the first.
    bench.clocks.advance(499);
    QVERIFY(!bench.thread->isPaused());
    // The pause starts exactly 2000 ms after the first call: at 1999 ms the loop is awake, and at
    // 2000 ms it is paused. A different maximum wakes it again.
    bench.clocks.advance(1);
    QVERIFY(bench.thread->isPaused());

    bench.thread->SetMaxBrightness(60);
    QVERIFY(!bench.thread->isPaused());
}

void TestDisplayBrightness::backLightOnWithAStoredMaximumTooLow()
{
    BrightnessBench bench;
    // 1 percent maps to a maximum of 3. turnBackLightOn warns that it is too low, uses 255 in its
    // place, and powers the framebuffer on with 0.
    bench.thread->SetMaxBrightness(1);
    QCOMPARE(bench.thread->maximum(), uint16_t(3));
    LogCapture log;
    bench.thread->turnBackLightOn();
    const QString line = QStringLiteral("MaxBrightnessPercentage was set to 1 in DB - using 100% instead");
    QCOMPARE(log.count(line), 1);
    QVERIFY(log.linesContaining(line).first().contains(QStringLiteral("WARNING")));
    QCOMPARE(bench.thread->maximum(), uint16_t(255));
    QCOMPARE(bench.power(), QByteArray("0\n"));

    // A sound maximum is kept as it is.
    bench.thread->SetMaxBrightness(40);
    log.clear();
    bench.thread->turnBackLightOn();
    QVERIFY(log.text().isEmpty());
    // 40 percent gives 102, which turnBackLightOn keeps without logging anything.
    QCOMPARE(bench.thread->maximum(), uint16_t(102));
}

void TestDisplayBrightness::backLightOff()
{
    BrightnessBench bench;
    bench.thread->SetMaxBrightness(50);
    // Turning off writes 0 to brightness and 4 to power at once, with no loop pass.
    bench.thread->TurnBackLightOff();
    QCOMPARE(bench.brightness(), QByteArray("0\n"));
    QCOMPARE(bench.power(), QByteArray("4\n"));
    // The level and the maximum stay for the way back.
    QCOMPARE(int(bench.thread->target()), 128);
}

void TestDisplayBrightness::stopRequestEndsAParkedLoop()
{
    // The monitor gets a counting functor so the keep-alive count can be read back.
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor);
    BrightnessBench bench(&monitor);
    bench.thread->SetMaxBrightness(50);
    bench.thread->start();
    // The running loop writes 128 on its own thread, hence the polling.
    QTRY_COMPARE(bench.brightness(), QByteArray("128\n"));
    QCOMPARE(monitor.threadCount(), 1);

    // Two seconds without a change park the loop.
    bench.clocks.advance(2000);
    QVERIFY(bench.thread->isPaused());
    // isActive drops only when the loop has actually parked, which can lag behind isPaused.
    QTRY_VERIFY(!bench.thread->isActive());

    bench.thread->RequestToStopThread();
    // At once, not at the parked loop's next wake-up.
    QVERIFY(bench.thread->wait(1000));
    // Stopping writes nothing more, and the loop unregisters from the monitor.
    QCOMPARE(bench.brightness(), QByteArray("128\n"));
    QCOMPARE(monitor.threadCount(), 0);
}

void TestDisplayBrightness::parkedLoopKeepsPonging()
{
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor);
    BrightnessBench bench(&monitor);
    bench.thread->start();
    // Parked from the start: the first pass pongs, and the next wake-up does
    // once more than 2000 ms have passed.
    QTRY_COMPARE(functor.keepAlives.load(), 1);
    // Advancing 2001 ms of fake time lets the parked loop's next wake-up pong again; the real-time
    // wait allows up to 5 s for that.
    bench.clocks.advance(2001);
    QTRY_COMPARE_WITH_TIMEOUT(functor.keepAlives.load(), 2, 5000);
    unsigned int warned = 0;
    unsigned int failed = 0;
    // No thread is counted as warned or failed. Brightness is never written, since no maximum was
    // set.
    monitor.countStates(warned, failed);
    QCOMPARE(warned + failed, 0u);
    QCOMPARE(bench.brightness(), QByteArray());
}

void TestDisplayBrightness::requestsAfterTheStopAreIgnored()
{
    BrightnessBench bench;
    bench.thread->SetMaxBrightness(100);
    bench.thread->RequestToStopThread();
    LogCapture log;
    // After the stop request, this change is logged as ignored and the target stays 255;
    // FadeToBlack leaves the level at 100, and LoopPass returns false, where passes before the
    // stop returned true.
    bench.thread->SetMaxBrightness(20);
    QCOMPARE(log.count(QStringLiteral("Ignoring request due to shut down of thread requested")), 1);
    QCOMPARE(int(bench.thread->target()), 255);
    bench.thread->FadeToBlack();
    QCOMPARE(int(bench.thread->level()), 100);
    QVERIFY(!bench.thread->LoopPass());
}

void TestDisplayBrightness::pulsing()
{
    BrightnessBench bench;
    bench.thread->SetMaxBrightness(40);
    // With a maximum of 102, a pulse writes 76, then 255, then 76 over 3000 ms of fake time.
    bench.thread->pulseBrightnessOn();
    bench.clocks.advance(3000);
    QCOMPARE(bench.brightness(), QByteArray("76\n255\n76\n"));
    bench.thread->pulseBrightnessOn();
    bench.thread->pulseBrightnessOff();
    // The second pulseBrightnessOn writes nothing, and pulseBrightnessOff restores the maximum,
    // 102; a later pulseBrightnessOff writes nothing.
    QCOMPARE(bench.brightness(), QByteArray("76\n255\n76\n102\n"));
    bench.clocks.advance(3000);
    bench.thread->pulseBrightnessOff();
    QCOMPARE(bench.brightness(), QByteArray("76\n255\n76\n102\n"));
}

TAVRINO_TEST_GUILESS_MAIN(TestDisplayBrightness)
#include "tst_displaybrightness.moc"
