#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptiononchangebundler.h"
#include "bus/subscriptiononchangetoken.h"
#include "bus/subscriptionperiodicscheduler.h"
#include "bus/subscriptionperiodictoken.h"
#include "fakesubscriptionexecutioners.h"

#include <QtTest>

class TestSubscriptionSharing : public QObject
{
    Q_OBJECT

private slots:
    void bundlerSharesOneSubscription();
    void bundlerRenewsWhileTokensLive();
    void valuesAreForwarded();
    void schedulerSlowerSmallestPeriodTakesEffectAtOnce();
    void schedulerFasterPeriodWaitsForRenewal();
    void schedulerSamePeriodTwice();
    void schedulerEndsWithLastToken();
    void schedulerRenewsAfterGivingUp();
};

void TestSubscriptionSharing::bundlerSharesOneSubscription()
{
    FakeOnChangeExecutioner executioner;
    SubscriptionOnChangeBundler bundler(&executioner);

    auto first = bundler.subscribe();
    auto second = bundler.subscribe();
    QCOMPARE(executioner.takeCalls(), QStringList {"activate"});
    emit executioner.activated();
    QCOMPARE(executioner.takeCalls(), QStringList {});

    first.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {});
    second.reset();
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
    auto token = bundler.subscribe();
    emit executioner.activated();
    executioner.takeCalls();

    // A renewal or a subscription given up: set up again at once, each time.
    emit executioner.deactivated();
    emit executioner.deactivated();
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate", "activate"}));
}

void TestSubscriptionSharing::valuesAreForwarded()
{
    FakeOnChangeExecutioner onChange;
    SubscriptionOnChangeBundler bundler(&onChange);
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
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 60"});
    emit executioner.activated(60);

    auto slow = scheduler.subscribe(120);
    auto slower = scheduler.subscribe(300);
    QCOMPARE(executioner.takeCalls(), QStringList {});

    // Nobody needs 60 any more: end it, and set it up again at 120.
    fast.reset();
    QCOMPARE(executioner.takeCalls(), QStringList {"deactivate"});
    emit executioner.deactivated();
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
    QCOMPARE(executioner.takeCalls(), QStringList {"activate 10"});
    emit executioner.deactivated();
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
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate 60", "deactivate"}));
    emit executioner.deactivated();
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
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate 120", "activate 30"}));

    // The executioner gave up before anything was established.
    emit executioner.deactivated();
    emit executioner.deactivated();
    QCOMPARE(executioner.takeCalls(), (QStringList {"activate 30", "activate 30"}));
}

QTEST_GUILESS_MAIN(TestSubscriptionSharing)
#include "tst_subscriptionsharing.moc"
