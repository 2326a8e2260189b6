/*
 * Exercises a daylight-saving task that compares the master appliance's datapoint with this unit's
 * own node and stores the outcome as a "true"/"false" flag. It runs on a fake bus, a fake database
 * and fake timers. init builds fresh datapoints, timers and a manager for every test function, and
 * cleanup destroys them in reverse order. Periodic runs are driven by advancing the fake timers by
 * hand. Events are posted to the HMI aggregator and delivered at once, so their effects can be
 * checked on the next line. The last test covers the commissioning helper, which records a system
 * time change in the database.
 */
#include "app/commissioningtimechangehelper.h"
#include "app/dstmanager.h"
#include "appliance/systemtimechangeevent.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/obdmetadatapoint.h"
#include "fakedatabasemanager.h"
#include "faketimers.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// Kept distinct from MasterId (1), so busWrites shows which node took a write: "3=…" is this
// unit's node and "1=…" is the master.
constexpr uint8_t OwnId = 3;
// Datapoint index looked up in the sample dictionary at subindex 0, and read and written at that
// subindex on both nodes.
constexpr uint16_t DaylightSaving = 0x3043;

// What a datapoint's bus value is in a case: a byte, or none at all.
constexpr int Nothing = -1;

// Nothing gives an empty array and any other value gives one byte: 1 gives 0x01 and 0xFF gives
// 0xFF.
QByteArray byteOrNothing(int value)
{
    return value == Nothing ? QByteArray() : QByteArray(1, char(value));
}

// Every write of the bus as "<node>=<value>", in order.
QStringList busWrites(const FakeBusQuery &bus)
{
    // Takes the first byte of each write, so every recorded write must carry at least one. The
    // cast through uint8_t makes 0xFF print as 255 rather than -1.
    QStringList list;
    for (const FakeBusQuery::Write &write : bus.writes)
        list << QStringLiteral("%1=%2").arg(write.address.node).arg(int(uint8_t(write.value.at(0))));
    return list;
}

} // namespace

// The daylight-saving task between the master appliance, this unit's node and
// the stored flag, on a fake bus and a fake clock; and the helper that notes
// a change of the system time.
class TestDSTManager : public QObject
{
    Q_OBJECT

    static constexpr uint8_t MasterId = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // QtTest runs each *_data function first and then the matching test once per row.
    void synchronise_data();
    void synchronise();
    void timerRunsEveryTenMinutes();
    void configurationChangeSynchronisesAtOnce();
    void missingSettingStopsTheTimerForGood();
    void setDstEnabled();
    void setDstEnabledWithoutDatapointsStoresOnlyTheFlag();
    void whetherTheChoiceOutlastsARestart_data();
    void whetherTheChoiceOutlastsARestart();
    void everyTimeChangeSetsWizardTimeSet();

private:
    void setBus(int master, int own);
    // Posted events wait in the queue until this is called; calling it right after postEvent makes
    // their handling synchronous for the checks that follow.
    void deliverPostedEvents() { QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance()); }

    // The bench plays the master node 1 on Line. m_ownNode is a separate node 3 that shares the
    // bench's handler (see init).
    DataPointBench m_bench {Line, MasterId};
    FakeNode m_ownNode {Line, OwnId};
    // The datapoints, timers and manager are held by pointer so init can rebuild them for every
    // test function and cleanup can choose the order in which they go.
    std::unique_ptr<MetaDataPointEnum> m_master;
    std::unique_ptr<MetaDataPointEnum> m_own;
    FakeDatabaseManager m_database;
    std::unique_ptr<FakeTimers> m_timers;
    std::unique_ptr<DSTManager> m_manager;
};

void TestDSTManager::initTestCase()
{
    // The dictionary must be open before init looks up the datapoint entry.
    QVERIFY(openSampleDictionary());
}

void TestDSTManager::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestDSTManager::init()
{
    m_bench.setUp();
    // The cast yields null unless the entry is an enum datapoint, and QVERIFY then stops this
    // init.
    const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(
        qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(DaylightSaving, 0));
    QVERIFY(entry);
    m_master = m_bench.make<MetaDataPointEnum>(entry);
    // The own datapoint is built directly on node 3 rather than through the bench, so reads and
    // writes of it carry node 3.
    m_own = std::make_unique<MetaDataPointEnum>(&m_ownNode, &m_bench.handler, entry, nullptr, 0);
    // Assigning a fresh fake clears the stored values, the recorded writes and the failures a
    // previous test set up.
    m_database = FakeDatabaseManager();
    m_timers = std::make_unique<FakeTimers>();
    // The manager gets its real interval constant but the fake timer factory, so the timer fires
    // only when a test advances the fake timers.
    m_manager = std::make_unique<DSTManager>(DSTManager::IntervalMs, m_timers->factory());
    m_manager->setDatabase(&m_database);
}

void TestDSTManager::cleanup()
{
    // The manager goes first, before the timers and datapoints it was given. The bench is torn
    // down next, and the aggregator is reset last, after its listener is gone.
    m_manager.reset();
    m_timers.reset();
    m_own.reset();
    m_master.reset();
    m_bench.tearDown();
    HMIEventAggregator::resetForTesting();
}

void TestDSTManager::setBus(int master, int own)
{
    // Nothing leaves a node's value unset, so byteOrNothing here always yields one byte.
    if (master != Nothing)
        m_bench.bus.setValue(Line, MasterId, DaylightSaving, 0, byteOrNothing(master));
    if (own != Nothing)
        m_bench.bus.setValue(Line, OwnId, DaylightSaving, 0, byteOrNothing(own));
}

// An empty stored string means the flag was never written. In "master on, own off" (1, 0,
// "false"), node 3 gets 1 and the flag becomes "true". In "flag never stored", the same bus values
// cause no write at all.
void TestDSTManager::synchronise_data()
{
    QTest::addColumn<int>("master");
    QTest::addColumn<int>("own");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("master on, own off") << 1 << 0 << "false" << QStringList {"3=1"} << "true";
    QTest::newRow("master off, own on") << 0 << 1 << "true" << QStringList {"3=0"} << "false";
    QTest::newRow("flag never stored") << 1 << 0 << "" << QStringList() << "";
    QTest::newRow("equal") << 1 << 1 << "false" << QStringList() << "false";
    QTest::newRow("own without bytes counts 0") << 1 << Nothing << "false" << QStringList {"3=1"} << "true";
    QTest::newRow("own without bytes equals off") << 0 << Nothing << "true" << QStringList() << "true";
    QTest::newRow("master unreadable") << Nothing << 1 << "true" << QStringList() << "true";
    QTest::newRow("master without value") << 0xFF << 1 << "true" << QStringList() << "true";
}

void TestDSTManager::synchronise()
{
    QFETCH(int, master);
    QFETCH(int, own);
    QFETCH(QString, stored);
    QFETCH(QStringList, writes);
    QFETCH(QString, storedAfter);

    setBus(master, own);
    // Leaves the key absent for the "flag never stored" row.
    if (!stored.isEmpty())
        m_database.values[DbEntry::WizardDSTEnabled] = stored;
    m_manager->setDatapoints(m_master.get(), m_own.get());

    m_manager->synchroniseDstSetting();

    QCOMPARE(busWrites(m_bench.bus), writes);
    QCOMPARE(m_database.getValue(DbEntry::WizardDSTEnabled), storedAfter);
    // In every row the bus write and the flag write happen together or not at all, so the two
    // counts match.
    QCOMPARE(m_database.writes.size(), writes.size());
}

void TestDSTManager::timerRunsEveryTenMinutes()
{
    setBus(1, 0);
    m_database.values[DbEntry::WizardDSTEnabled] = QStringLiteral("false");
    m_manager->setDatapoints(m_master.get(), m_own.get());

    // No timer exists until start().
    QCOMPARE(m_timers->activeCount(), 0);
    m_manager->start();
    QCOMPARE(m_timers->activeCount(), 1);
    QCOMPARE(m_timers->untilNext(), qint64(600000));

    // 599999 ms is one short of the 600000 ms interval, so nothing is written yet; the remaining 1
    // ms fires the run.
    m_timers->advance(599999);
    QVERIFY(m_bench.bus.writes.isEmpty());
    m_timers->advance(1);
    QCOMPARE(busWrites(m_bench.bus), QStringList {"3=1"});

    // The appliance goes back to off; the next run follows it.
    m_bench.bus.setValue(Line, MasterId, DaylightSaving, 0, byteOrNothing(0));
    m_timers->advance(600000);
    QCOMPARE(busWrites(m_bench.bus), (QStringList {"3=1", "3=0"}));
    QCOMPARE(m_database.getValue(DbEntry::WizardDSTEnabled), QStringLiteral("false"));
    // The timer repeats rather than firing once.
    QCOMPARE(m_timers->activeCount(), 1);
}

void TestDSTManager::configurationChangeSynchronisesAtOnce()
{
    setBus(1, 0);
    m_database.values[DbEntry::WizardDSTEnabled] = QStringLiteral("false");
    m_manager->setDatapoints(m_master.get(), m_own.get());
    m_manager->start();

    HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(), 0);
    deliverPostedEvents();

    QCOMPARE(busWrites(m_bench.bus), QStringList {"3=1"});
    QCOMPARE(m_database.getValue(DbEntry::WizardDSTEnabled), QStringLiteral("true"));

    // Other events pass by.
    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    m_bench.bus.setValue(Line, MasterId, DaylightSaving, 0, byteOrNothing(0));
    deliverPostedEvents();
    QCOMPARE(m_bench.bus.writes.size(), 1);
}

void TestDSTManager::missingSettingStopsTheTimerForGood()
{
    setBus(1, 0);
    m_database.values[DbEntry::WizardDSTEnabled] = QStringLiteral("false");
    // Without the own datapoint, the first tick stops the timer instead of synchronising.
    m_manager->setDatapoints(m_master.get(), nullptr);
    m_manager->start();

    m_timers->advance(600000);
    QCOMPARE(m_timers->activeCount(), 0);
    // Handing the datapoint in later does not bring the timer back.
    m_manager->setDatapoints(m_master.get(), m_own.get());
    // Three more intervals pass with neither reads nor writes, which proves the timer is gone and
    // not just idle.
    m_timers->advance(3 * 600000);
    QVERIFY(m_bench.bus.writes.isEmpty());
    QVERIFY(m_bench.bus.reads.isEmpty());

    // The listening stays.
    HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(), 0);
    deliverPostedEvents();
    QCOMPARE(busWrites(m_bench.bus), QStringList {"3=1"});
}

void TestDSTManager::setDstEnabled()
{
    setBus(0, 0);
    m_manager->setDatapoints(m_master.get(), m_own.get());

    QVERIFY(m_manager->setDstEnabled(1));

    // Node 3 is written before the master, and the flag is stored once; getStoredDstSetting then
    // reads it back.
    QCOMPARE(busWrites(m_bench.bus), (QStringList {"3=1", "1=1"}));
    QCOMPARE(m_database.writes, (QList<QPair<DbEntry, QString>> {{DbEntry::WizardDSTEnabled, "true"}}));
    QCOMPARE(m_manager->getStoredDstSetting(), QStringLiteral("true"));
}

void TestDSTManager::setDstEnabledWithoutDatapointsStoresOnlyTheFlag()
{
    // With no datapoints set, only the flag is stored, and the call still returns true.
    QVERIFY(m_manager->setDstEnabled(0));

    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(m_database.writes, (QList<QPair<DbEntry, QString>> {{DbEntry::WizardDSTEnabled, "false"}}));
}

void TestDSTManager::whetherTheChoiceOutlastsARestart_data()
{
    // outlasts is the expected return of setDstEnabled. It is true when the flag is stored or the
    // master accepts the write, and false only when both fail.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("master"); // "takes", "refuses" or "none"
    QTest::addColumn<bool>("outlasts");
    QTest::newRow("stored, the master takes it") << true << "takes" << true;
    QTest::newRow("stored, the master refuses it") << true << "refuses" << true;
    QTest::newRow("stored, no master") << true << "none" << true;
    // The master keeps it, and the screen and the local time follow it.
    QTest::newRow("not stored, the master takes it") << false << "takes" << true;
    QTest::newRow("not stored, the master refuses it") << false << "refuses" << false;
    QTest::newRow("not stored, no master") << false << "none" << false;
}

void TestDSTManager::whetherTheChoiceOutlastsARestart()
{
    QFETCH(bool, stored);
    QFETCH(QString, master);
    QFETCH(bool, outlasts);
    setBus(0, 0);
    m_manager->setDatapoints(master == QLatin1String("none") ? nullptr : m_master.get(), m_own.get());
    if (master == QLatin1String("refuses"))
        m_bench.bus.failWritesOf(Line, MasterId, DaylightSaving, 0);
    if (!stored)
        m_database.failWritesOf << DbEntry::WizardDSTEnabled;

    QCOMPARE(m_manager->setDstEnabled(1), outlasts);
    // The flag write is attempted in every row, and the fake records the attempt even where it is
    // set to fail.
    QCOMPARE(m_database.writes, (QList<QPair<DbEntry, QString>> {{DbEntry::WizardDSTEnabled, "true"}}));
}

void TestDSTManager::everyTimeChangeSetsWizardTimeSet()
{
    // The helper listens to the aggregator from construction on.
    CommissioningTimeChangeHelper helper(&m_database);

    HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(), 0);
    deliverPostedEvents();
    QVERIFY(m_database.writes.isEmpty());

    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    deliverPostedEvents();
    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    deliverPostedEvents();
    const QPair<DbEntry, QString> timeSet {DbEntry::WizardTimeSet, "true"};
    // One WizardTimeSet write per time change, repeated for the second one, and none for the
    // configuration change.
    QCOMPARE(m_database.writes, (QList<QPair<DbEntry, QString>> {timeSet, timeSet}));
}

// A main without a GUI application; this test drives no QML.
TAVRINO_TEST_GUILESS_MAIN(TestDSTManager)
#include "tst_dstmanager.moc"
