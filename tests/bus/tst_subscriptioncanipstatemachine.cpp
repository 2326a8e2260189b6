/*
 * Drives SubscriptionCANIPStateMachine through every pair of state and event in a table, then
 * checks retries, ending during a retry wait, and calls made back into the machine from its own
 * signal handlers. Each test builds a machine on FakeTimers, so the retry timer fires only when
 * the test advances time. A SignalLog connected after setup records only the signals emitted by
 * the steps under test. The table test also captures the log and expects exactly one INVALID STATE
 * warning where a row names one. States are the numbers 0 to 6, used as the row comments in
 * transitions_data name them.
 */
#include "bus/subscriptioncanipstatemachine.h"
#include "faketimers.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <functional>

using Machine = SubscriptionCANIPStateMachine;

namespace {

// The signals a machine emitted, by name, in order.
class SignalLog
{
public:
    // The lambdas capture this and the connections have no context object, so they last as long as
    // the machine; the log must stay alive while the machine can still emit.
    explicit SignalLog(Machine &machine)
    {
        QObject::connect(&machine, &Machine::onRegister, [this] { names << QStringLiteral("onRegister"); });
        QObject::connect(&machine, &Machine::onDrop, [this] { names << QStringLiteral("onDrop"); });
        QObject::connect(&machine, &Machine::onSubscribed, [this] { names << QStringLiteral("onSubscribed"); });
        QObject::connect(&machine, &Machine::onEnd, [this] { names << QStringLiteral("onEnd"); });
    }
    // Returns the names recorded since the last call and empties the list, so each check sees only
    // the signals of the steps since the previous take.
    QStringList take() { return std::exchange(names, {}); }
    QStringList names;
};

// An event of the machine and what it answered; -1 for onErrorTimer, which
// answers nothing.
const QMap<QString, std::function<int(Machine &)>> &events()
{
    // Function-local static, built on first use and shared by every row; transitions looks an
    // event up by its row's name, and an unknown name gives an empty std::function, which throws
    // std::bad_function_call when called.
    static const QMap<QString, std::function<int(Machine &)>> table{
        {"registerSubscription", [](Machine &m) { return int(m.registerSubscription()); }},
        {"deactivate", [](Machine &m) { return int(m.deactivate()); }},
        {"onRegisterAck", [](Machine &m) { return int(m.onRegisterAck()); }},
        {"onRegisterErr", [](Machine &m) { return int(m.onRegisterErr()); }},
        {"onUnregisterAck", [](Machine &m) { return int(m.onUnregisterAck()); }},
        {"onUnregisterErr", [](Machine &m) { return int(m.onUnregisterErr()); }},
        {"onErrorTimer", [](Machine &m) { m.onErrorTimer(); return -1; }},
    };
    return table;
}

} // namespace

// Qt Test runs each private slot as a test function, and a slot with a _data partner runs once for
// each row that partner adds.
class TestSubscriptionCANIPStateMachine : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void failedRequestsAreRetriedThreeTimes_data();
    void failedRequestsAreRetriedThreeTimes();
    void endingWhileWaitingStopsTheRetry_data();
    void endingWhileWaitingStopsTheRetry();
    void signalsMayLeadBackIn();
};

void TestSubscriptionCANIPStateMachine::transitions_data()
{
    // One row per state and event: the state forced beforehand, the event's name, its expected
    // return, the state after, the signals emitted in order, and the expected warning text.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("answer"); // 1 true, 0 false, -1 none
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("logged"); // the WARNING text, or none

    const QStringList none;
    const QStringList reg{"onRegister"}, drop{"onDrop"}, subscribed{"onSubscribed"}, end{"onEnd"};
    // Lets the table be written as brace lists; the C strings become QString when each row is
    // added.
    struct Row
    {
        int state;
        const char *event;
        int answer;
        int after;
        QStringList emitted;
        const char *logged;
    };
    // Seven states with seven events each give 49 rows; an empty logged string means no warning
    // may appear.
    const QList<Row> rows{
        // A new machine (and one whose register request is outstanding).
        {0, "registerSubscription", 1, 0, reg, ""},
        {0, "deactivate", 1, 2, none, ""},
        {0, "onRegisterAck", 1, 3, subscribed, ""},
        {0, "onRegisterErr", 1, 1, none, ""},
        {0, "onUnregisterAck", 1, 0, none, "INVALID STATE: 0"},
        {0, "onUnregisterErr", 0, 0, none, "INVALID STATE 0"},
        {0, "onErrorTimer", -1, 0, none, "INVALID STATE 0"},
        // Waiting to retry a register request.
        {1, "registerSubscription", 1, 0, reg, ""},
        {1, "deactivate", 1, 6, end, ""},
        {1, "onRegisterAck", 0, 1, none, "INVALID STATE 1"},
        {1, "onRegisterErr", 0, 1, none, "INVALID STATE 1"},
        {1, "onUnregisterAck", 1, 1, none, "INVALID STATE: 1"},
        {1, "onUnregisterErr", 0, 1, none, "INVALID STATE 1"},
        {1, "onErrorTimer", -1, 0, reg, ""},
        // Registering, no longer wanted.
        {2, "registerSubscription", 0, 2, none, ""},
        {2, "deactivate", 1, 2, none, ""},
        {2, "onRegisterAck", 1, 4, drop, ""},
        {2, "onRegisterErr", 1, 6, end, ""},
        {2, "onUnregisterAck", 1, 2, none, "INVALID STATE: 2"},
        {2, "onUnregisterErr", 0, 2, none, "INVALID STATE 2"},
        {2, "onErrorTimer", -1, 2, none, "INVALID STATE 2"},
        // Subscribed.
        {3, "registerSubscription", 0, 3, none, ""},
        {3, "deactivate", 1, 4, drop, ""},
        {3, "onRegisterAck", 0, 3, none, "INVALID STATE 3"},
        {3, "onRegisterErr", 0, 3, none, "INVALID STATE 3"},
        {3, "onUnregisterAck", 1, 3, none, "INVALID STATE: 3"},
        {3, "onUnregisterErr", 0, 3, none, "INVALID STATE 3"},
        {3, "onErrorTimer", -1, 3, none, "INVALID STATE 3"},
        // Unregistering.
        {4, "registerSubscription", 0, 4, none, ""},
        {4, "deactivate", 0, 4, none, ""},
        {4, "onRegisterAck", 0, 4, none, "INVALID STATE 4"},
        {4, "onRegisterErr", 0, 4, none, "INVALID STATE 4"},
        {4, "onUnregisterAck", 1, 6, end, ""},
        {4, "onUnregisterErr", 1, 5, none, ""},
        {4, "onErrorTimer", -1, 4, none, "INVALID STATE 4"},
        // Waiting to retry an unregister request.
        {5, "registerSubscription", 0, 5, none, ""},
        {5, "deactivate", 1, 6, end, ""},
        {5, "onRegisterAck", 0, 5, none, "INVALID STATE 5"},
        {5, "onRegisterErr", 0, 5, none, "INVALID STATE 5"},
        {5, "onUnregisterAck", 1, 5, none, "INVALID STATE: 5"},
        {5, "onUnregisterErr", 0, 5, none, "INVALID STATE 5"},
        {5, "onErrorTimer", -1, 4, drop, ""},
        // Ended.
        {6, "registerSubscription", 1, 0, reg, ""},
        {6, "deactivate", 1, 6, none, ""},
        {6, "onRegisterAck", 0, 6, none, "INVALID STATE 6"},
        {6, "onRegisterErr", 0, 6, none, "INVALID STATE 6"},
        {6, "onUnregisterAck", 1, 6, none, "INVALID STATE: 6"},
        {6, "onUnregisterErr", 0, 6, none, "INVALID STATE 6"},
        {6, "onErrorTimer", -1, 6, none, "INVALID STATE 6"},
    };
    // Each row is tagged as state then event, such as "3 deactivate", which labels a failing row
    // in the output.
    for (const Row &row : rows)
        QTest::addRow("%d %s", row.state, row.event)
            << row.state << QString(row.event) << row.answer << row.after << row.emitted << QString(row.logged);
}

void TestSubscriptionCANIPStateMachine::transitions()
{
    QFETCH(int, state);
    QFETCH(QString, event);
    QFETCH(int, answer);
    QFETCH(int, after);
    QFETCH(QStringList, emitted);
    QFETCH(QString, logged);

    FakeTimers timers;
    Machine machine(nullptr, timers.factory());
    // setState forces the starting state directly; SignalLog and LogCapture are created after it,
    // so only the event under test is recorded.
    machine.setState(state);
    SignalLog signalLog(machine);
    LogCapture log;

    // Runs the row's event through the table; onErrorTimer returns -1, which matches the answer
    // column of its rows.
    QCOMPARE(events().value(event)(machine), answer);
    QCOMPARE(machine.getState(), after);
    QCOMPARE(signalLog.take(), emitted);

    // Only lines containing the warning text count, so other logging from the machine does not
    // affect the row.
    const QStringList warnings = log.linesContaining(QStringLiteral("INVALID STATE"));
    if (logged.isEmpty()) {
        QCOMPARE(warnings, QStringList());
    } else {
        // Exactly one warning; after ANSI color codes are stripped, the line must carry the
        // bracketed message, the WARNING level, the source file tag and the method name, such as
        // "[INVALID STATE 2]" and "onErrorTimer()".
        QCOMPARE(warnings.size(), 1);
        const QString line = stripAnsi(warnings.first());
        QVERIFY2(line.contains("[" + logged + "]"), qPrintable(line));
        QVERIFY2(line.contains("WARNING"), qPrintable(line));
        QVERIFY2(line.contains("subscriptioncanipstatemachine:"), qPrintable(line));
        QVERIFY2(line.contains(event + "()"), qPrintable(line));
    }
    // A request that failed just now waits for the retry timer; nothing else
    // starts it.
    const bool failedNow = (after == 1 || after == 5) && after != state;
    QCOMPARE(timers.activeCount(), failedNow ? 1 : 0);
}

void TestSubscriptionCANIPStateMachine::failedRequestsAreRetriedThreeTimes_data()
{
    // The same test runs once for register requests and once for unregister requests.
    QTest::addColumn<bool>("unregister");
    QTest::newRow("register") << false;
    QTest::newRow("unregister") << true;
}

void TestSubscriptionCANIPStateMachine::failedRequestsAreRetriedThreeTimes()
{
    QFETCH(bool, unregister);
    FakeTimers timers;
    Machine machine(nullptr, timers.factory());
    SignalLog signalLog(machine);
    // The signal each retry must emit again, onRegister or onDrop by request kind.
    const QString request = unregister ? "onDrop" : "onRegister";
    // Sends the error event that matches the request kind and returns the machine's answer.
    const std::function<bool()> fail = [&] { return unregister ? machine.onUnregisterErr() : machine.onRegisterErr(); };

    // The unregister case first reaches subscribed, discards those signals, then deactivates,
    // which emits onDrop and enters 4; the register case stays in 0 after onRegister.
    if (unregister) {
        QVERIFY(machine.registerSubscription());
        QVERIFY(machine.onRegisterAck());
        signalLog.take();
        QVERIFY(machine.deactivate());
    } else {
        QVERIFY(machine.registerSubscription());
    }
    QCOMPARE(signalLog.take(), QStringList{request});

    // Each of three rounds: the failure moves to waiting (1 or 5), 499 ms sends nothing, and the
    // 500th millisecond fires the retry, emitting the request again and returning to 0 or 4.
    for (int retry = 1; retry <= 3; ++retry) {
        QVERIFY(fail());
        QCOMPARE(machine.getState(), unregister ? 5 : 1);
        timers.advance(499);
        QCOMPARE(signalLog.take(), QStringList());
        timers.advance(1);
        QCOMPARE(signalLog.take(), QStringList{request});
        QCOMPARE(machine.getState(), unregister ? 4 : 0);
    }
    // The fourth failure gives up.
    QVERIFY(fail());
    // After the fourth failure the machine is ended, has emitted onEnd and has no timer left
    // running.
    QCOMPARE(machine.getState(), 6);
    QCOMPARE(signalLog.take(), QStringList{"onEnd"});
    QCOMPARE(timers.activeCount(), 0);

    // A new registration has its three retries again.
    QVERIFY(machine.registerSubscription());
    QVERIFY(machine.onRegisterErr());
    QCOMPARE(timers.activeCount(), 1);
}

void TestSubscriptionCANIPStateMachine::endingWhileWaitingStopsTheRetry_data()
{
    QTest::addColumn<bool>("unregister");
    QTest::newRow("register retry") << false;
    QTest::newRow("unregister retry") << true;
}

void TestSubscriptionCANIPStateMachine::endingWhileWaitingStopsTheRetry()
{
    QFETCH(bool, unregister);
    FakeTimers timers;
    Machine machine(nullptr, timers.factory());
    // Brings the machine to waiting state 1 or 5 with the retry timer running.
    QVERIFY(machine.registerSubscription());
    if (unregister) {
        QVERIFY(machine.onRegisterAck());
        QVERIFY(machine.deactivate());
        QVERIFY(machine.onUnregisterErr());
    } else {
        QVERIFY(machine.onRegisterErr());
    }
    // Connected only now, so the log holds just what deactivate and the timer cause.
    SignalLog signalLog(machine);

    // Deactivate in a waiting state ends at once, as rows {1, deactivate} and {5, deactivate} also
    // expect.
    QVERIFY(machine.deactivate());
    QCOMPARE(machine.getState(), 6);
    QCOMPARE(signalLog.take(), QStringList{"onEnd"});
    // Far past the 500 ms retry delay: a retry that still fired would emit onRegister or onDrop
    // here.
    timers.advance(5000);
    QCOMPARE(signalLog.take(), QStringList());
}

// The machine emits with its (non-recursive) lock released: whoever receives
// a signal may call it again at once, as the executioners and the sharing
// objects do.
void TestSubscriptionCANIPStateMachine::signalsMayLeadBackIn()
{
    FakeTimers timers;
    Machine machine(nullptr, timers.factory());
    SignalLog signalLog(machine);

    // Still wanted when it ends: registered again from 6.
    QObject::connect(&machine, &Machine::onEnd, [&] { machine.registerSubscription(); });
    QVERIFY(machine.registerSubscription());
    // Trace: registerSubscription emits onRegister in 0, deactivate moves 0 to 2 silently,
    // onRegisterErr in 2 ends with onEnd, and the handler registers again from 6, emitting
    // onRegister and leaving 0.
    QVERIFY(machine.deactivate());
    QVERIFY(machine.onRegisterErr());
    QCOMPARE(signalLog.take(), (QStringList{"onRegister", "onEnd", "onRegister"}));
    QCOMPARE(machine.getState(), 0);

    // A transport that fails at once, inside the request.
    Machine failing(nullptr, timers.factory());
    SignalLog failingLog(failing);
    // Each onRegister is answered with an error before registerSubscription or the retry has
    // returned.
    QObject::connect(&failing, &Machine::onRegister, [&] { failing.onRegisterErr(); });
    QVERIFY(failing.registerSubscription());
    // Three retry delays fire three retries; each fails inside its own onRegister, and the fourth
    // failure in all ends the machine, giving four onRegister then onEnd.
    timers.advance(3 * Machine::RetryDelayMs);
    QCOMPARE(failingLog.take(), (QStringList{"onRegister", "onRegister", "onRegister", "onRegister", "onEnd"}));
    QCOMPARE(failing.getState(), 6);
}

TAVRINO_TEST_GUILESS_MAIN(TestSubscriptionCANIPStateMachine)
#include "tst_subscriptioncanipstatemachine.moc"
