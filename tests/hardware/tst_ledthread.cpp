/*
 * Checks the Leds GPIO driver and LedThread against a fake device tree and fake clocks. init gives
 * every test its own fake pins 100 and 101 and its own clocks, and cleanup destroys them again.
 * The driver tests read back what Leds writes to the sysfs export, direction and value files, and
 * which log lines it emits when it fails. The thread tests set a mode, step the fake clock, and
 * read the last level written to each pin. Warning mode toggles the first LED every 500 ms;
 * locking mode emits redLedStateChange every 500 ms and the red pin follows each phase 150 ms
 * later.
 */
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "hardware/ledthread.h"
#include "hardware/leds.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Pins the fake tree exposes; Leds writes the first one's number, 100, to the export file.
const int firstPin = 100;
const int redPin = 101;

} // namespace

// Each slot gets fresh fake devices and clocks; only the slots that need a thread build one,
// through makeThreadWithLeds.
class TestLedThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ledDriverWritesItsPin();
    void ledDriverFailures_data();
    void ledDriverFailures();
    void invalidPins_data();
    void invalidPins();
    void withoutHardwareEachLedWarnsOnce();
    void steadyModes_data();
    void steadyModes();
    void warningBlinksTheFirstLed();
    void lockingPhaseLeadsTheRedLed();
    void lockingToNoErrorBeforeTheRedLedFollows();
    void sameModeTwiceKeepsThePattern();
    void blinkStepsOnlyInBlinkingModes();

private:
    // "1" or "0": the level last written to the pin, "" when none.
    QByteArray level(int pin) const;
    // A thread whose two LEDs are set up on the fake pins.
    void makeThreadWithLeds();

    // Kept as pointers so that cleanup can destroy them in a chosen order.
    std::unique_ptr<FakeDeviceRoot> m_devices;
    std::unique_ptr<FakeDeviceClocks> m_clocks;
    std::unique_ptr<LedThread> m_thread;
};

void TestLedThread::init()
{
    m_devices = std::make_unique<FakeDeviceRoot>();
    m_devices->addGpioPin(firstPin);
    m_devices->addGpioPin(redPin);
    m_clocks = std::make_unique<FakeDeviceClocks>();
}

void TestLedThread::cleanup()
{
    // The thread goes first because it was built on the fake clocks and its LEDs use files of the
    // fake tree.
    m_thread.reset();
    m_clocks.reset();
    m_devices.reset();
}

QByteArray TestLedThread::level(int pin) const
{
    // The fake value file keeps every write, one per line. Splitting "0\n1\n" gives "0", "1" and a
    // trailing "", so the scan runs from the back to the last non-empty line, "1". A file with no
    // writes gives an empty array.
    const QList<QByteArray> lines = m_devices->read(FakeDeviceRoot::gpioDirectory(pin) + "/value").split('\n');
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!it->isEmpty())
            return *it;
    }
    return QByteArray();
}

void TestLedThread::makeThreadWithLeds()
{
    // A QCOMPARE that fails here returns only from this helper, so the calling test goes on
    // without a usable thread.
    m_thread = std::make_unique<LedThread>(nullptr, m_clocks->clocks());
    QCOMPARE(m_thread->firstLed().Configure(firstPin), 0);
    QCOMPARE(m_thread->firstLed().Intialise(), 0);
    QCOMPARE(m_thread->redLed().Configure(redPin), 0);
    QCOMPARE(m_thread->redLed().Intialise(), 0);
}

// The log is captured only after Configure, so only Intialise and the switching must stay silent.
void TestLedThread::ledDriverWritesItsPin()
{
    Leds led;
    QCOMPARE(led.Configure(firstPin), 0);
    LogCapture log;
    QCOMPARE(led.Intialise(), 0);
    QVERIFY(led.IsConfigured());
    // Intialise exports the pin, makes it an output and writes 0.
    QCOMPARE(m_devices->read("/sys/class/gpio/export"), QByteArray("100\n"));
    QCOMPARE(m_devices->gpioDirection(firstPin), QByteArray("out\n"));
    // Switched off once set up; the value file stays open for every switch.
    QCOMPARE(m_devices->read(FakeDeviceRoot::gpioDirectory(firstPin) + "/value"), QByteArray("0\n"));
    led.TurnOn();
    led.TurnOff();
    led.TurnOn();
    // The first "0" comes from Intialise, and the other three lines come from the three switches,
    // in order.
    QCOMPARE(m_devices->read(FakeDeviceRoot::gpioDirectory(firstPin) + "/value"), QByteArray("0\n1\n0\n1\n"));
    QVERIFY(log.text().isEmpty());
}

void TestLedThread::ledDriverFailures_data()
{
    // Each row makes one of the pin's sysfs files unusable and expects the error that names it.
    QTest::addColumn<QString>("unusable");
    QTest::addColumn<QString>("error");
    // The direction and value rows spell out firstPin's directory as the driver names it in its
    // errors.
    QTest::newRow("export") << "/sys/class/gpio/export" << "Could not open export device '/sys/class/gpio/export'";
    QTest::newRow("direction") << "/sys/class/gpio/pioD4/direction"
                               << "Could not open direction device '/sys/class/gpio/pioD4/direction'";
    QTest::newRow("value") << "/sys/class/gpio/pioD4/value"
                           << "Could not open value device '/sys/class/gpio/pioD4/value'";
}

void TestLedThread::ledDriverFailures()
{
    QFETCH(QString, unusable);
    m_devices->makeUnreadable(unusable);
    Leds led;
    QCOMPARE(led.Configure(firstPin), 0);
    LogCapture log;
    // Any one unopenable file makes Intialise fail and log at ERROR level.
    QCOMPARE(led.Intialise(), -1);
    QFETCH(QString, error);
    QVERIFY(log.linesContaining(error).value(0).contains("ERROR"));
    // Still unusable: switching only warns.
    QVERIFY(!led.IsConfigured());
    // A failed LED still accepts switch calls; each one logs a warning instead of writing.
    led.TurnOn();
    QVERIFY(log.linesContaining("Cannot turn on - Led not configured").value(0).contains("WARNING"));
}

void TestLedThread::invalidPins_data()
{
    QTest::addColumn<int>("pin");
    // The test expects Configure to reject both pins, one above the usable range and one negative.
    QTest::newRow("160") << 160;
    QTest::newRow("negative") << -1;
}

void TestLedThread::invalidPins()
{
    QFETCH(int, pin);
    Leds led;
    LogCapture log;
    QCOMPARE(led.Configure(pin), -1);
    QVERIFY(log.linesContaining(QStringLiteral("Invalid led identifier (%1)").arg(pin)).value(0).contains("ERROR"));
    // Nothing is exported for it.
    QCOMPARE(led.Intialise(), -1);
    // An empty read means no pin number was ever written to the export file.
    QCOMPARE(m_devices->read("/sys/class/gpio/export"), QByteArray());
}

// A thread built without Configure and Intialise runs its modes without writing to any pin.
void TestLedThread::withoutHardwareEachLedWarnsOnce()
{
    LogCapture log;
    LedThread thread(nullptr, m_clocks->clocks());
    QCOMPARE(thread.mode(), int(LedThread::NoErrorMode));
    // Construction logs exactly three lines: the hardware warning and one failed switch for each
    // LED.
    QCOMPARE(log.linesContaining("Tavrino:").size(), 3);
    QVERIFY(log.linesContaining("Real Hardware for the LED is not enabled").value(0).contains("WARNING"));
    // The first switch of each LED is told: one on, the other off.
    QCOMPARE(log.count("[Cannot turn on - Led not configured]"), 1);
    QCOMPARE(log.count("[Cannot turn off - Led not configured]"), 1);

    // The modes still run, and blinking adds no line.
    QSignalSpy phases(&thread, &LedThread::redLedStateChange);
    thread.SetLockingMode();
    // By 650 ms the locking phase due at 500 ms has fired, with no pins involved.
    m_clocks->advance(650);
    QCOMPARE(phases.count(), 1);
    thread.SetWarningMode();
    // Six steps of 500 ms cover six blink intervals. The count stays at the two lines from
    // construction, so repeated failed switches add no lines.
    for (int step = 0; step < 6; ++step)
        m_clocks->advance(500);
    QCOMPARE(log.count("Led not configured"), 2);

    // No hardware: the thread neither registers nor loops.
    thread.start();
    // start must return within the wait because the thread has no hardware to loop on.
    QVERIFY(thread.wait(5000));
    QVERIFY(!thread.isInitialised());
}

void TestLedThread::steadyModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("red");
    QTest::newRow("no error") << "SetNoErrorMode" << QByteArray("1") << QByteArray("0");
    QTest::newRow("blocking") << "SetBlockingMode" << QByteArray("0") << QByteArray("1");
}

void TestLedThread::steadyModes()
{
    QFETCH(QString, mode);
    makeThreadWithLeds();
    // From a blinking mode, whose timer the steady one stops.
    m_thread->SetWarningMode();
    // invokeMethod returns false for a name that is not a slot or invokable, and that fails the
    // test here.
    QVERIFY(QMetaObject::invokeMethod(m_thread.get(), mode.toLatin1().constData()));
    QTEST(level(firstPin), "first");
    QTEST(level(redPin), "red");
    // After 5000 ms of clock the levels are unchanged, so no blink timer from warning mode is left
    // running.
    m_clocks->advance(5000);
    QTEST(level(firstPin), "first");
    QTEST(level(redPin), "red");
}

void TestLedThread::warningBlinksTheFirstLed()
{
    makeThreadWithLeds();
    QSignalSpy phases(m_thread.get(), &LedThread::redLedStateChange);
    m_thread->SetWarningMode();
    // Entering warning mode switches both LEDs off before the first toggle.
    QCOMPARE(level(firstPin), QByteArray("0"));
    QCOMPARE(level(redPin), QByteArray("0"));
    QByteArray seen;
    for (int i = 0; i < 4; ++i) {
        // Each toggle lands exactly on a multiple of 500 ms: the level is unchanged at 499 ms and
        // different 1 ms later.
        m_clocks->advance(499);
        const QByteArray before = level(firstPin);
        m_clocks->advance(1);
        QVERIFY(level(firstPin) != before);
        seen += level(firstPin);
    }
    // Starting from off, four toggles give on, off, on, off.
    QCOMPARE(seen, QByteArray("1010"));
    QCOMPARE(level(redPin), QByteArray("0"));
    // Warning mode never touches the red LED and emits no phase.
    QCOMPARE(phases.count(), 0);
}

void TestLedThread::lockingPhaseLeadsTheRedLed()
{
    makeThreadWithLeds();
    QSignalSpy phases(m_thread.get(), &LedThread::redLedStateChange);
    m_thread->SetLockingMode();
    QCOMPARE(level(firstPin), QByteArray("0"));

    // The first phase, true, fires exactly 500 ms after the mode is set.
    m_clocks->advance(499);
    QCOMPARE(phases.count(), 0);
    m_clocks->advance(1);
    QCOMPARE(phases.count(), 1);
    QCOMPARE(phases.last().first().toBool(), true);
    QCOMPARE(level(redPin), QByteArray("0"));
    // The red pin follows the phase 150 ms later: it is still off at 649 ms and on at 650 ms.
    m_clocks->advance(149);
    QCOMPARE(level(redPin), QByteArray("0"));
    m_clocks->advance(1);
    QCOMPARE(level(redPin), QByteArray("1"));

    // 650 + 350 = 1000 ms gives the second phase, false. The red pin stays on until 1150 ms.
    m_clocks->advance(350);
    QCOMPARE(phases.count(), 2);
    QCOMPARE(phases.last().first().toBool(), false);
    QCOMPARE(level(redPin), QByteArray("1"));
    m_clocks->advance(150);
    QCOMPARE(level(redPin), QByteArray("0"));

    // 1150 + 350 = 1500 ms gives the third phase, true again. The first LED stays off all through
    // locking.
    m_clocks->advance(350);
    QCOMPARE(phases.count(), 3);
    QCOMPARE(phases.last().first().toBool(), true);
    QCOMPARE(level(firstPin), QByteArray("0"));
}

void TestLedThread::lockingToNoErrorBeforeTheRedLedFollows()
{
    makeThreadWithLeds();
    m_thread->SetLockingMode();
    // At 600 ms the phase from 500 ms has fired, but the red switch it schedules is still due at
    // 650 ms.
    m_clocks->advance(500 + 100);
    // Leaving locking must cancel that pending switch, so 2000 ms later the red LED is still off.
    m_thread->SetNoErrorMode();
    m_clocks->advance(2000);
    QCOMPARE(level(redPin), QByteArray("0"));
    QCOMPARE(level(firstPin), QByteArray("1"));

    // Nor does a pending switch change the LED of the next mode: the red LED
    // stays off for a warning and on for a blocking error.
    m_thread->SetLockingMode();
    // Timings count from each mode call. This again leaves a pending red-on at 650 ms, which the
    // warning mode set at 600 ms must drop.
    m_clocks->advance(500 + 100);
    m_thread->SetWarningMode();
    m_clocks->advance(100);
    QCOMPARE(level(redPin), QByteArray("0"));
    m_thread->SetLockingMode();
    // At 1100 ms the false phase from 1000 ms has scheduled a red-off for 1150 ms. Blocking mode
    // switches red on, and the pending off must not undo it.
    m_clocks->advance(1000 + 100);
    m_thread->SetBlockingMode();
    QCOMPARE(level(redPin), QByteArray("1"));
    m_clocks->advance(2000);
    QCOMPARE(level(redPin), QByteArray("1"));
}

void TestLedThread::sameModeTwiceKeepsThePattern()
{
    makeThreadWithLeds();
    QSignalSpy phases(m_thread.get(), &LedThread::redLedStateChange);
    m_thread->SetLockingMode();
    // Setting locking again at 300 ms does not restart the 500 ms timer; if it did, the first
    // phase would come at 800 ms, not 500 ms.
    m_clocks->advance(300);
    m_thread->SetLockingMode();
    m_clocks->advance(200);
    QCOMPARE(phases.count(), 1);
    // The same holds mid-cycle: the repeat at 800 ms leaves the second phase at 1000 ms.
    m_clocks->advance(300);
    m_thread->SetLockingMode();
    m_clocks->advance(200);
    QCOMPARE(phases.count(), 2);
}

void TestLedThread::blinkStepsOnlyInBlinkingModes()
{
    makeThreadWithLeds();
    QSignalSpy phases(m_thread.get(), &LedThread::redLedStateChange);
    m_thread->SetWarningMode();
    // BlinkTimeout is called directly here, without the clock. In warning mode it toggles the
    // first LED from off to on.
    m_thread->BlinkTimeout();
    QCOMPARE(level(firstPin), QByteArray("1"));
    m_thread->SetNoErrorMode();
    // In no-error mode the same call leaves the first LED on and emits no phase.
    m_thread->BlinkTimeout();
    QCOMPARE(level(firstPin), QByteArray("1"));
    QCOMPARE(phases.count(), 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestLedThread)
#include "tst_ledthread.moc"
