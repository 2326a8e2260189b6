/*
 * Tests the local time providers and the holder that hands one of them to the rest of the program.
 * The EU summer-time rule is checked on its own first. Then come an RTC provider that shifts a
 * clock by the appliance's daylight-saving setting, an internal provider that follows the
 * process's time zone, a PL5 provider that takes its time from a subscribed timestamp datapoint,
 * and an ApplianceClock that reads the appliance once and runs on from a millisecond counter.
 * initTestCase must fix the time zone before any local time is built, and cleanup clears the
 * holder and the subscription factory so nothing a test installed outlives it.
 */
#include "benchaddress.h"
#include "bus/subscriptionexecutionerfactory.h"
#include "datapointbench.h"
#include "datapoints/applianceclock.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointtimestamp.h"
#include "datapoints/pl5systemtimeprovider.h"
#include "datapoints/rtcsystemtimeprovider.h"
#include "dictionary/obdmetadatapoint.h"
#include "fakesubscriptionexecutioners.h"
#include "foundation/internalsystemtimeprovider.h"
#include "foundation/localtimeprovider.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <ctime>

namespace {

// Parses "yyyy-MM-dd HH:mm:ss" by splitting at the single space and reading each half as ISO;
// QStringList::value gives an empty string instead of failing when the time half is missing. The
// default spec is UTC, so rows are instants unless a test passes Qt::LocalTime.
QDateTime at(const char *text, Qt::TimeSpec spec = Qt::UTC)
{
    const QStringList parts = QString::fromLatin1(text).split(' ');
    return QDateTime(QDate::fromString(parts.value(0), Qt::ISODate), QTime::fromString(parts.value(1), Qt::ISODate),
                     spec);
}

// Formats without a zone or milliseconds, so comparisons look at the wall clock only: a UTC and a
// local value with the same digits print alike, and the 700 ms in settingTheApplianceClock cannot
// show.
QString wallClock(const QDateTime &dateTime)
{
    return dateTime.toString("yyyy-MM-dd HH:mm:ss");
}

// A clock and a daylight-saving setting the test sets by hand.
struct Installation
{
    // The system clock the provider reads; the lambda reads this field live, so changing it
    // between calls moves the provider's time.
    QDateTime now;
    // The provider's setting lambda returns true only for On, so Off and Unreadable give it the
    // same answer.
    enum Setting { Off, On, Unreadable } setting = On;
    // Counted on each call of the setting lambda, so a test can check that the setting is asked
    // again rather than kept.
    int settingReads = 0;

    // Both lambdas capture this, so the Installation must outlive the provider it returns, and
    // edits to its fields show up on the next query.
    RTCSystemTimeProvider provider()
    {
        return RTCSystemTimeProvider(
            [this] {
                ++settingReads;
                return setting == On;
            },
            [this] { return now; });
    }
};

// Gives fixed answers so forwarding through the holder can be told apart from the system's.
// isDaylightTime is true only for dates in 2001, which shows that the argument itself reaches the
// provider.
class FixedProvider : public ILocalTimeProvider
{
public:
    QDateTime currentDateTime() override { return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)); }
    bool isDaylightSavingActive() override { return true; }
    bool hasDaylightSaving() override { return true; }
    bool isDaylightTime(const QDateTime &dateTime) override { return dateTime.date().year() == 2001; }
};

// Index given to the daylight-saving setting's dictionary entry in
// rtcReadsTheDaylightSavingDatapoint.
constexpr uint16_t DaylightSaving = 0x3043;

// 2024-07-01 12:34:56 as the 6-byte time of day.
const QByteArray Midsummer = QByteArray::fromHex("8029b302c839");
// Made after the test has chosen the time zone.
QDateTime midsummerTime()
{
    // Built with no spec, so it is local time in the zone initTestCase set; the Midsummer bytes
    // must read back as exactly this value.
    return QDateTime(QDate(2024, 7, 1), QTime(12, 34, 56));
}
// 2024-07-01 12:35:16.
const QByteArray Twenty = QByteArray::fromHex("a077b302c839");

} // namespace

class TestLocalTimeProvider : public QObject
{
    Q_OBJECT

    static constexpr uint16_t SystemTime = 0x3042;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void europeanRule_data();
    void europeanRule();
    void rtcClock_data();
    void rtcClock();
    void rtcDaylightTimeFollowsTheSeason();
    void internalProviderFollowsTheSystemZone();
    void holderForwardsToTheCurrentProvider();
    void rtcReadsTheDaylightSavingDatapoint_data();
    void rtcReadsTheDaylightSavingDatapoint();
    void pl5FollowsItsDatapoint();
    void pl5KeepsTheLastValidTime();
    void pl5WithoutSubscription();
    void applianceClockRunsOnFromOneReading();
    void applianceClockUnreadable();
    void applianceClockReadAgain();
    void settingTheApplianceClock_data();
    void settingTheApplianceClock();

private:
    // Makes a fresh timestamp datapoint on the system time index on each call, all sharing
    // m_systemTimeEntry. The caller owns the result, and the entry, a member, outlives it.
    std::unique_ptr<MetaDataPointTimestamp> systemTime();

    // Set up in init and torn down in cleanup, so each test starts from the bench's fresh state.
    DataPointBench m_bench{Line, NodeId};
    ObdMetaDataPointTimestamp m_systemTimeEntry;
};

void TestLocalTimeProvider::initTestCase()
{
    // The system zone's answers are checked against a zone with summer time.
    qputenv("TZ", "Europe/Amsterdam");
    // tzset makes the C library take the new TZ now; without it, local conversions could keep
    // using the zone read at start-up.
    tzset();
}

void TestLocalTimeProvider::init()
{
    m_bench.setUp();
}

void TestLocalTimeProvider::cleanup()
{
    // Providers handed to the holder live on a test's stack, so the holder must drop its pointer
    // before the next test uses it.
    LocalTimeProvider::resetForTesting();
    // The makers tests install capture locals by reference; left installed, they would write into
    // a finished test's frame.
    SubscriptionExecutionerFactory::resetForTesting();
    m_bench.tearDown();
}

void TestLocalTimeProvider::europeanRule_data()
{
    QTest::addColumn<QDateTime>("t");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<bool>("daylight");

    // Start and end days: 2024 31 March / 27 October, 2025 30 / 26,
    // 2026 29 / 25, 2000 26 / 29.
    const struct
    {
        const char *start;
        const char *end;
    } years[] = {
        {"2024-03-31", "2024-10-27"},
        {"2025-03-30", "2025-10-26"},
        {"2026-03-29", "2026-10-25"},
        {"2000-03-26", "2000-10-29"},
    };
    // Each year gets eight rows. For unshifted readings both switches fall at 02:00; for shifted
    // ones spring falls at 01:00 and autumn at 03:00. Daylight holds strictly after the spring
    // second and stops at the autumn second: 2024-03-31 02:00:00 unshifted is false and 02:00:01
    // true, while 2024-10-27 01:59:59 is true and 02:00:00 false.
    for (const auto &year : years) {
        const QString start = year.start, end = year.end;
        // Names each row by its text and shift, and parses the text in UTC through at().
        auto row = [&](const QString &dateTime, bool shifted, bool daylight) {
            QTest::addRow("%s %s", qPrintable(dateTime), shifted ? "shifted" : "unshifted")
                << at(qPrintable(dateTime)) << shifted << daylight;
        };
        row(start + " 02:00:00", false, false);
        row(start + " 02:00:01", false, true);
        row(end + " 01:59:59", false, true);
        row(end + " 02:00:00", false, false);
        row(start + " 01:00:00", true, false);
        row(start + " 01:00:01", true, true);
        row(end + " 02:59:59", true, true);
        row(end + " 03:00:00", true, false);
    }
    // The week before each switch is not the last Sunday.
    QTest::newRow("2024-03-24 12:00") << at("2024-03-24 12:00:00") << false << false;
    // One week before the autumn switch it is still summer; only the last Sunday of October ends
    // it.
    QTest::newRow("2024-10-20 12:00") << at("2024-10-20 12:00:00") << false << true;
    QTest::newRow("midsummer") << at("2024-07-01 12:00:00") << false << true;
    QTest::newRow("new year") << at("2024-01-01 00:00:00") << false << false;
    // A local reading of the zone the process runs in gives the same answer.
    QTest::newRow("local reading") << at("2024-03-31 01:30:00", Qt::LocalTime) << true << true;
}

// QTEST compares the rule's answer with the row's daylight column by name; the shifted flag goes
// in as the rule's second argument.
void TestLocalTimeProvider::europeanRule()
{
    QFETCH(QDateTime, t);
    QFETCH(bool, shifted);
    QTEST(isEUDaylightSavingTime(t, shifted), "daylight");
}

// Expected local times follow the unshifted boundaries of europeanRule. With the setting on,
// 2024-03-31 02:00:01 UTC becomes 03:00:01, while the switch second itself and any time outside
// summer stay as they are.
void TestLocalTimeProvider::rtcClock_data()
{
    QTest::addColumn<QDateTime>("system");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("local");

    QTest::newRow("spring switch itself")
        << at("2024-03-31 02:00:00") << int(Installation::On) << "2024-03-31 02:00:00";
    QTest::newRow("after the spring switch")
        << at("2024-03-31 02:00:01") << int(Installation::On) << "2024-03-31 03:00:01";
    QTest::newRow("before the autumn switch")
        << at("2024-10-27 01:59:59") << int(Installation::On) << "2024-10-27 02:59:59";
    QTest::newRow("autumn switch itself")
        << at("2024-10-27 02:00:00") << int(Installation::On) << "2024-10-27 02:00:00";
    // Off and Unreadable both leave a summer time unshifted.
    QTest::newRow("summer, setting off") << at("2024-07-01 12:00:00") << int(Installation::Off)
                                         << "2024-07-01 12:00:00";
    QTest::newRow("summer, setting unreadable")
        << at("2024-07-01 12:00:00") << int(Installation::Unreadable) << "2024-07-01 12:00:00";
    QTest::newRow("winter, setting on") << at("2024-01-15 23:30:00") << int(Installation::On) << "2024-01-15 23:30:00";
    // The added hour carries into the next day: 23:30 on 1 July becomes 00:30 on 2 July.
    QTest::newRow("summer midnight, setting on")
        << at("2024-07-01 23:30:00") << int(Installation::On) << "2024-07-02 00:30:00";
}

void TestLocalTimeProvider::rtcClock()
{
    QFETCH(QDateTime, system);
    QFETCH(int, setting);
    QFETCH(QString, local);

    Installation installation;
    installation.now = system;
    installation.setting = Installation::Setting(setting);
    RTCSystemTimeProvider provider = installation.provider();

    QCOMPARE(wallClock(provider.currentDateTime()), local);
    QVERIFY(installation.settingReads > 0); // the setting is read on every query
    // The active flag follows the setting alone, so the winter row with the setting on still
    // expects true.
    QCOMPARE(provider.isDaylightSavingActive(), setting == Installation::On);
    // hasDaylightSaving is expected true exactly when the wall clock was moved, so it tells
    // whether summer time applies now, not whether the setting is on: winter with the setting on
    // gives false.
    QCOMPARE(provider.hasDaylightSaving(), wallClock(system) != local);

    // Through the holder the whole program sees the same time.
    LocalTimeProvider::instance().setProvider(&provider);
    QCOMPARE(wallClock(LocalTimeProvider::instance().currentDateTime()), local);
}

void TestLocalTimeProvider::rtcDaylightTimeFollowsTheSeason()
{
    Installation installation;
    RTCSystemTimeProvider provider = installation.provider();
    // 01:30 UTC on the spring switch day lies between the shifted boundary 01:00 and the unshifted
    // 02:00 of europeanRule, so the two readings disagree on it. Between the checks below, only
    // the provider's own clock changes.
    const QDateTime earlyOnSwitchDay = at("2024-03-31 01:30:00");

    installation.now = at("2024-02-01 12:00:00");
    QVERIFY(!provider.isDaylightTime(earlyOnSwitchDay));
    installation.now = at("2024-06-01 12:00:00");
    // Cleared so that the next check counts only its own reads.
    installation.settingReads = 0;
    QVERIFY(provider.isDaylightTime(earlyOnSwitchDay));
    // One query, one read of the setting from the appliance.
    QCOMPARE(installation.settingReads, 1);
    QVERIFY(provider.isDaylightTime(at("2024-08-01 12:00:00")));
    QVERIFY(!provider.isDaylightTime(at("2024-12-01 12:00:00")));

    // Once the setting no longer reads as on, even August is not daylight time, and the provider
    // reports no daylight saving.
    installation.setting = Installation::Unreadable;
    QVERIFY(!provider.isDaylightTime(at("2024-08-01 12:00:00")));
    QVERIFY(!provider.hasDaylightSaving());
}

void TestLocalTimeProvider::internalProviderFollowsTheSystemZone()
{
    QDateTime now = at("2024-07-01 12:00:00", Qt::LocalTime);
    // The lambda captures now by reference, so assigning now below changes what the provider
    // reports.
    InternalSystemTimeProvider provider([&now] { return now; });
    QCOMPARE(provider.currentDateTime(), now);
    QVERIFY(provider.isDaylightSavingActive());
    QVERIFY(provider.hasDaylightSaving());
    // In January the zone is on standard time, so daylight saving is inactive while the zone still
    // has it.
    now = at("2024-01-01 12:00:00", Qt::LocalTime);
    QVERIFY(!provider.isDaylightSavingActive());
    QVERIFY(provider.hasDaylightSaving());

    // In the Amsterdam zone the spring switch on 2024-03-31 moves clocks from 02:00 to 03:00
    // local, so 03:30 is summer time and 01:30 is not.
    QVERIFY(provider.isDaylightTime(at("2024-03-31 03:30:00", Qt::LocalTime)));
    QVERIFY(!provider.isDaylightTime(at("2024-03-31 01:30:00", Qt::LocalTime)));
    // A UTC value counts as not daylight time even in July, since UTC has no summer time.
    QVERIFY(!provider.isDaylightTime(at("2024-07-01 12:00:00", Qt::UTC)));

    // Without a clock of its own it reads the system clock.
    InternalSystemTimeProvider system;
    // The default constructor reads the system clock; one second of slack covers two reads that
    // fall on either side of a tick.
    QVERIFY(qAbs(system.currentDateTime().secsTo(QDateTime::currentDateTime())) <= 1);
    QCOMPARE(system.currentDateTime().timeSpec(), Qt::LocalTime);
}

void TestLocalTimeProvider::holderForwardsToTheCurrentProvider()
{
    LocalTimeProvider &holder = LocalTimeProvider::instance();
    // The operating system's time until another provider is set.
    QVERIFY(qAbs(holder.currentDateTime().secsTo(QDateTime::currentDateTime())) <= 1);
    // July local time is summer time in the zone initTestCase chose.
    QCOMPARE(holder.isDaylightTime(at("2024-07-01 12:00:00", Qt::LocalTime)), true);

    FixedProvider fixed;
    holder.setProvider(&fixed);
    QCOMPARE(holder.currentDateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    QVERIFY(holder.isDaylightSavingActive());
    QVERIFY(holder.hasDaylightSaving());
    QVERIFY(holder.isDaylightTime(at("2001-01-01 00:00:00")));
    QVERIFY(!holder.isDaylightTime(at("2002-01-01 00:00:00")));

    // With a null provider, every query gives the empty answer: an invalid time and false.
    holder.setProvider(nullptr);
    QVERIFY(!holder.currentDateTime().isValid());
    QVERIFY(!holder.isDaylightSavingActive());
    QVERIFY(!holder.hasDaylightSaving());
    QVERIFY(!holder.isDaylightTime(at("2001-01-01 00:00:00")));
}

void TestLocalTimeProvider::rtcReadsTheDaylightSavingDatapoint_data()
{
    QTest::addColumn<QByteArray>("raw"); // null: the read fails
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << QByteArray::fromHex("01") << true;
    QTest::newRow("any value above 0") << QByteArray::fromHex("02") << true;
    QTest::newRow("off") << QByteArray::fromHex("00") << false;
    QTest::newRow("no value") << QByteArray::fromHex("ff") << false;
    QTest::newRow("unreadable") << QByteArray() << false;
}

void TestLocalTimeProvider::rtcReadsTheDaylightSavingDatapoint()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, on);
    ObdMetaDataPointEnum entry;
    entry.Index = DaylightSaving;
    // A setting datapoint on the bench's node and handler at the DaylightSaving index, with no
    // properties record and sub-index 0.
    MetaDataPointEnum setting(&m_bench.node, &m_bench.handler, &entry, nullptr, 0);
    // The unreadable row leaves the address without a value on the bus.
    if (!raw.isNull())
        m_bench.bus.setValue(Line, NodeId, DaylightSaving, 0, raw);
    // A stale cached value plays no part: the setting is read now.
    setting.onNewValue(QByteArray::fromHex("01"));

    const QDateTime now = at("2024-07-01 12:00:00");
    // This constructor takes the setting datapoint itself and a fixed clock, so each setting query
    // goes over the bus.
    RTCSystemTimeProvider provider(&setting, [now] { return now; });
    QCOMPARE(provider.isDaylightSavingActive(), on);
    // Exactly one blocking read serves one query of the active flag.
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    // With the setting on, noon UTC on 1 July shows as 13:00.
    QCOMPARE(wallClock(provider.currentDateTime()),
             QString::fromLatin1(on ? "2024-07-01 13:00:00" : "2024-07-01 12:00:00"));
    QCOMPARE(provider.isDaylightTime(at("2024-08-01 12:00:00")), on);
    // The later queries read the setting again, so the count passes one; the provider never writes
    // the setting.
    QVERIFY(m_bench.bus.syncReadCount > 1);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestLocalTimeProvider::pl5FollowsItsDatapoint()
{
    FakePeriodicExecutioner *executioner = nullptr;
    // Only the maker call for the system time index is kept, so the executioner checked is the
    // provider's own.
    SubscriptionExecutionerFactory::setPeriodicMaker([&](uint8_t, uint8_t, uint16_t index, uint8_t) {
        auto fake = std::make_unique<FakePeriodicExecutioner>();
        if (index == SystemTime)
            executioner = fake.get();
        return fake;
    });
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, Midsummer);
    ObdMetaDataPointTimestamp entry;
    entry.Index = SystemTime;
    MetaDataPointTimestamp source(&m_bench.node, &m_bench.handler, &entry, nullptr, 0);

    // Constructing the provider subscribes at once; the fake records the activation with 20, and
    // the first value is fetched asynchronously.
    auto provider = std::make_unique<PL5SystemTimeProvider>(&source);
    QVERIFY(executioner);
    QCOMPARE(executioner->takeCalls(), QStringList{QStringLiteral("activate 20")});
    // The first value comes from an asynchronous read, never a blocking one.
    QVERIFY(!provider->currentDateTime().isValid());
    // QTRY_COMPARE spins the event loop until the answer to the asynchronous read arrives.
    QTRY_COMPARE(provider->currentDateTime(), midsummerTime());
    QCOMPARE(m_bench.bus.syncReadCount, 0);
    // The time came from one asynchronous read and no blocking one.
    QCOMPARE(m_bench.bus.asyncReadCount, 1);

    // The subscription's updates move the clock on.
    emit executioner->update(Twenty);
    // The provider reports the last received time as it stands; Twenty is 20 seconds after
    // Midsummer.
    QCOMPARE(provider->currentDateTime(), midsummerTime().addSecs(20));

    // The program's clock is the device's, without daylight saving.
    LocalTimeProvider::instance().setProvider(provider.get());
    QCOMPARE(LocalTimeProvider::instance().currentDateTime(), midsummerTime().addSecs(20));
    // Device time carries no summer time, so both flags are false, and isDaylightTime is false
    // even at midsummer.
    QVERIFY(!provider->isDaylightSavingActive());
    QVERIFY(!provider->hasDaylightSaving());
    QVERIFY(!LocalTimeProvider::instance().isDaylightTime(midsummerTime()));
    // Cleared before the provider is destroyed, so the holder never points at a dead object.
    LocalTimeProvider::resetForTesting();

    // Releasing the provider ends the subscription.
    provider.reset();
    QCOMPARE(executioner->takeCalls(), QStringList{QStringLiteral("deactivate")});
}

void TestLocalTimeProvider::pl5KeepsTheLastValidTime()
{
    FakePeriodicExecutioner *executioner = nullptr;
    // Every maker call is kept here, since only one subscription is made.
    SubscriptionExecutionerFactory::setPeriodicMaker([&](uint8_t, uint8_t, uint16_t, uint8_t) {
        auto fake = std::make_unique<FakePeriodicExecutioner>();
        executioner = fake.get();
        return fake;
    });
    // The first asynchronous read fails, so the provider starts with no time.
    m_bench.bus.failAllReads = true;
    ObdMetaDataPointTimestamp entry;
    entry.Index = SystemTime;
    MetaDataPointTimestamp source(&m_bench.node, &m_bench.handler, &entry, nullptr, 0);
    PL5SystemTimeProvider provider(&source);
    QTRY_COMPARE(m_bench.bus.asyncReadCount, 1);
    // Lets the failed read's answer be delivered before checking that nothing was set.
    QCoreApplication::processEvents();
    QVERIFY(!provider.currentDateTime().isValid());

    const QByteArray invalid[] = {
        QByteArray(6, '\0'),                   // not set
        QByteArray::fromHex("8029b302c8"),     // 5 bytes
        QByteArray::fromHex("8029b302c83900"), // 7 bytes
        QByteArray::fromHex("ffffff0fc839"),   // 74 o'clock
    };
    // None of these updates sets a time while no valid one has arrived.
    for (const QByteArray &raw : invalid) {
        emit executioner->update(raw);
        QVERIFY(!provider.currentDateTime().isValid());
    }
    emit executioner->update(Midsummer);
    QCOMPARE(provider.currentDateTime(), midsummerTime());
    // After a valid time, bad updates are ignored and the last valid time stays.
    for (const QByteArray &raw : invalid) {
        emit executioner->update(raw);
        QCOMPARE(provider.currentDateTime(), midsummerTime());
    }
}

void TestLocalTimeProvider::pl5WithoutSubscription()
{
    // While no executioner serves the address there is no token; the first
    // read still sets the time.
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, Midsummer);
    ObdMetaDataPointTimestamp entry;
    entry.Index = SystemTime;
    MetaDataPointTimestamp source(&m_bench.node, &m_bench.handler, &entry, nullptr, 0);
    PL5SystemTimeProvider provider(&source);
    // The time arrives through the asynchronous read, so the check waits on the event loop.
    QTRY_COMPARE(provider.currentDateTime(), midsummerTime());

    // A null source gives a provider with no time, and updateTimeOfDay on it leaves the time
    // invalid.
    PL5SystemTimeProvider none(nullptr);
    QVERIFY(!none.currentDateTime().isValid());
    none.updateTimeOfDay();
    QVERIFY(!none.currentDateTime().isValid());
}

std::unique_ptr<MetaDataPointTimestamp> TestLocalTimeProvider::systemTime()
{
    m_systemTimeEntry.Index = SystemTime;
    return std::make_unique<MetaDataPointTimestamp>(&m_bench.node, &m_bench.handler, &m_systemTimeEntry, nullptr, 0);
}

void TestLocalTimeProvider::applianceClockRunsOnFromOneReading()
{
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, Midsummer);
    auto source = systemTime();
    qint64 ms = 1000;
    // The clock takes its source, a system clock it falls back on, and a millisecond counter it
    // runs on from. The 2030 system time shows that the appliance's reading wins when there is
    // one.
    ApplianceClock clock(source.get(), [] { return at("2030-01-01 00:00:00", Qt::LocalTime); }, [&ms] { return ms; });
    QCOMPARE(clock.now(), midsummerTime());
    // The clock runs on by itself, whether or not the appliance's does.
    ms += 90500;
    QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-01 12:36:26"));
    // Running on needs no further read of the appliance.
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    // Days later, on the wall clock.
    ms += qint64(12 * 24 + 11) * 3600 * 1000;
    QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-13 23:36:26"));
    QCOMPARE(m_bench.bus.syncReadCount, 1);
}

void TestLocalTimeProvider::applianceClockUnreadable()
{
    const QDateTime system = at("2030-01-01 00:00:00", Qt::LocalTime);
    // A value the clock treats as not set makes it fall back to the system clock.
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, QByteArray(6, '\0')); // not set
    auto notSet = systemTime();
    ApplianceClock unset(notSet.get(), [system] { return system; });
    QCOMPARE(unset.now(), system);

    // Clears the counters so the next check counts only the second clock's reads.
    m_bench.bus.clearRecords();
    m_bench.bus.failAllReads = true;
    auto source = systemTime();
    ApplianceClock unreadable(source.get(), [system] { return system; });
    QCOMPARE(unreadable.now(), system);
    // Tried once, not at every look.
    QCOMPARE(unreadable.now(), system);
    QCOMPARE(m_bench.bus.syncReadCount, 1);

    // Without a source, the clock shows the system time and refuses to be set.
    ApplianceClock none(nullptr, [system] { return system; });
    QCOMPARE(none.now(), system);
    QVERIFY(!none.set(midsummerTime()));
}

void TestLocalTimeProvider::applianceClockReadAgain()
{
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, Midsummer);
    auto source = systemTime();
    qint64 ms = 0;
    // SystemClock() supplies the fallback; the counter starts at 0, so the readings below are
    // Midsummer plus the elapsed milliseconds.
    ApplianceClock clock(source.get(), SystemClock(), [&ms] { return ms; });
    QCOMPARE(clock.now(), midsummerTime());

    // Set at the appliance, or by another unit: shown once read again, and
    // running on from there.
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, Twenty);
    ms += 5000;
    QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-01 12:35:01"));
    // refresh reads the appliance again and restarts the clock from there, 12:35:16, which then
    // runs 10 s on to 12:35:26.
    QVERIFY(clock.refresh());
    QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-01 12:35:16"));
    ms += 10000;
    QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-01 12:35:26"));

    // Unreadable then: it runs on from the last reading, said once.
    m_bench.bus.failAllReads = true;
    LogCapture log;
    // Both failed refreshes leave the clock on its last reading, and the log line appears only
    // once.
    QVERIFY(!clock.refresh());
    QVERIFY(!clock.refresh());
    // No time has passed on the counter, so the clock still shows 12:35:26.
    QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-01 12:35:26"));
    QCOMPARE(log.linesContaining(QStringLiteral("could not be read again")).size(), 1);
    // A clock with no source cannot refresh.
    QVERIFY(!ApplianceClock(nullptr).refresh());

    // The holder reads again the clock it was handed, and none after a reset.
    LocalTimeProvider &holder = LocalTimeProvider::instance();
    // With no refresher handed over, the holder reports failure.
    QVERIFY(!holder.refreshClock());
    int refreshes = 0;
    holder.setClockRefresher([&refreshes] { return ++refreshes > 0; });
    QVERIFY(holder.refreshClock());
    QCOMPARE(refreshes, 1);
    // The reset drops the refresher too, so the counter stays at 1.
    LocalTimeProvider::resetForTesting();
    QVERIFY(!holder.refreshClock());
    QCOMPARE(refreshes, 1);
}

void TestLocalTimeProvider::settingTheApplianceClock_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("the appliance takes it") << true;
    QTest::newRow("the write fails") << false;
}

void TestLocalTimeProvider::settingTheApplianceClock()
{
    QFETCH(bool, writable);
    m_bench.bus.setValue(Line, NodeId, SystemTime, 0, Midsummer);
    m_bench.bus.failAllWrites = !writable;
    auto source = systemTime();
    qint64 ms = 0;
    ApplianceClock clock(source.get(), SystemClock(), [&ms] { return ms; });
    QCOMPARE(clock.now(), midsummerTime());

    // The 700 ms lets the test see that only whole seconds reach the appliance.
    const QDateTime wanted(QDate(2026, 12, 1), QTime(8, 15, 30, 700), Qt::LocalTime);
    // set reports whether the appliance accepted the write.
    QCOMPARE(clock.set(wanted), writable);
    ms += 60000;
    bool ok = false;
    // Read back through the datapoint to see what the appliance now holds; reads still work when
    // only writes fail.
    const QDateTime onTheAppliance = source->getValue(&ok, 0).toQDateTime();
    QVERIFY(ok);
    if (writable) {
        // Whole seconds, as the appliance keeps them, and running on.
        QCOMPARE(onTheAppliance, QDateTime(QDate(2026, 12, 1), QTime(8, 15, 30), Qt::LocalTime));
        // Running 60 s on from the second that was set, 08:15:30, gives 08:16:30.
        QCOMPARE(wallClock(clock.now()), QStringLiteral("2026-12-01 08:16:30"));
    } else {
        QCOMPARE(onTheAppliance, midsummerTime());
        // A failed write leaves the clock on its old reading: 12:34:56 plus 60 s is 12:35:56.
        QCOMPARE(wallClock(clock.now()), QStringLiteral("2024-07-01 12:35:56"));
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestLocalTimeProvider)
#include "tst_localtimeprovider.moc"
