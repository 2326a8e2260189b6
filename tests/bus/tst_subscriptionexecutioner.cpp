/*
 * Tests the on-change and periodic CANIP subscription executioners against the fakes of
 * SubscriptionBench: the bytes and reply slot of each request, how register and unregister replies
 * and failures move the shared state machine, retries, value updates and renewals, and when an
 * executioner is held in SubscriptionRegister. Subject puts the two kinds behind one set of
 * callbacks and signal spies, so most tests run once for each kind through addKinds. init and
 * cleanup set the bench up and tear it down around every test function and row, so calls, sent
 * bytes and timers never carry over between them.
 */
#include "bus/subscriptioncanipstatemachine.h"
#include "bus/subscriptiononchangeexecutionercanip.h"
#include "bus/subscriptionperiodicexecutionercanip.h"
#include "bus/subscriptionregister.h"
#include "fakesubscriptionexecutioners.h"
#include "hexbytes.h"
#include "subscriptionbench.h"
#include "testmain.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Compared with the member the fake client recorded for the reply callback; the leading 1 is the
// marker Qt's SLOT() macro puts before a slot signature.
const QByteArray RegisterSlot("1onRegisterResult(QDBusPendingCallWatcher*)");
const QByteArray UnregisterSlot("1onUnRegisterResult(QDBusPendingCallWatcher*)");
// Passed to the periodic activate and expected back as the argument of activated.
constexpr uint32_t Period = 60;

// An executioner of either kind behind one face; the periodic one is
// activated with Period.
struct Subject
{
    bool periodic = false;
    std::unique_ptr<QObject> object;
    std::function<bool()> activate;
    std::function<bool()> deactivate;
    std::function<void(const QByteArray &)> handleMessage;
    // Copied at bind time, so it stays readable after the executioner is destroyed.
    QByteArray handle;
    // Points into the executioner held by object and is valid only while object holds it.
    const SubscriptionCANIPStateMachine *machine = nullptr;
    // Created on the executioner before ownership moves into object, so they record from the first
    // request on.
    std::unique_ptr<QSignalSpy> activated;
    std::unique_ptr<QSignalSpy> deactivated;
    std::unique_ptr<QSignalSpy> update;

    int state() const { return machine->getState(); }
    // The values of the update signals so far, and forgets them.
    QByteArrayList takeUpdates()
    {
        // Reads each recorded update's first argument as bytes, then clears the spy, so the next
        // call returns only later values.
        QByteArrayList values;
        for (const QList<QVariant> &arguments : *update)
            values << arguments.at(0).toByteArray();
        update->clear();
        return values;
    }
};

template <typename Executioner>
void bind(Subject &subject, std::unique_ptr<Executioner> executioner)
{
    // The callbacks capture this raw pointer; moving the Subject keeps the executioner at the same
    // address, so they stay valid until object is reset, as subject = Subject() does.
    Executioner *e = executioner.get();
    subject.deactivate = [e] { return e->deactivate(); };
    subject.handleMessage = [e](const QByteArray &bytes) { e->handleMessage(bytes); };
    subject.handle = e->handle();
    subject.machine = &e->stateMachine();
    subject.activated = std::make_unique<QSignalSpy>(e, &Executioner::activated);
    subject.deactivated = std::make_unique<QSignalSpy>(e, &Executioner::deactivated);
    subject.update = std::make_unique<QSignalSpy>(e, &Executioner::update);
    // Moved last, after every member that needs the executioner's concrete type has been set.
    subject.object = std::move(executioner);
}

Subject make(bool periodic, TimerFactory timers)
{
    Subject subject;
    subject.periodic = periodic;
    if (periodic) {
        // Both kinds take the same constructor arguments; only activate differs, the periodic one
        // taking Period.
        auto executioner = std::make_unique<SubscriptionPeriodicExecutionerCANIP>(1, 3, 0x1234, 2, nullptr, timers);
        auto *e = executioner.get();
        subject.activate = [e] { return e->activate(Period); };
        bind(subject, std::move(executioner));
    } else {
        auto executioner = std::make_unique<SubscriptionOnChangeExecutionerCANIP>(1, 3, 0x1234, 2, nullptr, timers);
        auto *e = executioner.get();
        subject.activate = [e] { return e->activate(); };
        bind(subject, std::move(executioner));
    }
    return subject;
}

// Adds the on change row, then the periodic one, tagged such as "periodic, empty reply"; it writes
// the periodic column and row appends the remaining columns in order.
void addKinds(const char *name, const std::function<void(QTestData &)> &row)
{
    for (bool periodic : {false, true}) {
        QTestData &data = QTest::addRow("%s, %s", periodic ? "periodic" : "on change", name) << periodic;
        row(data);
    }
}

} // namespace

// Every test runs against the SubscriptionBench fakes and the SubscriptionRegister singleton.
class TestSubscriptionExecutioner : public QObject
{
    Q_OBJECT

private slots:
    // The periodic kind reports its period in activated.
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }
    // Qt Test calls init before and cleanup after each test function and each of its data rows.
    void init() { m_bench.setUp(); }
    void cleanup() { m_bench.tearDown(); }

    void requestsOnTheWire_data();
    void requestsOnTheWire();
    void handleIsTheExecutionersOwn();
    void registerReplies_data();
    void registerReplies();
    void givesUpAfterThreeRetries_data();
    void givesUpAfterThreeRetries();
    void unregisterReplies_data();
    void unregisterReplies();
    void updates_data();
    void updates();
    void registerHoldsSubscribedExecutioners_data();
    void registerHoldsSubscribedExecutioners();
    void registerKeepsTheFirstOfAHandle();

private:
    // A subscription that was set up; its calls are taken.
    Subject subscribed(bool periodic);

    SubscriptionBench m_bench;
};

// Activates, answers the SUBSCRIBE with a three-byte ack, which the register replies rows show
// leaves the machine subscribed with an empty value, then clears the activated and update spies so
// a test sees only what follows.
Subject TestSubscriptionExecutioner::subscribed(bool periodic)
{
    Subject subject = make(periodic, m_bench.timers());
    subject.activate();
    const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
    // Answered only when exactly one call was made; otherwise the machine stays where activate
    // left it and the caller's state checks fail.
    if (calls.size() == 1)
        SubscriptionBench::answer(calls.first(), message("0B", "000000"));
    subject.activated->clear();
    subject.update->clear();
    return subject;
}

void TestSubscriptionExecutioner::requestsOnTheWire_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::addColumn<QByteArray>("subscribe");
    QTest::addColumn<QByteArray>("unsubscribe");
    // Subscribe and unsubscribe share the leading header but differ in byte 4, 0A against 0E; the
    // periodic subscribe carries more fields than the on-change one.
    QTest::newRow("on change") << false << hex("020000000A1403123402" "01" "0190" "01")
                               << hex("020000000E1403123402" "01");
    QTest::newRow("periodic 60") << true << hex("020000000A1403123402" "00" "0190" "0000003C" "00000064" "00")
                                 << hex("020000000E1403123402" "00");
}

void TestSubscriptionExecutioner::requestsOnTheWire()
{
    QFETCH(bool, periodic);
    QFETCH(QByteArray, subscribe);
    QFETCH(QByteArray, unsubscribe);
    Subject subject = make(periodic, m_bench.timers());

    FakeCANIPClient::Call call;
    // A failing QCOMPARE here returns only from the lambda, so the caller checks
    // QTest::currentTestFailed before using call.
    const auto checkCall = [&](const QByteArray &payload, const QByteArray &member) {
        const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
        QCOMPARE(calls.size(), 1);
        call = calls.first();
        // Compared as hex so a mismatch prints readable bytes.
        QCOMPARE(call.payload.toHex(), payload.toHex());
        QCOMPARE(call.handle, subject.handle);
        QCOMPARE(call.authentication, 0);
        QCOMPARE(call.receiver, subject.object.get());
        QCOMPARE(call.member, member);
    };

    QVERIFY(subject.activate());
    checkCall(subscribe, RegisterSlot);
    if (QTest::currentTestFailed())
        return;
    // A three-byte ack moves the machine to subscribed and emits activated once.
    QVERIFY(SubscriptionBench::answer(call, message("0B", "000000")));
    QCOMPARE(subject.state(), int(SubscriptionCANIPStateMachine::STATE_SUBSCRIBED));
    QCOMPARE(subject.activated->count(), 1);
    if (periodic)
        QCOMPARE(subject.activated->first().at(0).value<uint32_t>(), Period);

    QVERIFY(subject.deactivate());
    checkCall(unsubscribe, UnregisterSlot);
    if (QTest::currentTestFailed())
        return;
    // The unsubscribe ack ends the machine and emits deactivated once.
    QVERIFY(SubscriptionBench::answer(call, message("0F", "")));
    QCOMPARE(subject.state(), int(SubscriptionCANIPStateMachine::STATE_ENDED));
    QCOMPARE(subject.deactivated->count(), 1);

    // Set up again under the same handle.
    QVERIFY(subject.activate());
    checkCall(subscribe, RegisterSlot);
}

void TestSubscriptionExecutioner::handleIsTheExecutionersOwn()
{
    Subject one = make(false, m_bench.timers());
    Subject two = make(true, m_bench.timers());
    // Each executioner gets its own 16-byte handle, so the two instances differ.
    QCOMPARE(one.handle.size(), 16);
    QCOMPARE(two.handle.size(), 16);
    QVERIFY(one.handle != two.handle);
    // It begins with the executioner's address, big-endian.
    const quint32 address = quint32(reinterpret_cast<quintptr>(one.object.get()));
    QCOMPARE(one.handle.left(4).toHex(), QByteArray::number(address, 16).rightJustified(8, '0'));
}

void TestSubscriptionExecutioner::registerReplies_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<QByteArrayList>("updates");

    addKinds("ack with value", [](QTestData &d) {
        d << false << message("0B", "0000002A00") << true << QByteArrayList{hex("2A00")};
    });
    // Three leading bytes and nothing after them: an empty value.
    addKinds("ack of 3 bytes", [](QTestData &d) { d << false << message("0B", "000000") << true << QByteArrayList{""}; });
    // Two bytes, one short of the three leading ones, still count as an ack but carry no value to
    // report.
    addKinds("ack of 2 bytes", [](QTestData &d) { d << false << message("0B", "0000") << true << QByteArrayList{}; });
    // A register request answered with an update is not acknowledged and waits for a retry like a
    // failure.
    addKinds("update instead of ack",
             [](QTestData &d) { d << false << message("0D", "0005002A") << false << QByteArrayList{}; });
    addKinds("empty reply", [](QTestData &d) { d << false << QByteArray() << false << QByteArrayList{}; });
    addKinds("failed call", [](QTestData &d) { d << true << QByteArray() << false << QByteArrayList{}; });
}

void TestSubscriptionExecutioner::registerReplies()
{
    QFETCH(bool, periodic);
    QFETCH(bool, failed);
    QFETCH(QByteArray, reply);
    QFETCH(bool, acknowledged);
    QFETCH(QByteArrayList, updates);
    Subject subject = make(periodic, m_bench.timers());
    subject.activate();
    const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
    QCOMPARE(calls.size(), 1);

    // Each row either fails the single call or answers it with the row's reply.
    QVERIFY(failed ? SubscriptionBench::fail(calls.first()) : SubscriptionBench::answer(calls.first(), reply));
    QCOMPARE(subject.activated->count(), acknowledged ? 1 : 0);
    QCOMPARE(subject.takeUpdates(), updates);
    // Anything but an ack leaves the machine waiting to retry (1).
    QCOMPARE(subject.state(), acknowledged ? 3 : 1);

    // A register error is tried again after 500 ms.
    m_bench.advance(SubscriptionCANIPStateMachine::RetryDelayMs);
    // takeSent returns the raw messages the bench sent; exactly one resend follows when the
    // request was not acknowledged.
    QCOMPARE(m_bench.takeSent().size(), acknowledged ? 0 : 1);
}

void TestSubscriptionExecutioner::givesUpAfterThreeRetries_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::newRow("on change") << false;
    QTest::newRow("periodic") << true;
}

void TestSubscriptionExecutioner::givesUpAfterThreeRetries()
{
    QFETCH(bool, periodic);
    Subject subject = make(periodic, m_bench.timers());
    subject.activate();

    int subscribes = 0;
    // The first SUBSCRIBE and three retries are each failed; after each failure, advancing one
    // retry delay sends the next, so four calls in all and none after the last.
    for (int failure = 0; failure < 4; ++failure) {
        const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
        QCOMPARE(calls.size(), 1);
        ++subscribes;
        QVERIFY(SubscriptionBench::fail(calls.first()));
        m_bench.advance(SubscriptionCANIPStateMachine::RetryDelayMs);
    }
    QCOMPARE(subscribes, 4);
    QCOMPARE(m_bench.takeCalls().size(), 0);
    QCOMPARE(subject.state(), int(SubscriptionCANIPStateMachine::STATE_ENDED));
    // Giving up emits deactivated once, and activated never fires because no request was
    // acknowledged.
    QCOMPARE(subject.deactivated->count(), 1);
    QCOMPARE(subject.activated->count(), 0);
}

void TestSubscriptionExecutioner::unregisterReplies_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ended");

    addKinds("ack", [](QTestData &d) { d << false << message("0F", "") << true; });
    // A register ack arriving as the unregister reply is not accepted as ending it.
    addKinds("other function", [](QTestData &d) { d << false << message("0B", "000000") << false; });
    addKinds("failed call", [](QTestData &d) { d << true << QByteArray() << false; });
}

void TestSubscriptionExecutioner::unregisterReplies()
{
    QFETCH(bool, periodic);
    QFETCH(bool, failed);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ended);
    // Starts from a subscribed executioner with its spies cleared.
    Subject subject = subscribed(periodic);
    QVERIFY(subject.deactivate());
    const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
    QCOMPARE(calls.size(), 1);

    QVERIFY(failed ? SubscriptionBench::fail(calls.first()) : SubscriptionBench::answer(calls.first(), reply));
    QCOMPARE(subject.deactivated->count(), ended ? 1 : 0);
    // Anything but the unsubscribe ack leaves the machine waiting to retry the unregister (5).
    QCOMPARE(subject.state(), ended ? 6 : 5);
    QVERIFY(subject.takeUpdates().isEmpty());

    // An unregister error is tried again after 500 ms.
    m_bench.advance(SubscriptionCANIPStateMachine::RetryDelayMs);
    const QList<QByteArray> sent = m_bench.takeSent();
    QCOMPARE(sent.size(), ended ? 0 : 1);
    // Byte 4 of the resend is 14, the 0E byte that marks the UNSUBSCRIBE payload in
    // requestsOnTheWire.
    if (!ended)
        QCOMPARE(quint8(sent.first().at(4)), quint8(14));
}

void TestSubscriptionExecutioner::updates_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::addColumn<QByteArray>("delivered");
    QTest::addColumn<QByteArrayList>("updates");
    QTest::addColumn<bool>("renews");

    const QByteArrayList value{hex("2A00")};
    // The rows tagged 5 and 261 remaining deliver the value without renewal; those tagged 4 and
    // none remaining deliver it and renew.
    addKinds("5 remaining", [&](QTestData &d) { d << message("0D", "0005002A00") << value << false; });
    addKinds("4 remaining", [&](QTestData &d) { d << message("0D", "0004002A00") << value << true; });
    addKinds("none remaining", [&](QTestData &d) { d << message("0D", "0000002A00") << value << true; });
    addKinds("261 remaining", [&](QTestData &d) { d << message("0D", "0105002A00") << value << false; });
    // Three bytes give an empty value and still renew; two bytes give no value and no renewal; a
    // non-update function gives neither.
    addKinds("3-byte payload", [&](QTestData &d) { d << message("0D", "000400") << QByteArrayList{""} << true; });
    addKinds("2-byte payload", [&](QTestData &d) { d << message("0D", "0004") << QByteArrayList{} << false; });
    addKinds("not an update", [&](QTestData &d) { d << message("0B", "0004002A00") << QByteArrayList{} << false; });
}

void TestSubscriptionExecutioner::updates()
{
    QFETCH(bool, periodic);
    QFETCH(QByteArray, delivered);
    QFETCH(QByteArrayList, updates);
    QFETCH(bool, renews);
    Subject subject = subscribed(periodic);

    // Delivered directly, as the register would pass it on for this handle.
    subject.handleMessage(delivered);
    QCOMPARE(subject.takeUpdates(), updates);
    // The renewal begins with the UNSUBSCRIBE.
    const QList<QByteArray> sent = m_bench.takeSent();
    QCOMPARE(sent.size(), renews ? 1 : 0);
    if (renews)
        QCOMPARE(quint8(sent.first().at(4)), quint8(14));
    // A renewal leaves the machine unregistering (4) after sending the UNSUBSCRIBE.
    QCOMPARE(subject.state(), renews ? 4 : 3);
}

void TestSubscriptionExecutioner::registerHoldsSubscribedExecutioners_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::newRow("on change") << false;
    QTest::newRow("periodic") << true;
}

void TestSubscriptionExecutioner::registerHoldsSubscribedExecutioners()
{
    QFETCH(bool, periodic);
    SubscriptionRegister *subscriptions = SubscriptionRegister::instance();
    // count returns the periodic count first and the on-change count second, as one shows.
    const std::pair<int, int> none{0, 0};
    const std::pair<int, int> one = periodic ? std::make_pair(1, 0) : std::make_pair(0, 1);
    const QByteArray update = message("0D", "0100002A");
    Subject subject = make(periodic, m_bench.timers());
    const QByteArray handle = subject.handle;

    // Before activation the executioner is not held, so dispatch reaches nothing.
    subscriptions->dispatch(handle, update);
    QCOMPARE(subscriptions->count(), none);
    QVERIFY(subject.takeUpdates().isEmpty());

    // From its SUBSCRIBE on, before any answer.
    subject.activate();
    QCOMPARE(subscriptions->count(), one);
    subscriptions->dispatch(handle, update);
    QCOMPARE(subject.takeUpdates(), QByteArrayList{hex("2A")});
    // The executioner is held only in the list of its own kind, so dispatching to the other kind
    // finds nothing.
    QVERIFY(!(periodic ? subscriptions->dispatchOnChange(handle, update)
                       : subscriptions->dispatchPeriodic(handle, update)));

    // Out as soon as its UNSUBSCRIBE is sent.
    SubscriptionBench::answer(m_bench.takeCalls().first(), message("0B", "000000"));
    // Deactivating from subscribed sends the UNSUBSCRIBE and removes the executioner at once,
    // before any reply.
    subject.deactivate();
    QCOMPARE(subscriptions->count(), none);
    QVERIFY(!subscriptions->dispatchPeriodic(handle, update));
    QVERIFY(!subscriptions->dispatchOnChange(handle, update));

    // In again with the next SUBSCRIBE; out when destroyed, which sends
    // nothing.
    SubscriptionBench::answer(m_bench.takeCalls().first(), message("0F", ""));
    // Reactivating after the unsubscribe ack registers the executioner again with its next
    // SUBSCRIBE.
    subject.activate();
    QCOMPARE(subscriptions->count(), one);
    m_bench.takeCalls();
    // Replacing the Subject destroys the executioner and its spies; destruction removes it from
    // the register without sending a request.
    subject = Subject();
    QCOMPARE(subscriptions->count(), none);
    QVERIFY(m_bench.takeCalls().isEmpty());
    // Dispatch to the old handle runs last; nothing is left registered to receive it.
    subscriptions->dispatch(handle, update);
}

void TestSubscriptionExecutioner::registerKeepsTheFirstOfAHandle()
{
    SubscriptionRegister *subscriptions = SubscriptionRegister::instance();
    // The fakes all have the same handle.
    FakeOnChangeExecutioner firstOnChange, secondOnChange;
    FakePeriodicExecutioner firstPeriodic, secondPeriodic;
    subscriptions->addOnChange(&firstOnChange);
    subscriptions->addOnChange(&secondOnChange);
    subscriptions->addPeriodic(&firstPeriodic);
    subscriptions->addPeriodic(&secondPeriodic);
    // A second executioner with a handle already held is not added, so each kind counts one.
    QCOMPARE(subscriptions->count(), std::make_pair(1, 1));

    QVERIFY(subscriptions->dispatchOnChange(firstOnChange.handle(), "a"));
    QVERIFY(subscriptions->dispatchPeriodic(firstPeriodic.handle(), "b"));
    QCOMPARE(firstOnChange.messages, QList<QByteArray>{"a"});
    QCOMPARE(firstPeriodic.messages, QList<QByteArray>{"b"});
    QVERIFY(secondOnChange.messages.isEmpty());
    QVERIFY(secondPeriodic.messages.isEmpty());

    // Either kind, periodic first.
    subscriptions->dispatch(firstPeriodic.handle(), "c");
    QCOMPARE(firstPeriodic.messages.size(), 2);
    // firstOnChange still holds one message: dispatch stopped at the periodic match.
    QCOMPARE(firstOnChange.messages.size(), 1);
    // Empties the singleton so later tests start with nothing registered.
    subscriptions->clear();
    QCOMPARE(subscriptions->count(), std::make_pair(0, 0));
}

TAVRINO_TEST_GUILESS_MAIN(TestSubscriptionExecutioner)
#include "tst_subscriptionexecutioner.moc"
