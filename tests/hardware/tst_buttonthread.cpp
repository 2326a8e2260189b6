/*
 * Checks ButtonThread's press rules by running UpdateButtonPressData one pass at a time on
 * FakeDeviceClocks, with FakeButtons in its slots and QSignalSpy counting each signal. The rules
 * asserted: a release is reported as a short press once the 125 ms after it pass without a new
 * press, a quick second press makes a double press, a button held 1000 ms gives a long press and
 * 5000 ms from the press a very long one, and Menu with Select held together gives one combination
 * instead. Each user action also emits one DeviceInteraction. Without real hardware the thread
 * starts idle and ends by itself.
 */
#include "fakedeviceclocks.h"
#include "hardware/buttonsensorbase.h"
#include "hardware/buttonthread.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

namespace {

// The ids match ButtonName's table: 1 is "Up" through 5 "Menu".
enum Button { Up = 1, Down = 2, Select = 3, Back = 4, Menu = 5 };

// A button the test holds down and lets go; Listen reports each change once.
class FakeButton : public ButtonSensorBase
{
public:
    int Intialise() override { return 0; }
    // Reports each change of down once, by comparing it with what was last reported; a broken
    // button returns NoEvent on every call.
    int Listen() override
    {
        if (broken)
            return NoEvent;
        if (down == reportedDown)
            return NoChange;
        reportedDown = down;
        return down ? Down : Up;
    }
    // Both forms refuse; the bench hands buttons to the thread through SetButton, so they are
    // never configured.
    int Configure(int) override { return -1; }
    int Configure(int, int) override { return -1; }

    bool down = false;
    // The state Listen last reported, against which down is compared.
    bool reportedDown = false;
    bool broken = false;
};

// The press machine over five fake buttons, driven pass by pass on fake
// clocks.
class ButtonBench
{
public:
    // Members are built in declaration order: clocks and buttons exist before thread takes
    // clocks.clocks(), and the spies come after the thread they watch. The thread gets no watchdog
    // monitor.
    ButtonBench()
        : thread(nullptr, clocks.clocks())
        , presses(&thread, qOverload<int, int, unsigned int>(&ButtonThread::buttonPressed))
        , combinations(&thread, qOverload<QVector<int>>(&ButtonThread::buttonPressed))
        , veryLong(&thread, &ButtonThread::buttonVeryLongPressed)
        , interactions(&thread, &ButtonThread::DeviceInteraction)
    {
    }

    // The slot index also picks the FakeButton, so buttons[slot] is the one the test presses.
    void place(int slot, int buttonId) { thread.SetButton(slot, &buttons[slot], buttonId); }
    // One pass after the given milliseconds.
    void pass(int msec = 0)
    {
        // The clock moves before the pass so that the pass sees the new time.
        clocks.advance(msec);
        thread.UpdateButtonPressData();
    }
    // Passes every millisecond for the given time.
    void run(int msec)
    {
        for (int i = 0; i < msec; ++i)
            pass(1);
    }
    // DeviceInteraction is left out, so this counts only reported presses.
    int events() const { return presses.count() + combinations.count() + veryLong.count(); }

    FakeDeviceClocks clocks;
    FakeButton buttons[ButtonThread::SlotCount];
    ButtonThread thread;
    QSignalSpy presses;
    QSignalSpy combinations;
    QSignalSpy veryLong;
    QSignalSpy interactions;
};

} // namespace

class TestButtonThread : public QObject
{
    Q_OBJECT

private slots:
    void shortPressComesAfterTheDoubleWindow();
    void secondQuickPressMakesADoublePress();
    void slowSecondPressIsAShortPress();
    void heldSelectIsLongThenVeryLong();
    void releasedBeforeFiveSeconds();
    void heldTogether_data();
    void heldTogether();
    void clockSetBackHoldsTheTimers();
    void failingSensorGivesNothing();
    void withoutSensorsTheThreadStaysIdle();
    void buttonNames();
};

void TestButtonThread::shortPressComesAfterTheDoubleWindow()
{
    ButtonBench bench;
    bench.place(2, Select);
    bench.buttons[2].down = true;
    bench.pass();
    bench.buttons[2].down = false;
    // Pressed at 0 ms and released at 80 ms.
    bench.pass(80);

    // Not within 125 ms of the release.
    bench.run(125);
    QCOMPARE(bench.events(), 0);
    // The pass after it finds it over, the next one reports it.
    bench.run(2);
    QCOMPARE(bench.presses.count(), 1);
    // The arguments are the button id, the kind (1, short) and 0.
    QCOMPARE(bench.presses.first(), (QVariantList{int(Select), 1, 0u}));
    QCOMPARE(bench.interactions.count(), 1);
    bench.run(1000);
    // The further 1000 ms bring no second report.
    QCOMPARE(bench.events(), 1);
}

void TestButtonThread::secondQuickPressMakesADoublePress()
{
    ButtonBench bench;
    bench.place(0, Back);
    FakeButton &button = bench.buttons[0];
    button.down = true;
    bench.pass();
    button.down = false;
    bench.pass(60);
    button.down = true;
    bench.pass(120);
    button.down = false;
    // Presses at 0 and 180 ms, releases at 60 and 329 ms: the second press begins 120 ms after the
    // first release and lasts 149 ms.
    bench.pass(149);
    // A pass at the same time already has the double press (kind 2).
    bench.pass();
    QCOMPARE(bench.presses.count(), 1);
    QCOMPARE(bench.presses.first(), (QVariantList{int(Back), 2, 0u}));
    bench.run(2000);
    QCOMPARE(bench.events(), 1);
    // Both presses together count as one interaction.
    QCOMPARE(bench.interactions.count(), 1);
}

void TestButtonThread::slowSecondPressIsAShortPress()
{
    ButtonBench bench;
    bench.place(0, Menu);
    FakeButton &button = bench.buttons[0];
    button.down = true;
    bench.pass();
    button.down = false;
    bench.pass(50);
    button.down = true;
    bench.pass(100);
    // Held past 150 ms: the first press is reported short, the second lost.
    bench.run(152);
    QCOMPARE(bench.presses.count(), 1);
    QCOMPARE(bench.presses.first(), (QVariantList{int(Menu), 1, 0u}));
    button.down = false;
    // Releasing the second press later reports nothing more.
    bench.run(500);
    QCOMPARE(bench.events(), 1);
}

void TestButtonThread::heldSelectIsLongThenVeryLong()
{
    ButtonBench bench;
    bench.place(1, Select);
    bench.buttons[1].down = true;
    bench.pass();

    bench.run(1000);
    QCOMPARE(bench.events(), 0);
    // Reported between 1000 and 1002 ms as kind 3, long.
    bench.run(2);
    QCOMPARE(bench.presses.count(), 1);
    QCOMPARE(bench.presses.first(), (QVariantList{int(Select), 3, 0u}));

    // Counted from the press, not from the long press.
    bench.run(3998);
    QCOMPARE(bench.veryLong.count(), 0);
    bench.run(2);
    // The very long press comes between 5000 and 5002 ms and carries only the button id; it is a
    // second interaction.
    QCOMPARE(bench.veryLong.count(), 1);
    QCOMPARE(bench.veryLong.first().first().toInt(), int(Select));
    QCOMPARE(bench.interactions.count(), 2);

    bench.run(998);
    bench.buttons[1].down = false;
    bench.run(1000);
    // Releasing after the very long press brings no further event.
    QCOMPARE(bench.events(), 2);
}

void TestButtonThread::releasedBeforeFiveSeconds()
{
    ButtonBench bench;
    bench.place(4, Back);
    bench.buttons[4].down = true;
    bench.pass();
    bench.run(3000);
    QCOMPARE(bench.presses.count(), 1);
    bench.buttons[4].down = false;
    bench.run(5000);
    // The 3000 ms hold gave only the long press; released before 5000 ms, no very long press
    // follows.
    QCOMPARE(bench.events(), 1);
    QCOMPARE(bench.veryLong.count(), 0);
}

void TestButtonThread::heldTogether_data()
{
    QTest::addColumn<int>("menuSlot");
    QTest::addColumn<int>("selectSlot");
    QTest::addColumn<int>("secondAfter");
    QTest::addColumn<QVector<int>>("reported");
    QTest::newRow("same pass, menu first") << 0 << 1 << 0 << QVector<int>{Menu, Select};
    // Pressed in the same pass, the buttons are listed in slot order: Menu in slot 0 before Select
    // in slot 1, Select in slot 1 before Menu in slot 3; 300 ms apart, Menu, pressed first, leads.
    QTest::newRow("same pass, select first") << 3 << 1 << 0 << QVector<int>{Select, Menu};
    QTest::newRow("select 300 ms later") << 0 << 4 << 300 << QVector<int>{Menu, Select};
}

void TestButtonThread::heldTogether()
{
    QFETCH(int, menuSlot);
    QFETCH(int, selectSlot);
    QFETCH(int, secondAfter);
    QFETCH(QVector<int>, reported);

    ButtonBench bench;
    bench.place(menuSlot, Menu);
    bench.place(selectSlot, Select);
    bench.buttons[menuSlot].down = true;
    if (secondAfter) {
        bench.pass();
        bench.run(secondAfter);
    }
    bench.buttons[selectSlot].down = true;
    // Both are held 6000 ms, past the long and very long times, yet only the combination is
    // emitted.
    bench.run(6000);
    bench.buttons[menuSlot].down = false;
    bench.buttons[selectSlot].down = false;
    bench.run(1000);

    QCOMPARE(bench.combinations.count(), 1);
    QCOMPARE(bench.combinations.first().first().value<QVector<int>>(), reported);
    QCOMPARE(bench.presses.count(), 0);
    QCOMPARE(bench.veryLong.count(), 0);
    QCOMPARE(bench.interactions.count(), 1);
}

void TestButtonThread::clockSetBackHoldsTheTimers()
{
    ButtonBench bench;
    bench.place(0, Up);
    bench.buttons[0].down = true;
    bench.pass();
    bench.buttons[0].down = false;
    bench.pass(50);
    // The wall clock goes back 3000 ms just after the release at 50 ms.
    bench.clocks.shiftWallClock(-3000);
    // The release now lies in the future: no rule runs out.
    bench.run(1000);
    QCOMPARE(bench.events(), 0);
    // 3200 ms of passes carry the clock past the release and its 125 ms window again, so the short
    // press comes.
    bench.run(2200);
    QCOMPARE(bench.presses.count(), 1);
}

void TestButtonThread::failingSensorGivesNothing()
{
    ButtonBench bench;
    bench.place(0, Select);
    bench.buttons[0].broken = true;
    bench.buttons[0].down = true;
    // Returning NoEvent for 7000 ms yields nothing, though down is set.
    bench.run(7000);
    QCOMPARE(bench.events(), 0);
}

void TestButtonThread::withoutSensorsTheThreadStaysIdle()
{
    WatchDogMonitor monitor(nullptr);
    LogCapture log;
    // Built with a monitor and no clocks, the thread finds no button hardware and logs a warning.
    ButtonThread thread(&monitor);
    QCOMPARE(log.count(QStringLiteral("Real Hardware for the Buttons is not enabled")), 1);
    QVERIFY(log.linesContaining(QStringLiteral("Real Hardware for the Buttons")).first().contains(
        QStringLiteral("WARNING")));
    QVERIFY(!thread.isInitialised());
    QSignalSpy presses(&thread, qOverload<int, int, unsigned int>(&ButtonThread::buttonPressed));
    // An update pass on the uninitialised thread emits nothing.
    thread.UpdateButtonPressData();

    // The thread's run ends by itself within 5 s and registers no thread with the monitor.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
    QCOMPARE(presses.count(), 0);
    // Exactly one line with that prefix is logged over the whole test.
    QCOMPARE(log.linesContaining(QStringLiteral("Tavrino:")).size(), 1);
}

void TestButtonThread::buttonNames()
{
    const QStringList names{"Unknown", "Up", "Down", "Select", "Home/Back", "Menu", "??"};
    for (int id = 0; id < names.size(); ++id)
        QCOMPARE(QString::fromLatin1(ButtonThread::ButtonName(id)), names[id]);
    QCOMPARE(QString::fromLatin1(ButtonThread::ButtonName(-1)), QStringLiteral("??"));
}

TAVRINO_TEST_GUILESS_MAIN(TestButtonThread)
#include "tst_buttonthread.moc"
