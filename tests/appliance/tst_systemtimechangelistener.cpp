/*
 * Checks the system-time change path and its HMI events. A WorkerThread signals time changes or
 * listening errors. A SystemTimeChangeListener turns a reported change into a
 * SystemTimeChangeEvent posted to HMIEventAggregator, and logs listening errors.
 * BlockInterruptionsEvent is also checked for its debug text, its clone and the state a late
 * subscriber receives. init resets the aggregator and registers an EventRecorder, so each test
 * counts only its own events; cleanup unregisters the recorder.
 */
#include "appliance/blockinterruptionsevent.h"
#include "appliance/systemtimechangeevent.h"
#include "appliance/systemtimechangelistener.h"
#include "appliance/workerthread.h"
#include "eventrecorder.h"
#include "foundation/hmieventaggregator.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

class TestSystemTimeChangeListener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workerEndsWithoutReporting();
    void listenerPostsNothingByItself();
    void reportedChangeBecomesAnEvent();
    void listeningErrorIsLogged();
    void blockInterruptionsText_data();
    void blockInterruptionsText();
    void lateSubscriberLearnsTheBlockingState();

private:
    EventRecorder m_hub;
};

void TestSystemTimeChangeListener::init()
{
    HMIEventAggregator::resetForTesting();
    m_hub.clear();
    HMIEventAggregator::addListener(&m_hub);
}

void TestSystemTimeChangeListener::cleanup()
{
    HMIEventAggregator::removeListener(&m_hub);
}

void TestSystemTimeChangeListener::workerEndsWithoutReporting()
{
    // With nothing to report, the thread ends by itself, emitting neither signal.
    WorkerThread worker;
    QSignalSpy changes(&worker, &WorkerThread::systemTimeChanged);
    QSignalSpy errors(&worker, &WorkerThread::systemTimeListeningError);
    QSignalSpy finished(&worker, &QThread::finished);
    worker.start();
    // It may end before the spy starts waiting.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    // Joins the thread before the worker object is destroyed at the end of the scope.
    QVERIFY(worker.wait(5000));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(errors.count(), 0);
}

void TestSystemTimeChangeListener::listenerPostsNothingByItself()
{
    SystemTimeChangeListener listener;
    // The worker has nothing to report; whatever it would post arrives
    // through the event loop.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(m_hub.count(SystemTimeChangeEvent::eventType()), 0);
}

void TestSystemTimeChangeListener::reportedChangeBecomesAnEvent()
{
    SystemTimeChangeListener listener;
    // Expects and suppresses the debug line printed for the posted event; QTest fails the test if
    // that line is never logged.
    QTest::ignoreMessage(QtDebugMsg, "HMIEvent, type=SystemTimeChangeEvent");
    listener.onSystemTimeChanged();
    QCoreApplication::processEvents();
    // processEvents above lets the posted event reach the recorder before it is counted.
    QCOMPARE(m_hub.count(SystemTimeChangeEvent::eventType()), 1);
}

void TestSystemTimeChangeListener::listeningErrorIsLogged()
{
    SystemTimeChangeListener listener;
    LogCapture log;
    // Calls the slot directly instead of waiting for a real listening error.
    listener.onSystemTimeListeningError();
    const QStringList lines = log.linesContaining(QStringLiteral("Error listening for system time changes"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).contains(QStringLiteral("ERROR")));
}

void TestSystemTimeChangeListener::blockInterruptionsText_data()
{
    QTest::addColumn<bool>("block");
    QTest::addColumn<QString>("text");
    QTest::newRow("blocked") << true << "HMIEvent, type=BlockInterruptionsEvent, block_interruptions=1";
    QTest::newRow("allowed") << false << "HMIEvent, type=BlockInterruptionsEvent, block_interruptions=0";
}

void TestSystemTimeChangeListener::blockInterruptionsText()
{
    QFETCH(bool, block);
    QFETCH(QString, text);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(text));
    HMIEventAggregator::postEvent(new BlockInterruptionsEvent(block), 0);
    QCoreApplication::processEvents();
    // Returns the newest recorded event of that type, already cast, or null if none arrived.
    const auto *received = m_hub.last<BlockInterruptionsEvent>(BlockInterruptionsEvent::eventType());
    QVERIFY(received);
    QCOMPARE(received->getBlockInterruptions(), block);
    // The clone is owned separately, so it must carry the same flag on its own.
    std::unique_ptr<HMIEvent> copy(received->clone());
    QCOMPARE(static_cast<BlockInterruptionsEvent *>(copy.get())->getBlockInterruptions(), block);
}

void TestSystemTimeChangeListener::lateSubscriberLearnsTheBlockingState()
{
    // Two events are posted in turn; a subscriber that joins later gets only the current state,
    // the false of the second event.
    HMIEventAggregator::postEvent(new BlockInterruptionsEvent(true), 0);
    HMIEventAggregator::postEvent(new BlockInterruptionsEvent(false), 0);
    EventRecorder late;
    HMIEventAggregator::subscribe(&late, BlockInterruptionsEvent::eventType());
    const auto *state = late.last<BlockInterruptionsEvent>(BlockInterruptionsEvent::eventType());
    QVERIFY(state);
    QVERIFY(!state->getBlockInterruptions());
    // Removed before late goes out of scope, so the aggregator keeps no pointer to it.
    HMIEventAggregator::removeListener(&late);
}

TAVRINO_TEST_MAIN(TestSystemTimeChangeListener)
#include "tst_systemtimechangelistener.moc"
