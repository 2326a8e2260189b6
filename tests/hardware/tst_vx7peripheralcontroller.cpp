/*
 * Checks VX7PeripheralController's display standby and waking, its handling of attention events,
 * its stored maximum brightness, and the error LED signals. It runs on fake timers, with the
 * settings in a temporary folder. Events go through the HMIEventAggregator hub and are delivered
 * at once by deliver. The display state is read from the last DisplayBrightnessEvent the hub kept.
 * init clears the hub and sets the fade timeout back to 60 s before every test.
 */
#include "app/errorpriorityreader.h"
#include "appliance/errorpriorityevent.h"
#include "faketimers.h"
#include "foundation/databasemanager.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/userattentionevent.h"
#include "hardware/vx7peripheralcontroller.h"
#include "system/errorentry.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QtTest>

class TestVX7PeripheralController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void standbyInterval_data();
    void standbyInterval();
    void fadesOutAfterTheIntervalAndWakesOnAKey();
    void attentionRequests();
    void maximumBrightnessIsStored();
    void errorLedFollowsTheCurrentError_data();
    void errorLedFollowsTheCurrentError();
    void errorLedModes();

private:
    static int lastBrightnessState();
    static void deliver(QEvent *event);

    // JsonSettingsStore writes here for the whole run. QTemporaryDir removes the folder when the
    // test object is destroyed.
    QTemporaryDir m_settings;
};

void TestVX7PeripheralController::initTestCase()
{
    QVERIFY(m_settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
}

void TestVX7PeripheralController::init()
{
    HMIEventAggregator::resetForTesting();
    // "60" is read as seconds, so every test that does not set its own timeout fades after 60000
    // ms.
    DatabaseManager::instance().setValue(DbEntry::DisplayFadeTimeout, QStringLiteral("60"));
}

void TestVX7PeripheralController::cleanupTestCase()
{
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

int TestVX7PeripheralController::lastBrightnessState()
{
    auto *event = static_cast<DisplayBrightnessEvent *>(
        HMIEventAggregator::lastEvent(DisplayBrightnessEvent::eventType()));
    // -1 means that no brightness event has been posted yet.
    return event ? event->getBrightnessState() : -1;
}

void TestVX7PeripheralController::deliver(QEvent *event)
{
    // Posting and then flushing the hub's queue delivers the event before deliver returns.
    HMIEventAggregator::postEvent(event, 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

void TestVX7PeripheralController::standbyInterval_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<uint>("interval");
    QTest::newRow("a minute") << "60" << 60000u;
    QTest::newRow("one second") << "1" << 1000u;
    QTest::newRow("an hour") << "3600" << 3600000u;
    QTest::newRow("above an hour") << "3601" << 300000u;
    QTest::newRow("zero") << "0" << 300000u;
    QTest::newRow("empty") << "" << 300000u;
    QTest::newRow("no number") << "soon" << 300000u;
    QTest::newRow("negative") << "-5" << 300000u;
    // Times 1000 this wraps round to 704 ms in 32 bits.
    QTest::newRow("huge") << "4294968" << 300000u;
}

void TestVX7PeripheralController::standbyInterval()
{
    QFETCH(QString, setting);
    QFETCH(uint, interval);
    // The static parser and a controller built from the stored setting must agree.
    QCOMPARE(uint(VX7PeripheralController::standbyIntervalOf(setting)), interval);
    DatabaseManager::instance().setValue(DbEntry::DisplayFadeTimeout, setting);
    FakeTimers timers;
    VX7PeripheralController controller(timers.factory());
    QCOMPARE(uint(controller.standbyInterval()), interval);
}

void TestVX7PeripheralController::fadesOutAfterTheIntervalAndWakesOnAKey()
{
    FakeTimers timers;
    VX7PeripheralController controller(timers.factory());
    QSignalSpy fade(&controller, &VX7PeripheralController::FadeToBlack);
    QSignalSpy reactivate(&controller, &VX7PeripheralController::ReactivateScreen);
    // Posted at construction, before anyone listens; the hub keeps it.
    QCOMPARE(lastBrightnessState(), 2);
    QVERIFY(!controller.isAsleep());

    // Every key press while awake starts the interval anew.
    timers.advance(59999);
    // The press at 59999 ms restarts the count, so the fade comes 60000 ms after the press, not
    // after construction.
    deliver(new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    timers.advance(59999);
    QCOMPARE(fade.count(), 0);
    timers.advance(1);
    QCOMPARE(fade.count(), 1);
    QVERIFY(controller.isAsleep());
    QCOMPARE(lastBrightnessState(), 0);
    // No timer is left running while the display is asleep.
    QCOMPARE(timers.activeCount(), 0);

    // Key releases do not count.
    deliver(new QKeyEvent(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier));
    QCOMPARE(reactivate.count(), 0);
    // Any key press wakes the display, and the standby interval restarts at its full 60000 ms.
    deliver(new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCOMPARE(reactivate.count(), 1);
    QVERIFY(!controller.isAsleep());
    QCOMPARE(lastBrightnessState(), 2);
    QCOMPARE(timers.untilNext(), 60000);

    // The display thread's end of the fade-in gives the keys back.
    controller.WakeUpAndEnableKeyPresses();
    QCOMPARE(lastBrightnessState(), 3);
}

void TestVX7PeripheralController::attentionRequests()
{
    FakeTimers timers;
    VX7PeripheralController controller(timers.factory());
    QSignalSpy fade(&controller, &VX7PeripheralController::FadeToBlack);
    QSignalSpy reactivate(&controller, &VX7PeripheralController::ReactivateScreen);

    // An attention event that is false leaves the timer alone, so the fade still comes at 60000
    // ms.
    timers.advance(30000);
    deliver(new UserAttentionEvent(false));
    timers.advance(30000);
    QCOMPARE(fade.count(), 1);
    // While asleep, only an attention event that is true wakes the display.
    deliver(new UserAttentionEvent(false));
    QCOMPARE(reactivate.count(), 0);
    deliver(new UserAttentionEvent(true));
    QCOMPARE(reactivate.count(), 1);
    timers.advance(30000);
    // While awake, an attention event that is true restarts the interval, so 59999 ms later there
    // is still no second fade.
    deliver(new UserAttentionEvent(true));
    timers.advance(59999);
    QCOMPARE(fade.count(), 1);
}

void TestVX7PeripheralController::maximumBrightnessIsStored()
{
    FakeTimers timers;
    VX7PeripheralController controller(timers.factory());
    QSignalSpy maximum(&controller, &VX7PeripheralController::SetMaxBrightness);
    // A single call stores the percentage as text and emits SetMaxBrightness with it.
    controller.setMaxBrightnessPercentage(90);
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage), QStringLiteral("90"));
    QCOMPARE(maximum.count(), 1);
    QCOMPARE(maximum.first().first().toUInt(), 90u);
    QCOMPARE(VX7PeripheralController::getMaxBrightnessPercentage(), 90);

    DatabaseManager::instance().setValue(DbEntry::MaxBrightnessPercentage, QStringLiteral("bright"));
    // A stored value that is not a number reads back as 0.
    QCOMPARE(VX7PeripheralController::getMaxBrightnessPercentage(), 0);
}

// Successive error-priority events over the one entry the error handler
// overwrites in place, each with the LED signal it must give ("" none).
void TestVX7PeripheralController::errorLedFollowsTheCurrentError_data()
{
    // In the shown rows, priority 0 gives locking, 3 gives blocking and 6 gives warning, while 1,
    // 2, 5 and 8 give no error. Code 255 gives no error whatever its priority.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<int>>("priorities");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::newRow("locking, then a lower error keeps it, warning, blocking, gone")
        << QList<int>{5, 5, 9, 9, 255} << QList<int>{0, 4, 6, 3, 3}
        << QStringList{"locking", "", "warning", "blocking", "no error"};
    QTest::newRow("priority 8 and above is no error")
        << QList<int>{1, 1, 1} << QList<int>{3, 8, 7} << QStringList{"blocking", "no error", ""};
    QTest::newRow("priorities 1, 2 and 5 show no error")
        << QList<int>{1, 1, 1} << QList<int>{1, 2, 5} << QStringList{"no error", "no error", "no error"};
}

void TestVX7PeripheralController::errorLedFollowsTheCurrentError()
{
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, priorities);
    QFETCH(QStringList, signalsSeen);
    FakeTimers timers;
    VX7PeripheralController controller(timers.factory());
    // The reader turns each event's entry into an LED mode; errorLedModes shows that without a
    // reader the events change nothing.
    controller.setErrorPriorityReader(readErrorPriority);
    QStringList seen;
    // Each signal appends to the entry of the current event, so "" means no signal, and two
    // signals for one event would run together.
    connect(&controller, &VX7PeripheralController::SetLedLockingMode, [&] { seen.last() += "locking"; });
    connect(&controller, &VX7PeripheralController::SetLedBlockingMode, [&] { seen.last() += "blocking"; });
    connect(&controller, &VX7PeripheralController::SetLedWarningMode, [&] { seen.last() += "warning"; });
    connect(&controller, &VX7PeripheralController::SetLedNoErrorMode, [&] { seen.last() += "no error"; });

    ErrorEntry current;
    for (int i = 0; i < codes.size(); ++i) {
        // The same entry is changed in place and sent again, as the error handler does.
        current.setErrorCode(codes.at(i));
        current.setErrorPriority(priorities.at(i));
        seen << QString();
        deliver(new ErrorPriorityEvent(&current));
    }
    QCOMPARE(seen, signalsSeen);

    // An event without an entry is no error; other events leave the LED.
    seen << QString();
    deliver(new ErrorPriorityEvent(nullptr));
    seen << QString();
    deliver(new UserAttentionEvent(true));
    QCOMPARE(seen.mid(codes.size()), (QStringList{"no error", ""}));
}

void TestVX7PeripheralController::errorLedModes()
{
    FakeTimers timers;
    VX7PeripheralController controller(timers.factory());
    QSignalSpy locking(&controller, &VX7PeripheralController::SetLedLockingMode);
    QSignalSpy blocking(&controller, &VX7PeripheralController::SetLedBlockingMode);
    QSignalSpy warning(&controller, &VX7PeripheralController::SetLedWarningMode);
    QSignalSpy noError(&controller, &VX7PeripheralController::SetLedNoErrorMode);
    // Of these seven values, five signal a mode and two signal none.
    for (int mode : {-1, 0, 1, 2, 3, 4, 5})
        controller.setErrorLedMode(mode);
    // Two of the values give no error, and each of the other three modes is signalled once.
    QCOMPARE(noError.count(), 2);
    QCOMPARE(warning.count(), 1);
    QCOMPARE(blocking.count(), 1);
    QCOMPARE(locking.count(), 1);

    // Without a reader an error-priority event is nothing to the LED.
    ErrorEntry current;
    current.setErrorCode(3);
    current.setErrorPriority(0);
    deliver(new ErrorPriorityEvent(&current));
    QCOMPARE(locking.count(), 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestVX7PeripheralController)
#include "tst_vx7peripheralcontroller.moc"
