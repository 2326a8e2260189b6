/*
 * Checks that SubscriptionOnChangeBundler and SubscriptionPeriodicScheduler let several holders
 * share one subscription through a single executioner. The first tests drive fake executioners:
 * they read back the calls those record ("activate", "activate <period>", "deactivate") and emit
 * the executioners' activated, deactivated and update signals by hand. The later tests put the
 * CANIP executioners over SubscriptionBench, whose client records each request so the test can
 * describe it, then answer or fail it. A token returned by subscribe keeps the subscription wanted
 * while it is held, and releasing the last one ends it. init and cleanup set up and tear down the
 * bench around every test function, so nothing recorded carries over.
 */
#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptiononchangebundler.h"
#include "bus/subscriptiononchangetoken.h"
#include "bus/subscriptionperiodicscheduler.h"
#include "bus/subscriptionperiodictoken.h"
#include "bus/subscriptiononchangeexecutionercanip.h"
#include "bus/subscriptionperiodicexecutionercanip.h"
#include "fakesubscriptionexecutioners.h"
#include "hexbytes.h"
#include "subscriptionbench.h"
#include "testmain.h"

#include <QtEndian>
#include <QtTest>

namespace {

// What one request sent: "SUBSCRIBE <period>" (periodic), "SUBSCRIBE" (on
// change), "UNSUBSCRIBE", or the bytes.
QString describe(const QByteArray &sent)
{
    // Byte 4 is taken as the function code; a request of five bytes or fewer gets 0 here and falls
    // through to the hex form.
    const quint8 function = sent.size() > 4 ? quint8(sent.at(4)) : 0;
    // A periodic subscribe has byte 10 at zero and more than 17 bytes, and its period is read
    // big-endian from bytes 13 to 16. For example, 00 00 00 3C there gives "SUBSCRIBE 60".
    if (function == 10 && sent.size() > 17 && sent.at(10) == 0)
        return QStringLiteral("SUBSCRIBE %1").arg(qFromBigEndian<quint32>(sent.constData() + 13));
    if (function == 10)
        return QStringLiteral("SUBSCRIBE");
    if (function == 14)
        return QStringLiteral("UNSUBSCRIBE");
    // Anything unrecognised is shown as hex, so a failed comparison prints the bytes themselves.
    return QString::fromLatin1(sent.toHex());
}

} // namespace

class TestSubscriptionSharing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after each test function and each data row, so every one
    // starts on a fresh bench.
    void init() { m_bench.setUp(); }
    void cleanup() { m_bench.tearDown(); }

    void bundlerSharesOneSubscription();
    void bundlerRenewsWhileTokensLive();
    void valuesAreForwarded();
    void schedulerSlowerSmallestPeriodTakesEffectAtOnce();
    void schedulerFasterPeriodWaitsForRenewal();
    void schedulerSamePeriodTwice();
    void schedulerEndsWithLastToken();
    void schedulerRenewsAfterGivingUp();
    void tokensOutliveWhatTheyShare();

    // Over the CANIP executioners.
    void bundlerOverTheBus();
    void schedulerOverTheBus();
    void schedulerFasterPeriodAtRenewal();
    void renewalKeepsTheSubscription_data();
    void renewalKeepsTheSubscription();
    void givingUpRegistersAgainAtOnce_data();
    void givingUpRegistersAgainAtOnce();

private:
    // What went out since the last look, described.
    QStringList sent();
    // Answers the one call made since the last look.
    void answer(const QByteArray &reply);
    void fail();

    SubscriptionBench m_bench;
};

void TestSubscriptionSharing::bundlerSharesOneSubscription()
{
    FakeOnChangeExecutioner executioner;
    SubscriptionOnChangeBundler bundler(&executioner);

    auto first = bundler.subscribe();
    auto second = bundler.subscribe();
    // Two holders give one activation; the second subscribe reaches the executioner not at all.
    QCOMPARE(executioner.takeCalls(), QStringList {"activate"});
    emit executioner.activated();
    QCOMPARE(executioner.takeCalls(), QStringList {});

    first.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {});
    second.reset();
    // Only the release of the last token ends the subscription.
    QCOMPARE(executioner.takeCalls(), QStringList {"deactivate"});
    // The end of the subscription reaches nobody: no renewal.
    emit executioner.deactivated();
    QCOMPARE(executioner.takeCalls(), QStringList {});

    // A new first user starts it again.
    auto third = bundler.subscribe();
    QCOMPARE(executioner.takeCalls(), QStringList {"activate"});
}

void TestSubscriptionSharing::bundlerRenewsWhileTokensLive()
{
    FakeOnChangeExecutioner executioner;
    SubscriptionOnChangeBundler bundler(&executioner);
    // takeCalls here throws away the setup's activate, so the comparison below sees only what the
    // deactivations cause.
    auto token = bundler.subscribe();
    emit executioner.activated();
    executioner.takeCalls();

    // A renewal or a subscription given up: set up again at once, each time.
    emit executioner.deactivated();
    emit executioner.deactivated();
    // Each deactivated signal while a token lives brings a fresh activate, so two signals give two
    // requests.
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate", "activate"}));
}

void TestSubscriptionSharing::valuesAreForwarded()
{
    FakeOnChangeExecutioner onChange;
    SubscriptionOnChangeBundler bundler(&onChange);
    // No token is held: an update is forwarded as newValue with its bytes unchanged, whether or
    // not anyone subscribed.
    QSignalSpy bundlerSpy(&bundler, &ISubscriptionOnChangeBundler::newValue);
    emit onChange.update(QByteArray::fromHex("0102"));
    QCOMPARE(bundlerSpy.count(), 1);
    QCOMPARE(bundlerSpy.at(0).at(0).toByteArray(), QByteArray::fromHex("0102"));

    FakePeriodicExecutioner periodic;
    SubscriptionPeriodicScheduler scheduler(&periodic);
    QSignalSpy schedulerSpy(&scheduler, &ISubscriptionPeriodicScheduler::newValue);
    emit periodic.update(QByteArray::fromHex("0304"));
    QCOMPARE(schedulerSpy.count(), 1);
    QCOMPARE(schedulerSpy.at(0).at(0).toByteArray(), QByteArray::fromHex("0304"));
}

void TestSubscriptionSharing::schedulerSlowerSmallestPeriodTakesEffectAtOnce()
{
    FakePeriodicExecutioner executioner;
    SubscriptionPeriodicScheduler scheduler(&executioner);

    auto fast = scheduler.subscribe(60);
    // The executioner always runs at the smallest period asked for.
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 60"});
    emit executioner.activated(60);

    auto slow = scheduler.subscribe(120);
    auto slower = scheduler.subscribe(300);
    // Periods above the running one need no new request.
    QCOMPARE(executioner.takeCalls(), QStringList {});

    // Nobody needs 60 any more: end it, and set it up again at 120.
    fast.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {"deactivate"});
    emit executioner.deactivated();
    // The set-up at 120 waits for the deactivated signal; releasing the token only asks for
    // deactivate.
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 120"});
    emit executioner.activated(120);

    // Releasing a period above the smallest changes nothing.
    slower.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {});
}

void TestSubscriptionSharing::schedulerFasterPeriodWaitsForRenewal()
{
    FakePeriodicExecutioner executioner;
    SubscriptionPeriodicScheduler scheduler(&executioner);
    auto slow = scheduler.subscribe(60);
    emit executioner.activated(60);
    executioner.takeCalls();

    // The executioner is asked (and keeps the period), but the running
    // subscription stays until its renewal.
    auto fast = scheduler.subscribe(10);
    // Unlike a slower period, a faster one is passed on at once, while the running 60 subscription
    // is not ended.
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 10"});
    emit executioner.deactivated();
    // The renewal (deactivated) sets up again at the smallest wish, 10.
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 10"});
    emit executioner.activated(10);

    // The slower wish withdrawn: 10 is still the smallest, nothing to do.
    slow.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {});
}

void TestSubscriptionSharing::schedulerSamePeriodTwice()
{
    FakePeriodicExecutioner executioner;
    SubscriptionPeriodicScheduler scheduler(&executioner);
    auto one = scheduler.subscribe(60);
    emit executioner.activated(60);
    auto two = scheduler.subscribe(60);
    executioner.takeCalls();

    // Tokens are counted per period: one of two 60 tokens going leaves 60 wanted.
    one.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {});
    // A period nobody asked for removes nothing.
    scheduler.unsubscribe(999);
    QCOMPARE(executioner.takeCalls(), QStringList {});
    two.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {"deactivate"});
}

void TestSubscriptionSharing::schedulerEndsWithLastToken()
{
    FakePeriodicExecutioner executioner;
    SubscriptionPeriodicScheduler scheduler(&executioner);
    auto token = scheduler.subscribe(60);
    emit executioner.activated(60);
    token.reset();
    // Nothing was taken since subscribe, so the list holds both the activate and the deactivate
    // from the release.
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate 60", "deactivate"}));
    emit executioner.deactivated();
    // A deactivation with no tokens left asks for nothing.
    QCOMPARE(executioner.takeCalls(), QStringList {});

    // With no subscription left, any period is set up at once.
    auto slow = scheduler.subscribe(120);
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 120"});
}

void TestSubscriptionSharing::schedulerRenewsAfterGivingUp()
{
    FakePeriodicExecutioner executioner;
    SubscriptionPeriodicScheduler scheduler(&executioner);
    auto slow = scheduler.subscribe(120);
    auto fast = scheduler.subscribe(30);
    // Nothing is established yet, so each new smallest period is asked for at once: first 120,
    // then 30.
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate 120", "activate 30"}));

    // The executioner gave up before anything was established.
    emit executioner.deactivated();
    emit executioner.deactivated();
    // Each give-up re-requests at the smallest period held, 30, never at 120.
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate 30", "activate 30"}));
}

// The sharing objects die with their datapoint, and tokens handed out may
// live longer; the executioner may die before its sharing object.
void TestSubscriptionSharing::tokensOutliveWhatTheyShare()
{
    // Passes if nothing crashes: the executioner is destroyed first, then one token, then the
    // sharing object, then the last token, for each of the two kinds.
    auto onChange = std::make_unique<FakeOnChangeExecutioner>();
    auto bundler = std::make_unique<SubscriptionOnChangeBundler>(onChange.get());
    auto onChangeToken = bundler->subscribe();
    auto secondOnChangeToken = bundler->subscribe();
    onChange.reset();
    onChangeToken.reset(); // the bundler is there, its executioner is not
    bundler.reset();
    secondOnChangeToken.reset();

    auto periodic = std::make_unique<FakePeriodicExecutioner>();
    auto scheduler = std::make_unique<SubscriptionPeriodicScheduler>(periodic.get());
    auto periodicToken = scheduler->subscribe(60);
    auto secondPeriodicToken = scheduler->subscribe(60);
    periodic.reset();
    periodicToken.reset();
    scheduler.reset();
    secondPeriodicToken.reset();
}

// takeSent empties the record, so each call sees only what went out since the previous call.
QStringList TestSubscriptionSharing::sent()
{
    QStringList described;
    for (const QByteArray &bytes : m_bench.takeSent())
        described << describe(bytes);
    return described;
}

void TestSubscriptionSharing::answer(const QByteArray &reply)
{
    // takeCalls removes the pending calls, so answer and fail also clear what the next check sees.
    // Exactly one call must be waiting.
    const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
    QCOMPARE(calls.size(), 1);
    // The QVERIFY fails when the bench reports that it could not deliver the reply to that call.
    QVERIFY(SubscriptionBench::answer(calls.first(), reply));
}

void TestSubscriptionSharing::fail()
{
    const QList<FakeCANIPClient::Call> calls = m_bench.takeCalls();
    QCOMPARE(calls.size(), 1);
    QVERIFY(SubscriptionBench::fail(calls.first()));
}

void TestSubscriptionSharing::bundlerOverTheBus()
{
    SubscriptionOnChangeExecutionerCANIP executioner(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionOnChangeBundler bundler(&executioner);
    QSignalSpy values(&bundler, &ISubscriptionOnChangeBundler::newValue);

    auto first = bundler.subscribe();
    auto second = bundler.subscribe();
    // Two holders, one request on the client.
    QCOMPARE(m_bench.client()->calls.size(), 1);
    // The subscribe's answer carries a value: the byte 14 at its end reaches the bundler's users
    // as the first newValue.
    answer(message("0B", "00000014"));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().at(0).toByteArray(), hex("14"));

    first.reset();
    QCOMPARE(sent(), QStringList());
    second.reset();
    // Only the last release sends an UNSUBSCRIBE.
    QCOMPARE(sent(), QStringList{"UNSUBSCRIBE"});
}

void TestSubscriptionSharing::schedulerOverTheBus()
{
    SubscriptionPeriodicExecutionerCANIP executioner(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionPeriodicScheduler scheduler(&executioner);

    auto fast = scheduler.subscribe(60);
    // calls.value(0) looks at the pending request without taking it; answer below takes and
    // answers it.
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), QStringLiteral("SUBSCRIBE 60"));
    answer(message("0B", "000000"));
    auto slow = scheduler.subscribe(120);
    auto same = scheduler.subscribe(120);
    // The two 120 tokens send nothing while 60 runs.
    QCOMPARE(sent(), QStringList());

    // Nobody needs 60 any more: ended, and set up again at 120.
    fast.reset();
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), QStringLiteral("UNSUBSCRIBE"));
    answer(message("0F", ""));
    // The SUBSCRIBE at 120 goes out only once the UNSUBSCRIBE has been answered.
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), QStringLiteral("SUBSCRIBE 120"));
    answer(message("0B", "000000"));

    // Two tokens of one period: releasing one changes nothing.
    same.reset();
    QCOMPARE(sent(), QStringList());
    slow.reset();
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), QStringLiteral("UNSUBSCRIBE"));
    answer(message("0F", ""));
    // After the last UNSUBSCRIBE is answered, nothing is sent again, because no token is held.
    QCOMPARE(sent(), QStringList());

    // Nothing subscribed any more: the next wish is set up at once.
    auto again = scheduler.subscribe(300);
    QCOMPARE(sent(), QStringList{"SUBSCRIBE 300"});
}

void TestSubscriptionSharing::schedulerFasterPeriodAtRenewal()
{
    SubscriptionPeriodicExecutionerCANIP executioner(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionPeriodicScheduler scheduler(&executioner);
    auto slow = scheduler.subscribe(60);
    answer(message("0B", "000000"));

    // Refused while subscribed; kept for the next set-up.
    auto fast = scheduler.subscribe(10);
    // Over the bus a faster period sends nothing while subscribed; the executioner keeps it for
    // later.
    QCOMPARE(sent(), QStringList());
    // This update makes the executioner renew; answering its UNSUBSCRIBE lets the new set-up go
    // out at 10 instead of 60.
    executioner.handleMessage(message("0D", "0004002A"));
    answer(message("0F", ""));
    QCOMPARE(sent(), QStringList{"SUBSCRIBE 10"});
}

void TestSubscriptionSharing::renewalKeepsTheSubscription_data()
{
    QTest::addColumn<bool>("periodic");
    // Each row runs the same body once for each kind of sharing object.
    QTest::newRow("on change") << false;
    QTest::newRow("periodic") << true;
}

// Few updates left: unsubscribed and subscribed anew, while the values go on
// reaching the users.
void TestSubscriptionSharing::renewalKeepsTheSubscription()
{
    QFETCH(bool, periodic);
    // Both executioners are built in every row over the same bench. Only the one that gets a token
    // sends anything, so the bench sees one stream of requests.
    SubscriptionOnChangeExecutionerCANIP onChange(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionPeriodicExecutionerCANIP periodicExecutioner(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionOnChangeBundler bundler(&onChange);
    SubscriptionPeriodicScheduler scheduler(&periodicExecutioner);
    // The string form of SIGNAL is used because the spied object's type differs between the rows;
    // the cast gives the conditional one type.
    QSignalSpy values(periodic ? static_cast<QObject *>(&scheduler) : &bundler, SIGNAL(newValue(QByteArray)));
    // shared_ptr<void> can hold the token of either kind.
    std::shared_ptr<void> token;
    if (periodic)
        token = scheduler.subscribe(60);
    else
        token = bundler.subscribe();
    const auto deliver = [&](const QByteArray &bytes) {
        periodic ? periodicExecutioner.handleMessage(bytes) : onChange.handleMessage(bytes);
    };
    const QString subscribe = periodic ? "SUBSCRIBE 60" : "SUBSCRIBE";
    // The subscribe's answer yields a value too; clearing the spy makes the count below start from
    // the updates.
    answer(message("0B", "000000"));
    values.clear();

    deliver(message("0D", "0005002A"));
    // The first update brings no request; the next one starts the renewal.
    QCOMPARE(sent(), QStringList());
    deliver(message("0D", "0004002B"));
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), QStringLiteral("UNSUBSCRIBE"));
    answer(message("0F", ""));
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), subscribe);
    answer(message("0B", "0000002C"));
    // The three values are 2A and 2B from the two updates and 2C from the answer to the renewed
    // subscribe, so users see no gap.
    QCOMPARE(values.count(), 3);
    QCOMPARE(values.at(2).at(0).toByteArray(), hex("2C"));

    // Without users the renewal's end is the end.
    deliver(message("0D", "0001002D"));
    QCOMPARE(describe(m_bench.client()->calls.value(0).payload), QStringLiteral("UNSUBSCRIBE"));
    // The token goes while the renewal's UNSUBSCRIBE is still in flight; once that is answered,
    // nothing is subscribed again.
    token.reset();
    answer(message("0F", ""));
    QCOMPARE(sent(), QStringList());
}

void TestSubscriptionSharing::givingUpRegistersAgainAtOnce_data()
{
    QTest::addColumn<bool>("periodic");
    QTest::newRow("on change") << false;
    QTest::newRow("periodic") << true;
}

void TestSubscriptionSharing::givingUpRegistersAgainAtOnce()
{
    QFETCH(bool, periodic);
    SubscriptionOnChangeExecutionerCANIP onChange(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionPeriodicExecutionerCANIP periodicExecutioner(0, 3, 0x1234, 2, nullptr, m_bench.timers());
    SubscriptionOnChangeBundler bundler(&onChange);
    SubscriptionPeriodicScheduler scheduler(&periodicExecutioner);
    std::shared_ptr<void> token;
    if (periodic)
        token = scheduler.subscribe(60);
    else
        token = bundler.subscribe();

    // The first request and its three retries fail.
    for (int attempt = 0; attempt < 3; ++attempt) {
        fail();
        m_bench.advance(500);
    }
    // The fourth failure is the last; no time is advanced after it.
    fail();
    // Given up; with a token held it starts over, without waiting.
    QCOMPARE(sent(), QStringList{periodic ? "SUBSCRIBE 60" : "SUBSCRIBE"});
}

TAVRINO_TEST_GUILESS_MAIN(TestSubscriptionSharing)
#include "tst_subscriptionsharing.moc"
