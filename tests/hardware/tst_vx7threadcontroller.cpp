/*
 * Checks VX7ThreadController, which owns the button, clicker, LED, display-brightness and
 * encoder-reset threads. It covers the signals relayed to the application, watchdog polling,
 * startup order and logging, the brightness stored at start, the peripheral controller's signals
 * reaching the threads, and stopping and destruction. In the fake tree only the display-brightness
 * device can be opened, so the other threads end at once and the monitor watches one thread. init
 * clears the last written brightness and stores 50 % before every test.
 */
#include "countingfailurefunctor.h"
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "foundation/databasemanager.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "hardware/buttonthread.h"
#include "hardware/clickerthread.h"
#include "hardware/displaybrightnessthread.h"
#include "hardware/ledthread.h"
#include "hardware/magencoderresetthread.h"
#include "hardware/vx7peripheralcontroller.h"
#include "hardware/vx7threadcontroller.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

int lastBrightnessState()
{
    // -1 when no brightness event has been posted yet.
    auto *event = static_cast<DisplayBrightnessEvent *>(
        HMIEventAggregator::lastEvent(DisplayBrightnessEvent::eventType()));
    return event ? event->getBrightnessState() : -1;
}

} // namespace

class TestVX7ThreadController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void slotsRelayToTheApplication();
    void buttonListsCrossThreads();
    void pollsTheWatchdogEveryFiveSeconds();
    void startsTheButtonAndDisplayThreads();
    void startsEveryThreadInOrder();
    void startStoresTheBrightnessItApplies_data();
    void startStoresTheBrightnessItApplies();
    void peripheralsDriveTheDisplayThread();
    void peripheralsDriveTheLeds();
    void clickSetting_data();
    void clickSetting();
    void dialClicksReachTheClickOutput();
    void lostEncoderIsPowerCycled();
    void stopDeletesInOrder();
    void stopWaitsOnlyForRunningThreads();
    void threadsThatEndedByThemselvesAreNotWaitedFor();
    void destroyedWithRunningThreads();

private:
    QTemporaryDir m_settings;
};

void TestVX7ThreadController::initTestCase()
{
    // The controller stores the brightness it applies.
    QVERIFY(m_settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
}

void TestVX7ThreadController::init()
{
    DisplayBrightnessThread::resetLastWrittenBrightnessForTesting();
    DatabaseManager::instance().setValue(DbEntry::MaxBrightnessPercentage, QStringLiteral("50"));
}

void TestVX7ThreadController::cleanupTestCase()
{
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestVX7ThreadController::slotsRelayToTheApplication()
{
    // Each relay slot re-emits the matching handle signal with the same arguments.
    VX7ThreadController controller(nullptr);
    QSignalSpy pressed(&controller, qOverload<int, int, unsigned int>(&VX7ThreadController::handleButtonPressed));
    QSignalSpy together(&controller, qOverload<QVector<int>>(&VX7ThreadController::handleButtonPressed));
    QSignalSpy veryLong(&controller, &VX7ThreadController::handleButtonVeryLongPressed);
    QSignalSpy encoderLost(&controller, &VX7ThreadController::handleMagEncoderChrashed);

    controller.buttonPressed(2, 3, 30u);
    controller.buttonPressed(QVector<int>{5, 4});
    controller.buttonVeryLongPressed(3);
    controller.MagEncoderChrashed();

    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first(), (QVariantList{2, 3, 30u}));
    QCOMPARE(together.count(), 1);
    QCOMPARE(together.first().first().value<QVector<int>>(), (QVector<int>{5, 4}));
    QCOMPARE(veryLong.count(), 1);
    QCOMPARE(veryLong.first().first().toInt(), 3);
    QCOMPARE(encoderLost.count(), 1);
}

// Input threads emit from their own thread; the list arrives queued.
void TestVX7ThreadController::buttonListsCrossThreads()
{
    VX7ThreadController controller(nullptr);
    QVector<int> received;
    connect(&controller, qOverload<QVector<int>>(&VX7ThreadController::handleButtonPressed), this,
            [&received](QVector<int> buttons) { received = buttons; });
    // The controller lives in the test's thread, so a signal emitted from this new thread is
    // queued. QTRY_COMPARE turns the event loop until it arrives.
    QThread *input = QThread::create([&controller] { controller.buttonPressed(QVector<int>{5, 3}); });
    input->start();
    QVERIFY(input->wait(5000));
    delete input;
    QTRY_COMPARE(received, (QVector<int>{5, 3}));
}

void TestVX7ThreadController::pollsTheWatchdogEveryFiveSeconds()
{
    FakeDeviceClocks clocks;
    CountingFailureFunctor functor;
    VX7ThreadController controller(&functor, clocks.clocks());
    // The watchdog is polled at every multiple of 5000 ms. By 15000 ms there have been three
    // keep-alives.
    clocks.advance(4999);
    QCOMPARE(functor.keepAlives.load(), 0);
    clocks.advance(1);
    QCOMPARE(functor.keepAlives.load(), 1);
    clocks.advance(10000);
    QCOMPARE(functor.keepAlives.load(), 3);
    // A pong timeout from the simulator calls KeepAlive at once, outside the 5 s rhythm.
    controller.SimulatorWatchdogPongTimeout();
    QCOMPARE(functor.keepAlives.load(), 4);
}

void TestVX7ThreadController::startsTheButtonAndDisplayThreads()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    LogCapture log;
    controller.startThreads();

    // The unit's buttons are not set up: that thread ends at once.
    QVERIFY(controller.buttonThread());
    // The wait returns because the button thread has already ended.
    QVERIFY(controller.buttonThread()->wait(5000));
    QVERIFY(controller.displayBrightnessThread()->isInitialised());
    // Only the display thread registers with the watchdog monitor; it may do so after startThreads
    // returns, so the count is polled.
    QTRY_COMPARE(controller.monitor()->threadCount(), 1);
    QVERIFY(log.linesContaining(QStringLiteral("Real Hardware for the Buttons is not enabled")).first().contains(
        QStringLiteral("WARNING")));
    QVERIFY(log.linesContaining(QStringLiteral("Could not open file '/sys/null'")).first().contains(
        QStringLiteral("ERROR")));

    // The stored maximum brightness is applied once, and stays stored.
    QCOMPARE(int(controller.displayBrightnessThread()->target()), 128);
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage), QStringLiteral("50"));
    QTRY_COMPARE(DisplayBrightnessThread::lastWrittenBrightness(), uint16_t(128));

    // Button presses of the thread reach the application.
    QSignalSpy pressed(&controller, qOverload<int, int, unsigned int>(&VX7ThreadController::handleButtonPressed));
    // Emitted from the test's thread, the signal is counted without turning the event loop.
    emit controller.buttonThread()->buttonPressed(3, 1, 0u);
    QCOMPARE(pressed.count(), 1);

    controller.stopThreads();
}

void TestVX7ThreadController::startsEveryThreadInOrder()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    LogCapture log;
    controller.startThreads();
    QVERIFY(controller.buttonThread());
    QVERIFY(controller.clickerThread());
    QVERIFY(controller.ledThread());
    QVERIFY(controller.displayBrightnessThread());
    QVERIFY(controller.magEncoderResetThread());

    // Each says what it lacks as it is made, in the order they start; the
    // encoder-reset thread says nothing.
    QStringList lines;
    // Each line is cut to its last bracketed part, so the logger's prefix drops out.
    for (const QString &line : log.linesContaining(QStringLiteral("Tavrino:")))
        lines << line.mid(line.lastIndexOf(QLatin1Char('[')));
    QCOMPARE(lines, (QStringList{"[Real Hardware for the Buttons is not enabled]",
                                 "[Real Hardware for the Clicker is not enabled]",
                                 "[Real Hardware for the LED is not enabled]",
                                 "[Cannot turn on - Led not configured]",
                                 "[Cannot turn off - Led not configured]",
                                 "[Could not open file '/sys/null']"}));

    // Only the display thread has its device; the others end at once, and
    // only it is watched.
    QVERIFY(controller.clickerThread()->wait(5000));
    QVERIFY(controller.ledThread()->wait(5000));
    QVERIFY(controller.magEncoderResetThread()->wait(5000));
    QTRY_COMPARE(controller.monitor()->threadCount(), 1);
    controller.stopThreads();
}

void TestVX7ThreadController::startStoresTheBrightnessItApplies_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("applied");
    QTest::addColumn<int>("target");
    // A stored value that is empty, not a number, or outside what the settings page offers is
    // replaced by 100 in storage, with target 255; 70 is kept and gives 179.
    QTest::newRow("first start: nothing stored") << "" << 100 << 255;
    QTest::newRow("not a number") << "bright" << 100 << 255;
    QTest::newRow("dark") << "0" << 100 << 255;
    QTest::newRow("below what the settings offer") << "10" << 100 << 255;
    QTest::newRow("above full") << "250" << 100 << 255;
    QTest::newRow("offered") << "70" << 70 << 179;
}

// What the backlight runs at is what is stored, so that the brightness page
// highlights it.
void TestVX7ThreadController::startStoresTheBrightnessItApplies()
{
    QFETCH(QString, stored);
    QFETCH(int, applied);
    QFETCH(int, target);
    DatabaseManager::instance().setValue(DbEntry::MaxBrightnessPercentage, stored);
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    LogCapture log;
    controller.startThreads();
    QCOMPARE(int(controller.displayBrightnessThread()->target()), target);
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage), QString::number(applied));
    // Switching the backlight on uses the stored brightness again and does not change the target.
    controller.turnBackLightOn();
    QCOMPARE(int(controller.displayBrightnessThread()->target()), target);
    // The fallback to 100 logs nothing.
    QCOMPARE(log.count(QStringLiteral("using 100% instead")), 0);
    controller.stopThreads();
}

void TestVX7ThreadController::peripheralsDriveTheDisplayThread()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    DisplayBrightnessThread *display = controller.displayBrightnessThread();
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();

    // The singleton peripheral controller reaches this controller's display thread: 20 % gives
    // target 51.
    peripherals.setMaxBrightnessPercentage(20);
    QCOMPARE(int(display->target()), 51);

    peripherals.StandbyTimeout();
    QCOMPARE(lastBrightnessState(), 0);
    // The fade starts at once, from level 90.
    QCOMPARE(int(display->level()), 90);
    // The fade steps wait while the loop powers the framebuffer: step until
    // black, then wake the unit with a key.
    QTRY_VERIFY((clocks.advance(10), display->level() == 0));
    HMIEventAggregator::postEvent(new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QCOMPARE(lastBrightnessState(), 2);
    // The fade-in ends in state 3, at level 100.
    QTRY_VERIFY((clocks.advance(10), lastBrightnessState() == 3));
    QCOMPARE(int(display->level()), 100);

    controller.stopThreads();
    // Nothing is connected to a deleted thread any more.
    peripherals.setMaxBrightnessPercentage(50);
    peripherals.StandbyTimeout();
    controller.turnBackLightOn();
    controller.turnBackLightOff();
}

void TestVX7ThreadController::peripheralsDriveTheLeds()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    LedThread *leds = controller.ledThread();
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();
    QCOMPARE(leds->mode(), int(LedThread::NoErrorMode));

    // Each mode signal of the peripheral controller sets the LED thread's mode before the emit
    // returns.
    emit peripherals.SetLedWarningMode();
    QCOMPARE(leds->mode(), int(LedThread::WarningMode));
    emit peripherals.SetLedBlockingMode();
    QCOMPARE(leds->mode(), int(LedThread::BlockingMode));
    emit peripherals.SetLedNoErrorMode();
    QCOMPARE(leds->mode(), int(LedThread::NoErrorMode));

    // The locking phase reaches the error popups through the peripheral
    // controller.
    QSignalSpy phases(&peripherals, &VX7PeripheralController::redLedStateChange);
    emit peripherals.SetLedLockingMode();
    QCOMPARE(leds->mode(), int(LedThread::LockingMode));
    // In 1000 ms of locking the phases come at 500 ms (true) and 1000 ms (false). The controller
    // passes them on from the LED thread.
    clocks.advance(1000);
    QCOMPARE(phases.count(), 2);
    QCOMPARE(phases.at(0).first().toBool(), true);
    QCOMPARE(phases.at(1).first().toBool(), false);

    controller.stopThreads();
    // After stopThreads no phase reaches the peripheral controller any more.
    emit peripherals.SetLedNoErrorMode();
    clocks.advance(1000);
    QCOMPARE(phases.count(), 2);
}

void TestVX7ThreadController::clickSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("enabled");
    // Only the exact text "true" enables the clicker; "True" and "1" do not.
    QTest::newRow("true") << "true" << true;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestVX7ThreadController::clickSetting()
{
    QFETCH(QString, setting);
    QFETCH(bool, enabled);
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    DatabaseManager::instance().setValue(DbEntry::ClickerIsOn, setting);
    controller.startThreads();
    ClickerThread *clicker = controller.clickerThread();
    QCOMPARE(clicker->isClickerEnabled(), enabled);

    // A change announced by the peripheral controller reaches the same
    // thread.
    DatabaseManager::instance().setValue(DbEntry::ClickerIsOn, enabled ? QStringLiteral("false") : QStringLiteral("true"));
    emit VX7PeripheralController::instance().clickerSettingChanged();
    // The change is applied to the existing thread and does not replace it.
    QCOMPARE(controller.clickerThread(), clicker);
    QCOMPARE(clicker->isClickerEnabled(), !enabled);

    controller.stopThreads();
    // Without a thread the slot does nothing.
    controller.clickerSettingChanged();
    emit VX7PeripheralController::instance().clickerSettingChanged();
}

void TestVX7ThreadController::dialClicksReachTheClickOutput()
{
    FakeDeviceRoot devices;
    // A fake pin 68, which the clicker writes to here.
    devices.addGpioPin(68);
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    DatabaseManager::instance().setValue(DbEntry::ClickerIsOn, QStringLiteral("true"));
    controller.startThreads();
    ClickerThread *clicker = controller.clickerThread();
    // The clicker's run has already ended without hardware, so calling its steps by hand does not
    // race with it.
    QVERIFY(clicker->wait(5000));
    // Set up as the unit's would be; the pass the loop would run, by hand.
    QCOMPARE(clicker->InitialiseOutput(), 0);
    emit controller.dialClick();
    clicker->ClickPass();
    // One click writes 1 and then 0 to the value file of pin 68's directory.
    QCOMPARE(devices.read(QStringLiteral("/sys/class/gpio/pioC4/value")), QByteArray("1\n0\n"));
    controller.stopThreads();
}

void TestVX7ThreadController::lostEncoderIsPowerCycled()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    QSignalSpy application(&controller, &VX7ThreadController::handleMagEncoderChrashed);
    QVERIFY(!controller.magEncoderResetThread()->isResetRequested());
    // A lost encoder is passed to the application and also requests a power cycle from the
    // encoder-reset thread.
    controller.MagEncoderChrashed();
    QCOMPARE(application.count(), 1);
    QVERIFY(controller.magEncoderResetThread()->isResetRequested());
    controller.stopThreads();
}

void TestVX7ThreadController::stopDeletesInOrder()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    QStringList deleted;
    auto record = [&deleted](QThread *thread, const QString &name) {
        // The thread itself is the context of the connection, so each name is recorded while that
        // thread is being destroyed.
        connect(thread, &QObject::destroyed, thread, [&deleted, name] { deleted << name; });
    };
    record(controller.buttonThread(), QStringLiteral("button"));
    record(controller.clickerThread(), QStringLiteral("clicker"));
    record(controller.ledThread(), QStringLiteral("LED"));
    record(controller.displayBrightnessThread(), QStringLiteral("display"));
    record(controller.magEncoderResetThread(), QStringLiteral("encoder reset"));
    controller.stopThreads();
    // Threads are deleted in a different order from the one they start in: the display thread goes
    // second.
    QCOMPARE(deleted, (QStringList{"button", "display", "clicker", "LED", "encoder reset"}));
    // Each accessor returns null once its thread is deleted.
    QVERIFY(!controller.clickerThread());
    QVERIFY(!controller.ledThread());
    QVERIFY(!controller.magEncoderResetThread());
    // Nothing is connected to a deleted thread any more.
    emit controller.dialClick();
    controller.MagEncoderChrashed();
}

void TestVX7ThreadController::stopWaitsOnlyForRunningThreads()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    // Stop with the display thread registered and the button thread already ended.
    QTRY_COMPARE(controller.monitor()->threadCount(), 1);
    QVERIFY(controller.buttonThread()->wait(5000));
    // Only the sleeps taken from here on, during stopThreads, are checked below.
    clocks.clearSleeps();

    controller.stopThreads();
    QVERIFY(!controller.buttonThread());
    QVERIFY(!controller.displayBrightnessThread());
    // The display thread is unregistered from the monitor when it stops.
    QCOMPARE(controller.monitor()->threadCount(), 0);
    const QList<unsigned int> sleeps = clocks.ownSleeps();
    // Every wait while stopping is taken in steps of 500 ms.
    QVERIFY(std::all_of(sleeps.begin(), sleeps.end(), [](unsigned int msec) { return msec == 500; }));
}

void TestVX7ThreadController::threadsThatEndedByThemselvesAreNotWaitedFor()
{
    FakeDeviceRoot devices;
    // Without /dev no thread finds its device, so all five end by themselves.
    devices.remove(QStringLiteral("/dev"));
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    for (QThread *thread : std::initializer_list<QThread *>{
             controller.buttonThread(), controller.clickerThread(), controller.ledThread(),
             controller.displayBrightnessThread(), controller.magEncoderResetThread()})
        QVERIFY(thread->wait(5000));
    QCOMPARE(controller.monitor()->threadCount(), 0);
    clocks.clearSleeps();

    controller.stopThreads();
    // Threads that have already ended cause no sleep at all while stopping.
    QVERIFY(clocks.ownSleeps().isEmpty());
}

void TestVX7ThreadController::destroyedWithRunningThreads()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    auto controller = std::make_unique<VX7ThreadController>(nullptr, clocks.clocks());
    controller->startThreads();
    QTRY_COMPARE(controller->monitor()->threadCount(), 1);
    // The controller is destroyed with the display thread still running and watched, without
    // calling stopThreads first.
    controller.reset();
}

TAVRINO_TEST_GUILESS_MAIN(TestVX7ThreadController)
#include "tst_vx7threadcontroller.moc"
