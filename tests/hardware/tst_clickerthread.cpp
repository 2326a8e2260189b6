/*
 * Checks the two GPIO pulse outputs and the clicker thread against a fake sysfs tree and fake
 * clocks. Each output test adds a pin to a FakeDeviceRoot, initialises an output and reads the
 * files back: the export file, the direction and the value file, where each pulse leaves a
 * "1\n0\n" pair. The thread tests run ClickerThread's loop on its own thread, watched by a
 * WatchDogMonitor whose thread count shows whether the loop registered. They then check that dial
 * clicks reach the value file only when the output was initialised and clicks are enabled.
 */
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "hardware/clickergpio.h"
#include "hardware/clickerthread.h"
#include "hardware/magencoderresetgpio.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

class TestClickerThread : public QObject
{
    Q_OBJECT

private slots:
    void outputsSetUpTheirPins_data();
    void outputsSetUpTheirPins();
    void outputFilesMissing_data();
    void outputFilesMissing();
    void pulses();
    void withoutHardwareNothingClicks();
    void clicksOnlyWhileEnabled();
};

// Each row picks the output type and the pin number it is expected to export.
void TestClickerThread::outputsSetUpTheirPins_data()
{
    QTest::addColumn<bool>("clicker");
    QTest::addColumn<int>("pin");
    QTest::newRow("click output") << true << 68;
    QTest::newRow("encoder power") << false << 127;
}

void TestClickerThread::outputsSetUpTheirPins()
{
    QFETCH(bool, clicker);
    QFETCH(int, pin);
    FakeDeviceRoot devices;
    devices.addGpioPin(pin);
    // Held through the common base so one test body covers both outputs; only IsInitialised and
    // Intialise are called through it.
    std::unique_ptr<GpioPulseOutput> output;
    if (clicker)
        output = std::make_unique<ClickerGpio>();
    else
        output = std::make_unique<MagEncoderResetGpio>();
    // Construction opens nothing; Intialise is a separate step that returns 0 on success.
    QVERIFY(!output->IsInitialised());
    // Capture starts after construction, so the empty-log check at the end covers only Intialise.
    LogCapture log;
    QCOMPARE(output->Intialise(), 0);
    QVERIFY(output->IsInitialised());
    // The export file gets the pin number and a newline, for example "68\n" for the click output.
    QCOMPARE(devices.read("/sys/class/gpio/export"), QByteArray::number(pin) + '\n');
    QCOMPARE(devices.gpioDirection(pin), QByteArray("out\n"));
    // The value file is kept open and not written until the first pulse.
    QCOMPARE(devices.read(FakeDeviceRoot::gpioDirectory(pin) + "/value"), QByteArray());
    QVERIFY(log.text().isEmpty());
}

// Each row names one of pin 68's sysfs files to make unreadable; whichever of the three fails,
// Intialise gives -1 and logs that path.
void TestClickerThread::outputFilesMissing_data()
{
    QTest::addColumn<QString>("unusable");
    QTest::newRow("export") << "/sys/class/gpio/export";
    QTest::newRow("direction") << "/sys/class/gpio/pioC4/direction";
    QTest::newRow("value") << "/sys/class/gpio/pioC4/value";
}

void TestClickerThread::outputFilesMissing()
{
    QFETCH(QString, unusable);
    FakeDeviceRoot devices;
    devices.addGpioPin(68);
    devices.makeUnreadable(unusable);
    ClickerGpio output;
    LogCapture log;
    QCOMPARE(output.Intialise(), -1);
    // Said on standard output, not as a log line.
    QCOMPARE(log.lines(), QStringList{QStringLiteral("ERROR: Could not open file '%1'").arg(unusable)});
    // A click after the failed initialisation is tolerated, and the output stays uninitialised.
    output.click();
    QVERIFY(!output.IsInitialised());
}

void TestClickerThread::pulses()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(127);
    MagEncoderResetGpio output;
    // A pulse before Intialise writes nothing, and so do counts of 0 and -1 afterwards, as the
    // empty value file shows.
    output.pulse(1, 0);
    QCOMPARE(output.Intialise(), 0);
    output.pulse(0, 0);
    output.pulse(-1, 0);
    QCOMPARE(devices.read("/sys/class/gpio/pioD31/value"), QByteArray());
    // Two pulses write a 1 then a 0 each, four lines in all.
    output.pulse(2, 10);
    QCOMPARE(devices.read("/sys/class/gpio/pioD31/value"), QByteArray("1\n0\n1\n0\n"));
}

void TestClickerThread::withoutHardwareNothingClicks()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    WatchDogMonitor monitor(nullptr);
    LogCapture log;
    // With no pin in the fake tree, construction logs exactly one Tavrino-tagged line, a warning
    // that the clicker hardware is not enabled.
    ClickerThread thread(&monitor, clocks.clocks());
    QCOMPARE(log.linesContaining("Tavrino:").size(), 1);
    QVERIFY(log.linesContaining("Real Hardware for the Clicker is not enabled").value(0).contains("WARNING"));
    thread.SetClickerEnable(true);
    // Even with clicks enabled, the run ends on its own and never registers with the monitor.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
    // Clicks after that run create no pin directory and write nothing to export.
    thread.dialClick();
    thread.ClickPass();
    QVERIFY(!devices.exists("/sys/class/gpio/pioC4"));
    QCOMPARE(devices.read("/sys/class/gpio/export"), QByteArray());
}

void TestClickerThread::clicksOnlyWhileEnabled()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(68);
    FakeDeviceClocks clocks;
    WatchDogMonitor monitor(nullptr);
    ClickerThread thread(&monitor, clocks.clocks());
    // With pin 68 present, InitialiseOutput succeeds, but clicks start disabled.
    QCOMPARE(thread.InitialiseOutput(), 0);
    QVERIFY(thread.isInitialised());
    QVERIFY(!thread.isClickerEnabled());

    // The loop clicks on its own thread.
    thread.start();
    // Polled until the loop has registered, so the clicks below reach a running loop.
    QTRY_COMPARE(monitor.threadCount(), 1);
    // This click comes before enabling and is dropped; only the two after SetClickerEnable(true)
    // appear, as two pulses, once the loop has caught up.
    thread.dialClick();
    thread.SetClickerEnable(true);
    thread.dialClick();
    thread.dialClick();
    QTRY_COMPARE(devices.read("/sys/class/gpio/pioC4/value"), QByteArray("1\n0\n1\n0\n"));
    thread.SetClickerEnable(false);
    // Neither this click nor the ClickPass after the stop adds to the value file.
    thread.dialClick();
    thread.RequestToStopThread();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
    thread.ClickPass();
    QCOMPARE(devices.read("/sys/class/gpio/pioC4/value"), QByteArray("1\n0\n1\n0\n"));
}

TAVRINO_TEST_GUILESS_MAIN(TestClickerThread)
#include "tst_clickerthread.moc"
