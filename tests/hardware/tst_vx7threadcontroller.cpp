#include "countingfailurefunctor.h"
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "foundation/databasemanager.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "hardware/buttonthread.h"
#include "hardware/displaybrightnessthread.h"
#include "hardware/vx7peripheralcontroller.h"
#include "hardware/vx7threadcontroller.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

int lastBrightnessState()
{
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
    void peripheralsDriveTheDisplayThread();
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
    clocks.advance(4999);
    QCOMPARE(functor.keepAlives.load(), 0);
    clocks.advance(1);
    QCOMPARE(functor.keepAlives.load(), 1);
    clocks.advance(10000);
    QCOMPARE(functor.keepAlives.load(), 3);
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
    QVERIFY(controller.buttonThread()->wait(5000));
    QVERIFY(controller.displayBrightnessThread()->isInitialised());
    QTRY_COMPARE(controller.monitor()->threadCount(), 1);
    QCOMPARE(log.linesContaining(QStringLiteral("Tavrino:")).size(), 2);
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
    emit controller.buttonThread()->buttonPressed(3, 1, 0u);
    QCOMPARE(pressed.count(), 1);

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

    peripherals.setMaxBrightnessPercentage(20);
    QCOMPARE(int(display->target()), 51);

    peripherals.StandbyTimeout();
    QCOMPARE(lastBrightnessState(), 0);
    QCOMPARE(int(display->level()), 90);
    // The fade steps wait while the loop powers the framebuffer: step until
    // black, then wake the unit with a key.
    QTRY_VERIFY((clocks.advance(10), display->level() == 0));
    HMIEventAggregator::postEvent(new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QCOMPARE(lastBrightnessState(), 2);
    QTRY_VERIFY((clocks.advance(10), lastBrightnessState() == 3));
    QCOMPARE(int(display->level()), 100);

    controller.stopThreads();
    // Nothing is connected to a deleted thread any more.
    peripherals.setMaxBrightnessPercentage(50);
    peripherals.StandbyTimeout();
    controller.turnBackLightOn();
    controller.turnBackLightOff();
}

void TestVX7ThreadController::stopWaitsOnlyForRunningThreads()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    QTRY_COMPARE(controller.monitor()->threadCount(), 1);
    QVERIFY(controller.buttonThread()->wait(5000));
    clocks.clearSleeps();

    controller.stopThreads();
    QVERIFY(!controller.buttonThread());
    QVERIFY(!controller.displayBrightnessThread());
    QCOMPARE(controller.monitor()->threadCount(), 0);
    const QList<unsigned int> sleeps = clocks.ownSleeps();
    QVERIFY(std::all_of(sleeps.begin(), sleeps.end(), [](unsigned int msec) { return msec == 500; }));
}

void TestVX7ThreadController::threadsThatEndedByThemselvesAreNotWaitedFor()
{
    FakeDeviceRoot devices;
    devices.remove(QStringLiteral("/dev"));
    FakeDeviceClocks clocks;
    VX7ThreadController controller(nullptr, clocks.clocks());
    controller.startThreads();
    QVERIFY(controller.buttonThread()->wait(5000));
    QVERIFY(controller.displayBrightnessThread()->wait(5000));
    QCOMPARE(controller.monitor()->threadCount(), 0);
    clocks.clearSleeps();

    controller.stopThreads();
    QVERIFY(clocks.ownSleeps().isEmpty());
}

void TestVX7ThreadController::destroyedWithRunningThreads()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    auto controller = std::make_unique<VX7ThreadController>(nullptr, clocks.clocks());
    controller->startThreads();
    QTRY_COMPARE(controller->monitor()->threadCount(), 1);
    controller.reset();
}

QTEST_GUILESS_MAIN(TestVX7ThreadController)
#include "tst_vx7threadcontroller.moc"
