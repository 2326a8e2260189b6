/*
 * Tests WaterPressureService, which reads the water, minimum and operational pressures of a node
 * and falls back to fixed values when a datapoint or the node is missing. It also tests
 * ProgressState, which decodes the progress structure at 0x507B into times and a percentage.
 * PressurePool serves numeric datapoints at sub-index 0. addPressure builds them from errors.xml
 * entries and from limit records kept alive in m_limits. Bus values are little-endian raw counts
 * scaled by 0.01, so 152 reads as 1.52 bar. ProgressState reads raw bytes through a ScriptedNode
 * over the bench's handler.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointnumeric.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/objectdictionaryhelper.h"
#include "scriptednode.h"
#include "system/progressstate.h"
#include "system/waterpressureservice.h"
#include "testmain.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

constexpr uint16_t MinimumPressure = 0x3006;
constexpr uint16_t OperationalPressure = 0x304C;

// Pressures in bar with a gain of 0.01.
DatapointProperties limits(uint16_t index, int32_t minimum, int32_t maximum)
{
    // Limits are in raw hundredths: minimum 0 and maximum 400 give a gauge from 0.0 to 4.0 bar.
    DatapointProperties record;
    record.objectIndex = index;
    record.minimum = minimum;
    record.maximum = maximum;
    record.increment = 1;
    return record;
}

// A pool that holds the datapoints it is given, at sub-index 0.
class PressurePool : public FakeNode
{
public:
    PressurePool() : FakeNode(Line, NodeId) {}
    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        const auto found = points.find(index);
        // Any other sub-index, or an index that was never added, gives null, which the service
        // sees as a missing datapoint.
        return subIndex == 0 && found != points.end() ? found->second.get() : nullptr;
    }
    std::map<uint16_t, std::unique_ptr<IMetaDataPoint>> points;
};

// Low byte first: 152 gives the bytes 0x98 0x00, and 280 gives 0x18 0x01.
QByteArray littleEndian16(int value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
    return bytes;
}

} // namespace

// The water pressure of a node with its fall-backs, and the progress of a
// long operation from the node's progress structure.
class TestWaterPressureAndProgress : public QObject
{
    Q_OBJECT

    static constexpr uint16_t WaterPressure = 0x5016;
    static constexpr uint16_t Progress = 0x507B;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pressuresFromTheDevice();
    void pressureFallBacks_data();
    void pressureFallBacks();

    void progress_data();
    void progress();
    void progressWithoutStructure();
    void secondsOfUnits_data();
    void secondsOfUnits();

private:
    void addPressure(PressurePool &pool, uint16_t index, int32_t minimum, int32_t maximum)
    {
        // qAsConst selects the const getDataPoint overload. The cast succeeds only for a numeric
        // dictionary entry.
        auto *entry = dynamic_cast<const ObdMetaDataPointNumeric *>(
            qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(index, 0));
        // QVERIFY returns from this helper only; the failure is still recorded against the calling
        // test.
        QVERIFY(entry);
        // The datapoint receives a raw pointer to the record, so the record is stored here for as
        // long as the bench datapoint lives.
        m_limits.push_back(std::make_unique<DatapointProperties>(limits(index, minimum, maximum)));
        pool.points[index] = m_bench.make<MetaDataPointNumeric>(entry, m_limits.back().get());
    }

    DataPointBench m_bench {Line, NodeId};
    std::vector<std::unique_ptr<DatapointProperties>> m_limits;
};

void TestWaterPressureAndProgress::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/errors.xml"));
}

void TestWaterPressureAndProgress::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestWaterPressureAndProgress::init()
{
    m_bench.setUp();
}

void TestWaterPressureAndProgress::cleanup()
{
    m_bench.tearDown();
}

void TestWaterPressureAndProgress::pressuresFromTheDevice()
{
    PressurePool pool;
    addPressure(pool, WaterPressure, 0, 400);
    addPressure(pool, MinimumPressure, 50, 150);
    addPressure(pool, OperationalPressure, 100, 280);
    m_bench.bus.setValue(Line, NodeId, WaterPressure, 0, littleEndian16(152));
    m_bench.bus.setValue(Line, NodeId, MinimumPressure, 0, littleEndian16(80));
    m_bench.bus.setValue(Line, NodeId, OperationalPressure, 0, littleEndian16(190));
    WaterPressureService service(&pool);

    bool ok = false;
    QCOMPARE(service.getCurrentWaterPressure(&ok), 1.52);
    QVERIFY(ok);
    ok = false;
    QCOMPARE(service.getCurrentMinimumWaterPressure(&ok), 0.8);
    QVERIFY(ok);
    ok = false;
    QCOMPARE(service.getOperationalWaterPressure(&ok), 1.9);
    QVERIFY(ok);
    // The gauge comes from the water pressure limits (0 and 400 raw). The maximum pressure is the
    // operational pressure's maximum, 280 raw, or 2.8 bar.
    QCOMPARE(service.getGaugeMinimumValue(), 0.0);
    QCOMPARE(service.getGaugeMaximumValue(), 4.0);
    QCOMPARE(service.getCurrentMaximumWaterPressure(), 2.8);

    // Each value is read now; a failed read says so.
    m_bench.bus.setValue(Line, NodeId, WaterPressure, 0, littleEndian16(95));
    // A new bus value shows up on the next call, so the service does not keep the earlier 1.52.
    QCOMPARE(service.getCurrentWaterPressure(&ok), 0.95);
    m_bench.bus.failReadsOf(Line, NodeId, WaterPressure, 0);
    service.getCurrentWaterPressure(&ok);
    QVERIFY(!ok);
}

void TestWaterPressureAndProgress::pressureFallBacks_data()
{
    QTest::addColumn<bool>("withPool");
    QTest::addColumn<bool>("withPressure");
    QTest::addColumn<bool>("withOperational");
    QTest::newRow("no operational pressure") << true << true << false;
    QTest::newRow("no pressure datapoints") << true << false << false;
    QTest::newRow("no pool") << false << false << false;
}

void TestWaterPressureAndProgress::pressureFallBacks()
{
    QFETCH(bool, withPool);
    QFETCH(bool, withPressure);
    QFETCH(bool, withOperational);
    PressurePool pool;
    if (withPressure) {
        addPressure(pool, WaterPressure, 0, 400);
        addPressure(pool, MinimumPressure, 50, 150);
        m_bench.bus.setValue(Line, NodeId, WaterPressure, 0, littleEndian16(152));
        m_bench.bus.setValue(Line, NodeId, MinimumPressure, 0, littleEndian16(80));
    }
    if (withOperational)
        addPressure(pool, OperationalPressure, 100, 280);
    WaterPressureService service(withPool ? &pool : nullptr);

    // ok starts true, so the test can see the service set it to false.
    bool ok = true;
    // Without an operational datapoint, the operational pressure is 2.0 with ok false, and the
    // maximum pressure is 2.5.
    QCOMPARE(service.getOperationalWaterPressure(&ok), 2.0);
    QVERIFY(!ok);
    QCOMPARE(service.getCurrentMaximumWaterPressure(), 2.5);
    // When the pressure datapoints exist, only the operational fall-back applies; the device
    // values are covered by pressuresFromTheDevice.
    if (withPressure)
        return;
    ok = true;
    QCOMPARE(service.getCurrentWaterPressure(&ok), 0.0);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(service.getCurrentMinimumWaterPressure(&ok), 0.0);
    QVERIFY(!ok);
    QCOMPARE(service.getGaugeMinimumValue(), 0.0);
    // With no pressure datapoint at all, the gauge defaults to the range 0.0 to 3.0.
    QCOMPARE(service.getGaugeMaximumValue(), 3.0);
}

void TestWaterPressureAndProgress::progress_data()
{
    // Unit, total (16 bits) and remaining (16 bits), as the bus carries them.
    QTest::addColumn<QByteArray>("structure"); // null: unreadable
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("timesOk");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("percentageOk");
    QTest::addColumn<bool>("valid");
    // Unit 0x14 (20) is minutes, so a total of 3 gives 180 s and a remaining 1 gives 60 s. Done is
    // 120/180, or 66.7 %, which gives 67.
    QTest::newRow("minutes, 1 of 3 left") << QByteArray("140300" "0100") << 180 << 60 << true << 67 << true << true;
    QTest::newRow("done") << QByteArray("0a0a00" "0000") << 10 << 0 << true << 100 << true << true;
    QTest::newRow("1 of 1000 left is not done")
        << QByteArray("0ae803" "0100") << 1000 << 1 << true << 99 << true << true;
    // Unit 0x1E (30) is hours: 2 and 1 give 7200 s and 3600 s, which is 50 %.
    QTest::newRow("hours") << QByteArray("1e0200" "0100") << 7200 << 3600 << true << 50 << true << true;
    QTest::newRow("no total") << QByteArray("0a0000" "0000") << 0 << 0 << true << 0 << true << true;
    QTest::newRow("more left than the total")
        << QByteArray("0a0a00" "1400") << 10 << 20 << true << -100 << true << true;
    // The unit's value plays no part in whether the structure is valid.
    QTest::newRow("unknown unit") << QByteArray("280300" "0100") << 3 << 1 << false << 0 << false << true;
    // With only three bytes, the remaining time reads as -1 and is still scaled by the minute
    // unit, which gives -60, and the structure is not valid.
    QTest::newRow("remaining time missing") << QByteArray("140300") << 180 << -60 << false << 0 << false << false;
    QTest::newRow("unreadable") << QByteArray() << -1 << -1 << false << 0 << false << false;
}

void TestWaterPressureAndProgress::progress()
{
    QFETCH(QByteArray, structure);
    QFETCH(int, total);
    QFETCH(int, remaining);
    QFETCH(bool, timesOk);
    QFETCH(int, percentage);
    QFETCH(bool, percentageOk);
    QFETCH(bool, valid);
    // A null structure leaves 0x507B unset on the bus, so its read fails.
    if (!structure.isNull())
        m_bench.bus.setValue(Line, NodeId, Progress, 0, QByteArray::fromHex(structure));
    ScriptedNode node(&m_bench.handler, Line, NodeId);
    ProgressState progress(&node);

    bool totalOk = true;
    QCOMPARE(progress.getTotalTime(&totalOk), total);
    bool remainingOk = true;
    QCOMPARE(progress.getRemainingTime(&remainingOk), remaining);
    QCOMPARE(totalOk && remainingOk, timesOk);
    bool ok = true;
    QCOMPARE(progress.getProgressPercentage(&ok), percentage);
    QCOMPARE(ok, percentageOk);
    QCOMPARE(progress.isValid(), valid);
}

void TestWaterPressureAndProgress::progressWithoutStructure()
{
    FakeNode node(Line, NodeId); // has no datapoint at all
    // A node without the datapoint and a null node must give the same results.
    for (ProgressState *progress : {new ProgressState(&node), new ProgressState(nullptr)}) {
        bool ok = true;
        QCOMPARE(progress->getTotalTime(&ok), -1);
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(progress->getRemainingTime(&ok), -1);
        QCOMPARE(progress->getProgressPercentage(&ok), 0);
        // No structure is returned when there is nothing to decode.
        QCOMPARE(progress->getProgressStruct(&ok), nullptr);
        QVERIFY(!progress->isValid());
        delete progress;
    }
}

void TestWaterPressureAndProgress::secondsOfUnits_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("ok");
    QTest::newRow("seconds") << 7 << 10 << 7 << true;
    QTest::newRow("minutes") << 7 << 20 << 420 << true;
    QTest::newRow("hours") << 7 << 30 << 25200 << true;
    QTest::newRow("other unit") << 7 << 0 << 7 << false;
    // 0x7FFFFFFF hours cannot fit in an int as seconds, so the result stays at 0x7FFFFFFF and
    // still counts as converted.
    QTest::newRow("too many hours to count") << 0x7FFFFFFF << 30 << 0x7FFFFFFF << true;
}

void TestWaterPressureAndProgress::secondsOfUnits()
{
    QFETCH(int, time);
    QFETCH(int, unit);
    QFETCH(int, seconds);
    QFETCH(bool, ok);
    bool converted = true;
    QCOMPARE(ProgressState::toSeconds(time, unit, &converted), seconds);
    QCOMPARE(converted, ok);
}

TAVRINO_TEST_GUILESS_MAIN(TestWaterPressureAndProgress)
#include "tst_waterpressureandprogress.moc"
