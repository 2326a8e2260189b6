/*
 * Checks QtTimer, the real ITimer. An empty factory passed to orDefault is replaced by one that
 * makes QtTimers, while a given factory is used as is. The tests cover a single-shot run, a
 * repeating timer stopped from its own callback, and that destroying a started timer cancels it.
 */
#include "foundation/qttimer.h"
#include "testmain.h"

#include <QtTest>

class TestQtTimer : public QObject
{
    Q_OBJECT

private slots:
    void factoryDefaultsToRealTimers();
    void singleShotFiresOnce();
    void repeatsUntilStoppedFromItsCallback();
    void destroyedTimerNeverFires();
};

void TestQtTimer::factoryDefaultsToRealTimers()
{
    // An empty factory falls back to one that makes QtTimer instances.
    QVERIFY(dynamic_cast<QtTimer *>(QtTimer::orDefault({})().get()));
    int made = 0;
    const TimerFactory own = [&made]() -> std::unique_ptr<ITimer> {
        ++made;
        return QtTimer::create();
    };
    // A supplied factory is the one returned, and it runs once per call.
    QtTimer::orDefault(own)();
    QCOMPARE(made, 1);
}

void TestQtTimer::singleShotFiresOnce()
{
    QtTimer timer;
    int fired = 0;
    timer.setCallback([&fired] { ++fired; });
    timer.setSingleShot(true);
    timer.setInterval(0);
    QVERIFY(!timer.isActive());
    timer.start();
    QVERIFY(timer.isActive());
    // QTRY_COMPARE keeps the event loop running until the callback has run.
    QTRY_COMPARE(fired, 1);
    QVERIFY(!timer.isActive());
    // The extra 20 ms wait shows a single-shot timer never fires again.
    QTest::qWait(20);
    QCOMPARE(fired, 1);
}

void TestQtTimer::repeatsUntilStoppedFromItsCallback()
{
    QtTimer timer;
    int fired = 0;
    // Stopping inside the callback on the third firing ends the repetition.
    timer.setCallback([&] {
        if (++fired == 3)
            timer.stop();
    });
    timer.setInterval(1);
    QVERIFY(!timer.isSingleShot());
    QCOMPARE(timer.interval(), 1);
    timer.start();
    QTRY_COMPARE(fired, 3);
    QVERIFY(!timer.isActive());
}

void TestQtTimer::destroyedTimerNeverFires()
{
    int fired = 0;
    {
        QtTimer timer;
        timer.setCallback([&fired] { ++fired; });
        timer.setInterval(0);
        timer.start();
    }
    // The timer was started but destroyed before the event loop ran, so its callback never runs.
    QTest::qWait(20);
    QCOMPARE(fired, 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestQtTimer)
#include "tst_qttimer.moc"
