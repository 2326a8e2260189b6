/*
 * Checks how a GasCalibrationService answers from what it is given. Availability comes from the
 * enumeration at 0x4238/1, enablement from the one at 0x2274/0, and activity from the
 * trending-string record, while start and stop requests go through the service-tool command
 * handler. Pool serves bench-made datapoints from a map keyed by index and sub-index, and Monitor
 * hands back whichever record a test has set. init empties the pool and the recorded commands,
 * sets the reply status back to 6 and clears the record. cleanup drops the pool's datapoints
 * before the bench is torn down.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/itrendingstringmonitor.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "dictionary/obdmetadatapoint.h"
#include "fakeservicetoolcommandhandler.h"
#include "system/gascalibrationservice.h"
#include "testmain.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

// A node's pool with the datapoints the test puts in, by index and
// sub-index; -1 is taken as sub-index 0, as the node does.
class Pool : public IDatapointPool
{
public:
    QVector<IMetaDataPoint *> getParameters(int) override { return {}; }
    QVector<IMetaDataPoint *> getSignals(int) override { return {}; }
    QVector<IMetaDataPoint *> getCounters(int) override { return {}; }
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        // Looking up (0x2274, -1) finds what addEnum stored at (0x2274, 0); an index never added
        // returns nullptr.
        auto found = dataPoints.find({objectIndex, subIndex < 0 ? 0 : subIndex});
        return found == dataPoints.end() ? nullptr : found->second.get();
    }
    std::map<std::pair<int, int>, std::unique_ptr<IMetaDataPoint>> dataPoints;
};

class Monitor : public ITrendingStringMonitor
{
public:
    // The record is returned by value on each call, so a service built before a test edits the
    // record still sees the edit on its next query, as running relies on.
    HmiTrendingString getTrendingString() override { return record; }
    // Every flag query answers false and change notifications are dropped; only the record matters
    // to these tests.
    bool isServiceNotificationFlagSet() override { return false; }
    bool isWaterPressureAvailable() override { return false; }
    bool isStatusByte3Bit1Set() override { return false; }
    bool isDHWOpenThermPresent() override { return false; }
    bool isPowerDownResetRequired() override { return false; }
    void trendingStringChanged(HmiTrendingString) override {}
    HmiTrendingString record;
};

} // namespace

class TestGasCalibrationService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void available_data();
    void available();
    void enabled_data();
    void enabled();
    void running();
    void commands();
    void withoutAnything();

private:
    // The enumeration at (index, sub-index) of the dictionary entry's kind.
    void addEnum(uint16_t index, int subIndex);

    DataPointBench m_bench {Line, NodeId};
    Pool m_pool;
    Monitor m_monitor;
    FakeServiceToolCommandHandler m_commands;
    // A single entry serves every addEnum call and its Index is overwritten each time, so two
    // enumerations added in one test would share the last index.
    ObdMetaDataPointEnum m_enumEntry;
    // A U8 numeric entry at 0x4238/1, where the availability enumeration is expected;
    // withoutAnything uses it to put a datapoint of the wrong kind there.
    ObdMetaDataPointNumeric m_numericEntry {ObdDataType::U8, 0x4238, 1};
};

void TestGasCalibrationService::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestGasCalibrationService::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestGasCalibrationService::init()
{
    m_bench.setUp();
    m_pool.dataPoints.clear();
    m_commands.commands.clear();
    // With status 6 the commands test expects both requests to succeed; it sets 2 to see a
    // refusal.
    m_commands.replyStatus = 6;
    m_monitor.record = HmiTrendingString();
}

void TestGasCalibrationService::cleanup()
{
    m_pool.dataPoints.clear();
    m_bench.tearDown();
}

void TestGasCalibrationService::addEnum(uint16_t index, int subIndex)
{
    m_enumEntry.Index = index;
    m_pool.dataPoints[{index, subIndex}] = m_bench.make<MetaDataPointEnum>(&m_enumEntry, nullptr, subIndex);
}

void TestGasCalibrationService::available_data()
{
    QTest::addColumn<QByteArray>("value"); // empty: the read fails
    QTest::addColumn<bool>("available");

    // Of the values read, only 2 makes calibration available; 0, 1, 3 and a failed read all answer
    // false.
    QTest::newRow("1") << QByteArray::fromHex("01") << false;
    QTest::newRow("2") << QByteArray::fromHex("02") << true;
    QTest::newRow("3") << QByteArray::fromHex("03") << false;
    QTest::newRow("0") << QByteArray::fromHex("00") << false;
    QTest::newRow("unreadable") << QByteArray() << false;
}

void TestGasCalibrationService::available()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, available);

    addEnum(0x4238, 1);
    // An empty row writes nothing to the bus, so the service's read of the datapoint fails.
    if (!value.isEmpty())
        m_bench.bus.setValue(Line, NodeId, 0x4238, 1, value);
    GasCalibrationService service(&m_pool, &m_commands, &m_monitor);
    QCOMPARE(service.isCalibrationAvailable(), available);
}

void TestGasCalibrationService::enabled_data()
{
    QTest::addColumn<QByteArray>("value"); // empty: the read fails
    QTest::addColumn<bool>("enabled");

    // Only 0 disables calibration; a failed read leaves it enabled, whereas a failed read of
    // availability turns it off.
    QTest::newRow("0") << QByteArray::fromHex("00") << false;
    QTest::newRow("1") << QByteArray::fromHex("01") << true;
    QTest::newRow("unreadable") << QByteArray() << true;
}

void TestGasCalibrationService::enabled()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, enabled);

    addEnum(0x2274, 0);
    if (!value.isEmpty())
        m_bench.bus.setValue(Line, NodeId, 0x2274, 0, value);
    GasCalibrationService service(&m_pool, &m_commands, &m_monitor);
    QCOMPARE(service.isCalibrationEnabled(), enabled);
}

void TestGasCalibrationService::running()
{
    GasCalibrationService service(&m_pool, &m_commands, &m_monitor);
    QVERIFY(!service.isCalibrationActive());
    m_monitor.record.deviceState = HmiTrendingString::DeviceStateDeAir;
    m_monitor.record.deaerationActive = true;
    // Deaeration, even while active, does not count as calibration.
    QVERIFY(!service.isCalibrationActive());
    m_monitor.record.deviceState = HmiTrendingString::DeviceStateForcedCalibration;
    m_monitor.record.deaerationActive = false;
    m_monitor.record.calibrationActive = true;
    // The forced-calibration state with calibrationActive set does.
    QVERIFY(service.isCalibrationActive());
}

void TestGasCalibrationService::commands()
{
    GasCalibrationService service(&m_pool, &m_commands, &m_monitor);
    QVERIFY(service.startCalibration());
    QVERIFY(service.stopCalibration());
    QCOMPARE(m_commands.commands.size(), 2);
    // Start is command 0x30 with sub-command 1, and stop is the same command with sub-command 0;
    // both are sent without payload and asynchronously.
    QCOMPARE(m_commands.commands.at(0).command, uint8_t(0x30));
    QCOMPARE(m_commands.commands.at(0).subCommand, uint8_t(1));
    QCOMPARE(m_commands.commands.at(1).subCommand, uint8_t(0));
    QVERIFY(m_commands.commands.at(0).payload.empty());
    QVERIFY(!m_commands.commands.at(0).synchronous);

    // A refused command answers false.
    m_commands.replyStatus = 2;
    QVERIFY(!service.startCalibration());
}

void TestGasCalibrationService::withoutAnything()
{
    // Missing datapoints, or datapoints of another kind.
    m_pool.dataPoints[{0x4238, 1}] = m_bench.make<MetaDataPointNumeric>(&m_numericEntry, nullptr, 1);
    // The numeric datapoint at 0x4238/1 is not an enumeration, so availability is false; 0x2274 is
    // absent, so enablement falls back to true; with no monitor, activity is false.
    GasCalibrationService withPool(&m_pool, nullptr, nullptr);
    QVERIFY(!withPool.isCalibrationAvailable());
    QVERIFY(withPool.isCalibrationEnabled());
    QVERIFY(!withPool.isCalibrationActive());

    // Without a pool, handler or monitor the queries give the same fallbacks, and start and stop
    // both answer false.
    GasCalibrationService none(nullptr, nullptr, nullptr);
    QVERIFY(!none.isCalibrationAvailable());
    QVERIFY(none.isCalibrationEnabled());
    QVERIFY(!none.isCalibrationActive());
    QVERIFY(!none.startCalibration());
    QVERIFY(!none.stopCalibration());
    QVERIFY(m_commands.commands.isEmpty());
}

TAVRINO_TEST_MAIN(TestGasCalibrationService)
#include "tst_gascalibrationservice.moc"
