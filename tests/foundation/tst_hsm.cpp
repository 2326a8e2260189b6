/*
 * Drives Hsm through a fixed tree of states, where Machine routes each state's init and event
 * handler to members that read the inits and transitions maps. A case sets those maps to script
 * which startState and transition calls a handler makes, then starts the machine or sends it
 * UserEvent. Recorded wraps each state and appends "entry X" or "exit X" to the shared record, so
 * the order in which Hsm enters and leaves states can be compared. The cases cover starting,
 * firsts and lasts among several requests, unhandled events, and the exit and entry paths of
 * transitions across the tree.
 */
#include "foundation/hsm.h"
#include "foundation/superstate.h"
#include "foundation/topstate.h"
#include "foundation/valuedstate.h"
#include "logcapture.h"
#include "testmain.h"

#include <QMap>
#include <QStringList>
#include <QtTest>

namespace {

// The states of the tree below, recording their actions as "entry A" etc.
template <class Base>
class Recorded : public Base
{
public:
    // Forwards the other arguments unchanged to the wrapped state's constructor.
    template <class... Args>
    Recorded(QStringList *record, const char *name, Args... args)
        : Base(args...)
        , m_record(record)
        , m_name(QString::fromLatin1(name))
    {}

    // Records first, then lets the base state act, so the record shows the order in which Hsm
    // calls each state.
    const int *onEntry(Hsm &machine, const int *event) override
    {
        m_record->append(QStringLiteral("entry ") + m_name);
        return Base::onEntry(machine, event);
    }
    const int *onExit(Hsm &machine, const int *event) override
    {
        m_record->append(QStringLiteral("exit ") + m_name);
        return Base::onExit(machine, event);
    }

private:
    QStringList *m_record;
    QString m_name;
};

// top
//  +- A (super)
//  |   +- A1 (super)
//  |   |   +- a11 (11)
//  |   |   +- a12 (12)
//  |   +- a2 (2)
//  +- b (20)
//
// Every init and event handler does what its script says: an init handler
// calls startState for each state listed, an event handler calls transition
// for each state listed (nothing when the list is empty).
class Machine : public Hsm
{
public:
    // Each state gets its parent, and leaves get the value stateValue reports; the default inits
    // make a start descend top, A, A1, a11.
    Machine()
        : Hsm(&top)
        , top(&record, "top", handler(&Machine::topInit))
        , A(&record, "A", &top, handler(&Machine::aInit), handler(&Machine::aEvent))
        , A1(&record, "A1", &A, handler(&Machine::a1Init), handler(&Machine::a1Event))
        , a11(&record, "a11", &A1, 11, handler(&Machine::a11Event))
        , a12(&record, "a12", &A1, 12, handler(&Machine::a12Event))
        , a2(&record, "a2", &A, 2, handler(&Machine::a2Event))
        , b(&record, "b", &top, 20, handler(&Machine::bEvent))
    {
        inits[&top] = {&A};
        inits[&A] = {&A1};
        inits[&A1] = {&a11};
    }

    // Maps the names used in transitions_data to states; an unknown name gives nullptr.
    State *state(const QString &name)
    {
        const QMap<QString, State *> states {{"top", &top}, {"A", &A}, {"A1", &A1}, {"a11", &a11},
                                             {"a12", &a12}, {"a2", &a2}, {"b", &b}};
        return states.value(name);
    }

    QStringList record;
    QMap<State *, QList<State *>> inits;
    // Empty by default, so no event handler transitions until a case adds an entry.
    QMap<State *, QList<State *>> transitions;

    Recorded<TopState> top;
    Recorded<SuperState> A;
    Recorded<SuperState> A1;
    Recorded<ValuedState> a11;
    Recorded<ValuedState> a12;
    Recorded<ValuedState> a2;
    Recorded<ValuedState> b;

private:
    // Calls startState once per listed target, in list order; firstStartChoiceWins relies on that
    // order.
    void init(State *state)
    {
        for (State *target : inits.value(state))
            startState(target);
    }
    // Calls transition once per listed target, in list order; lastTransitionRequestWins relies on
    // that order.
    void handle(State *state)
    {
        for (State *target : transitions.value(state))
            transition(target);
    }
    void topInit(const int *) { init(&top); }
    void aInit(const int *) { init(&A); }
    void a1Init(const int *) { init(&A1); }
    void aEvent(const int *) { handle(&A); }
    void a1Event(const int *) { handle(&A1); }
    void a11Event(const int *) { handle(&a11); }
    void a12Event(const int *) { handle(&a12); }
    void a2Event(const int *) { handle(&a2); }
    void bEvent(const int *) { handle(&b); }
};

// Handlers ignore the event, so only its address is passed.
constexpr int UserEvent = 0;

} // namespace

class TestHsm : public QObject
{
    Q_OBJECT

private slots:
    void startDescendsToTheChosenLeaf();
    void enteringAPathLogsEachStateOutermostFirst();
    void firstStartChoiceWins();
    void lastTransitionRequestWins();
    void unhandledEventChangesNothing();
    void transitions_data();
    void transitions();
    void consecutiveTransitionsLeaveWhatEachRequires();
};

void TestHsm::startDescendsToTheChosenLeaf()
{
    Machine machine;
    // Before the start there is no current state and the value is -1.
    QCOMPARE(machine.stateValue(), -1);
    QVERIFY(!machine.isStarted());

    machine.onStart();
    QCOMPARE(machine.stateValue(), 11);
    QCOMPARE(machine.currentState(), &machine.a11);
    QCOMPARE(machine.record, QStringList({"entry top", "entry A", "entry A1", "entry a11"}));
    // Starting is not handling an event.
    QVERIFY(!machine.isStarted());
}

void TestHsm::enteringAPathLogsEachStateOutermostFirst()
{
    Machine machine;
    // The start goes straight to b, so A and its children are never entered.
    machine.inits[&machine.top] = {&machine.b};
    machine.onStart();
    machine.transitions[&machine.b] = {&machine.a12};
    machine.record.clear();

    LogCapture log;
    machine.onEvent(&UserEvent);
    // top is neither left nor entered, and A, A1 and a12 are entered from the outside in.
    QCOMPARE(machine.record, QStringList({"exit b", "entry A", "entry A1", "entry a12"}));
    const QStringList lines = log.linesContaining(QStringLiteral("Entry event for state"));
    // One log line per state entered (A, A1, a12), each at error level.
    QCOMPARE(lines.size(), 3);
    for (const QString &line : lines)
        QVERIFY2(line.contains(QStringLiteral("ERROR")), qPrintable(line));
    QCOMPARE(machine.stateValue(), 12);
}

void TestHsm::firstStartChoiceWins()
{
    Machine machine;
    // a2 is listed first and wins, so A1 is never entered.
    machine.inits[&machine.A] = {&machine.a2, &machine.A1};
    machine.onStart();
    QCOMPARE(machine.currentState(), &machine.a2);
    QCOMPARE(machine.stateValue(), 2);
    QVERIFY(!machine.record.contains(QStringLiteral("entry A1")));
}

void TestHsm::lastTransitionRequestWins()
{
    Machine machine;
    machine.onStart();
    // b is requested first but a12 last, so b is never entered or left.
    machine.transitions[&machine.a11] = {&machine.b, &machine.a12};
    machine.record.clear();
    machine.onEvent(&UserEvent);
    QCOMPARE(machine.currentState(), &machine.a12);
    QCOMPARE(machine.record, QStringList({"exit a11", "entry a12"}));
}

void TestHsm::unhandledEventChangesNothing()
{
    Machine machine;
    machine.onStart();
    machine.record.clear();
    machine.onEvent(&UserEvent);
    QCOMPARE(machine.currentState(), &machine.a11);
    QCOMPARE(machine.stateValue(), 11);
    QVERIFY(machine.record.isEmpty());
    // Unlike after onStart, handling an event leaves isStarted true even when nothing changes.
    QVERIFY(machine.isStarted());
}

void TestHsm::transitions_data()
{
    // From a11, the state named first requests a transition to the second.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<int>("value");

    QTest::newRow("leaf to sibling leaf") << "a11" << "a12" << QStringList {"exit a11", "entry a12"} << 12;
    QTest::newRow("leaf to itself") << "a11" << "a11" << QStringList {"exit a11", "entry a11"} << 11;
    // The parent is not left; its start chooses again (a11).
    QTest::newRow("leaf to its parent") << "a11" << "A1" << QStringList {"exit a11", "entry a11"} << 11;
    QTest::newRow("leaf to a distant leaf")
        << "a11" << "b" << QStringList {"exit a11", "exit A1", "exit A", "entry b"} << 20;
    // The request comes from A while the current leaf is a11, so the exits begin at a11.
    QTest::newRow("super-state to its sibling, leaf two levels below")
        << "A" << "b" << QStringList {"exit a11", "exit A1", "exit A", "entry b"} << 20;
    // A is kept because the target lies inside it; only the path below A is left.
    QTest::newRow("super-state to a state inside it")
        << "A" << "a2" << QStringList {"exit a11", "exit A1", "entry a2"} << 2;
    QTest::newRow("inner super-state to its parent's other child")
        << "A1" << "a2" << QStringList {"exit a11", "exit A1", "entry a2"} << 2;
}

void TestHsm::transitions()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, record);
    QFETCH(int, value);

    Machine machine;
    machine.onStart();
    // Only the named source has a script, so the request fires when the event reaches that state.
    machine.transitions[machine.state(source)] = {machine.state(target)};
    machine.record.clear();
    machine.onEvent(&UserEvent);
    QCOMPARE(machine.record, record);
    QCOMPARE(machine.stateValue(), value);
}

void TestHsm::consecutiveTransitionsLeaveWhatEachRequires()
{
    Machine machine;
    machine.onStart();
    machine.transitions[&machine.a11] = {&machine.b};
    machine.onEvent(&UserEvent);
    machine.transitions[&machine.b] = {&machine.a2};
    machine.record.clear();
    machine.onEvent(&UserEvent);
    // a2 is a direct child of A, so A1 is not entered on the way.
    QCOMPARE(machine.record, QStringList({"exit b", "entry A", "entry a2"}));

    machine.transitions[&machine.a2] = {&machine.a12};
    machine.record.clear();
    machine.onEvent(&UserEvent);
    // A is kept, and A1 is entered because a12 lies inside it.
    QCOMPARE(machine.record, QStringList({"exit a2", "entry A1", "entry a12"}));
    QCOMPARE(machine.stateValue(), 12);
}

TAVRINO_TEST_GUILESS_MAIN(TestHsm)
#include "tst_hsm.moc"
