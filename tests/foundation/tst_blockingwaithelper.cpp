/*
 * Tests how BlockingWaitHelper::waitMs runs an event loop for a given time. Events of held types,
 * posted through HMIEventAggregator, are kept back during the wait and delivered only after it
 * returns; other events and plain Qt events pass as usual. init holds
 * SystemConfigurationChangeEvent and registers an EventRecorder as a listener. cleanup releases
 * every type the tests hold, detaches and clears the listener and resets the aggregator, so each
 * test starts from the same state. duringTheWait queues work so that it runs inside the wait's own
 * loop rather than before it.
 */
#include "eventrecorder.h"
#include "foundation/blockingwaithelper.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/domainobject.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "foundation/userattentionevent.h"
#include "logcapture.h"
#include "testmain.h"

#include <QApplication>
#include <qpa/qwindowsysteminterface.h>
#include <QtTest>
#include <QWindow>

namespace {

// Stores the key code of each key press it receives, in arrival order, so a test can tell whether
// input reached the window during the wait or only after it.
class KeyWindow : public QWindow
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Runs the function on the event loop of the wait that is about to start.
template <typename F> void duringTheWait(F function)
{
    // A zero-delay timer fires on the next pass of whichever event loop runs first, which here is
    // the one inside waitMs, so the function runs during the wait.
    QTimer::singleShot(0, std::move(function));
}

} // namespace

class TestBlockingWaitHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void heldEventComesAfterTheWait();
    void heldEventsKeepTheirOrder();
    void otherEventsPassDuringTheWait();
    void holdingIsOneEntryPerType();
    void heldNonHmiEventIsLost();
    void zeroTimeoutProcessesNothing();
    void keyPressWaitsForTheEnd();

private:
    // Records every event the aggregator hands to listeners; the tests read the count per type,
    // the events in arrival order and the last event of a type.
    EventRecorder m_listener;
};

void TestBlockingWaitHelper::init()
{
    // Held in every test; a test that holds more types adds them itself.
    BlockingWaitHelper::holdEventType(SystemConfigurationChangeEvent::eventType());
    HMIEventAggregator::addListener(&m_listener);
}

void TestBlockingWaitHelper::cleanup()
{
    HMIEventAggregator::removeListener(&m_listener);
    m_listener.clear();
    m_listener.setOnEvent(nullptr);
    // DisplayBrightnessEvent is released here as well because a failing QCOMPARE returns from
    // holdingIsOneEntryPerType before its own release runs.
    BlockingWaitHelper::releaseEventType(SystemConfigurationChangeEvent::eventType());
    BlockingWaitHelper::releaseEventType(DisplayBrightnessEvent::eventType());
    HMIEventAggregator::resetForTesting();
}

void TestBlockingWaitHelper::heldEventComesAfterTheWait()
{
    const int type = SystemConfigurationChangeEvent::eventType();
    DomainObject node;
    // Posted before the wait starts, so the event is already queued when the held type's filter
    // runs inside waitMs.
    HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(&node, ConfigurationChangeType::Updated), 0);

    bool storedDuringWait = false;
    duringTheWait([&] {
        // Inside the wait the aggregator already reports the held event as the last of its type,
        // although no listener has received it yet.
        auto *stored = dynamic_cast<SystemConfigurationChangeEvent *>(HMIEventAggregator::lastEvent(type));
        storedDuringWait =
            stored && stored->getDomainObject() == &node && stored->getChangeType() == ConfigurationChangeType::Updated;
    });
    QElapsedTimer elapsed;
    elapsed.start();
    BlockingWaitHelper::waitMs(50);
    // waitMs does not return before its timeout has passed.
    QVERIFY(elapsed.elapsed() >= 50);
    QVERIFY(storedDuringWait);
    // When waitMs returns the held event still has not reached the listener; it arrives in a later
    // pass, which QTRY_COMPARE waits for.
    QCOMPARE(m_listener.count(type), 0);

    QTRY_COMPARE(m_listener.count(type), 1);
    const auto *delivered = m_listener.last<SystemConfigurationChangeEvent>(type);
    QCOMPARE(delivered->getDomainObject(), &node);
    QCOMPARE(delivered->getChangeType(), ConfigurationChangeType::Updated);
    auto *stored = dynamic_cast<SystemConfigurationChangeEvent *>(HMIEventAggregator::lastEvent(type));
    QVERIFY(stored);
    QCOMPARE(stored->getDomainObject(), &node);
    QCOMPARE(stored->getChangeType(), ConfigurationChangeType::Updated);

    // Delivered once: nothing more is pending.
    QCoreApplication::processEvents();
    QCOMPARE(m_listener.count(type), 1);
}

void TestBlockingWaitHelper::heldEventsKeepTheirOrder()
{
    const int type = SystemConfigurationChangeEvent::eventType();
    // Both events are posted inside the wait, so both are held.
    duringTheWait([] {
        HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(nullptr, ConfigurationChangeType::Added), 0);
        HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(nullptr, ConfigurationChangeType::Deactivated),
                                      0);
    });
    BlockingWaitHelper::waitMs(50);
    QCOMPARE(m_listener.count(type), 0);

    // Held events come out in the order they were posted, Added then Deactivated, and lastEvent
    // gives the later one.
    QTRY_COMPARE(m_listener.count(type), 2);
    const auto &events = m_listener.events();
    QCOMPARE(static_cast<SystemConfigurationChangeEvent *>(events[0].get())->getChangeType(),
             ConfigurationChangeType::Added);
    QCOMPARE(static_cast<SystemConfigurationChangeEvent *>(events[1].get())->getChangeType(),
             ConfigurationChangeType::Deactivated);
    QCOMPARE(static_cast<SystemConfigurationChangeEvent *>(HMIEventAggregator::lastEvent(type))->getChangeType(),
             ConfigurationChangeType::Deactivated);
}

void TestBlockingWaitHelper::otherEventsPassDuringTheWait()
{
    // UserAttentionEvent is not held, so it reaches the listener before waitMs returns.
    duringTheWait([] { HMIEventAggregator::postEvent(new UserAttentionEvent(false), 0); });
    BlockingWaitHelper::waitMs(50);
    QCOMPARE(m_listener.count(UserAttentionEvent::eventType()), 1);
}

void TestBlockingWaitHelper::holdingIsOneEntryPerType()
{
    const int type = DisplayBrightnessEvent::eventType();
    // Holding the same type twice leaves one entry, so the single releaseEventType below is enough
    // to free it.
    BlockingWaitHelper::holdEventType(type);
    BlockingWaitHelper::holdEventType(type);
    duringTheWait([] { HMIEventAggregator::postEvent(new DisplayBrightnessEvent(0), 0); });
    BlockingWaitHelper::waitMs(50);
    QCOMPARE(m_listener.count(type), 0);
    QTRY_COMPARE(m_listener.count(type), 1);

    BlockingWaitHelper::releaseEventType(type);
    duringTheWait([] { HMIEventAggregator::postEvent(new DisplayBrightnessEvent(2), 0); });
    BlockingWaitHelper::waitMs(50);
    // After the one release the type is no longer held, so the second event arrives inside the
    // wait and the count reaches 2 without a retry.
    QCOMPARE(m_listener.count(type), 2);
}

void TestBlockingWaitHelper::heldNonHmiEventIsLost()
{
    // A type newly registered with Qt has no HMIEvent class behind it, so the filter cannot queue
    // and resend it.
    const int type = QEvent::registerEventType();
    BlockingWaitHelper::holdEventType(type);
    LogCapture log;
    duringTheWait([type] { HMIEventAggregator::postEvent(new QEvent(QEvent::Type(type)), 0); });
    BlockingWaitHelper::waitMs(50);
    // Runs a pass in which a held event would be resent; this one was dropped and the warning was
    // logged instead.
    QCoreApplication::processEvents();
    BlockingWaitHelper::releaseEventType(type);

    QCOMPARE(m_listener.count(type), 0);
    const QStringList lines = log.linesContaining("Encountered invalid event type");
    QCOMPARE(lines.size(), 1);
    const QString line = stripAnsi(lines.first());
    QVERIFY2(line.contains("WARNING") && line.contains(":eventFilter()"), qPrintable(line));
    QVERIFY2(line.endsWith("[Encountered invalid event type. Event will not be queued and resent! Only HMIEvent "
                           "descendants are compatible with queueing]"),
             qPrintable(line));
}

void TestBlockingWaitHelper::zeroTimeoutProcessesNothing()
{
    HMIEventAggregator::postEvent(new UserAttentionEvent(true), 0);
    HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent, 0);
    // Zero and negative timeouts return without processing anything, so both events posted before
    // them stay queued and the listener sees none yet.
    BlockingWaitHelper::waitMs(0);
    BlockingWaitHelper::waitMs(-5);
    QVERIFY(m_listener.types().isEmpty());

    // Nothing was held: both arrive through the queue as usual.
    QTRY_COMPARE(m_listener.types().size(), 2);
    // Both arrive in the order they were posted.
    QCOMPARE(m_listener.types(),
             QList<int>({UserAttentionEvent::eventType(), SystemConfigurationChangeEvent::eventType()}));
}

void TestBlockingWaitHelper::keyPressWaitsForTheEnd()
{
    KeyWindow window;
    window.resize(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    duringTheWait([&window] {
        // AsynchronousDelivery queues the key press in the window system interface instead of
        // delivering it at once.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            &window, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        HMIEventAggregator::postEvent(new UserAttentionEvent(true), 0);
    });
    BlockingWaitHelper::waitMs(50);
    QCOMPARE(m_listener.count(UserAttentionEvent::eventType()), 1);
    // The key press is user input, which the wait leaves queued while it lets the posted event
    // through; it reaches the window only after waitMs returns.
    QVERIFY(window.keys.isEmpty());

    QTRY_COMPARE(window.keys, QList<int>({Qt::Key_Down}));
}

static int TestBlockingWaitHelperMain(int argc, char **argv)
{
    // Qt's glib dispatcher never delivers a key press that a pass excluding
    // user input left queued (it stays queued through later passes); the
    // plain Unix dispatcher delivers it at the next pass.
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    TestBlockingWaitHelper test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
TAVRINO_TEST_ENTRY(TestBlockingWaitHelperMain)
#include "tst_blockingwaithelper.moc"
