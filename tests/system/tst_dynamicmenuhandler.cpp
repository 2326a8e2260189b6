/*
 * Tests DynamicMenuHandler, which reads the maximum access level from 0x303E and descriptor tables
 * from the sub-indices of 0x502B through an IDatapointPool. TablePool lazily builds datapoints
 * from the node.xml dictionary on the bench's node, so every read goes to the simulated bus. Tests
 * write raw values with set, hide datapoints by key in missing, and inspect the bus's reads and
 * writes. The handler keeps format 2 in 0x502D; any other value makes it write a format taken from
 * 0x502C before it reads a table. The output-test table skips that step.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "system/dummydynamicmenuhandler.h"
#include "system/dynamicmenuhandler.h"
#include "testmain.h"

#include <QtTest>

#include <functional>
#include <map>

using TableRead = std::function<std::vector<DatapointProperties>(DynamicMenuHandler &)>;
// Lets a std::function be a QTest data column, so each row can name the handler call to make.
Q_DECLARE_METATYPE(TableRead)

namespace {

// A pool that makes the dictionary's datapoints on first request, on the
// bench's node; the keys in `missing` it does not have.
class TablePool : public IDatapointPool
{
public:
    explicit TablePool(DataPointBench &bench) : m_bench(bench) {}

    QVector<IMetaDataPoint *> getParameters(int) override { return {}; }
    QVector<IMetaDataPoint *> getSignals(int) override { return {}; }
    QVector<IMetaDataPoint *> getCounters(int) override { return {}; }
    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        // Key is index * 256 + sub-index, unique because the sub-index is below 256; 0x303E
        // sub-index 0 gives 0x303E * 256, as the tests insert into missing.
        const int key = index * 256 + subIndex;
        // Hidden keys return null before anything is created.
        if (missing.contains(key))
            return nullptr;
        // operator[] inserts an empty slot on first use; once a datapoint is built, every later
        // request returns the same pointer.
        std::unique_ptr<MetaDataPoint> &dataPoint = m_dataPoints[key];
        if (!dataPoint) {
            const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, subIndex);
            if (!entry)
                return nullptr;
            // Built on the bench's node and handler; the map owns it until the pool is destroyed.
            dataPoint.reset(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, subIndex));
        }
        return dataPoint.get();
    }

    QSet<int> missing;

private:
    DataPointBench &m_bench;
    std::map<int, std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

// A format-2 table with one record for (index, sub-index) with write level 1.
QByteArray oneRecordTable(uint16_t index, uint8_t subIndex)
{
    QByteArray bytes = QByteArray::fromHex("0100" "0200" "00" "00");
    // The index is stored low byte first.
    bytes.append(char(index & 0xFF)).append(char(index >> 8));
    bytes.append(QByteArray::fromHex("00000000" "64000000"));
    bytes.append(char(subIndex)).append(char(1)).append(char(1));
    return bytes;
}

} // namespace

class TestDynamicMenuHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void maximumAccessLevel_data();
    void maximumAccessLevel();
    void maximumAccessLevelWithoutDatapoint();
    void keepsAChosenFormat();
    void selectsTheDevicesFormat_data();
    void selectsTheDevicesFormat();
    void tablesBySubIndex_data();
    void tablesBySubIndex();
    void missingTable();
    void outputTestTable();
    void dummyHandler();

private:
    // Writes the raw bytes straight to the simulated bus at the bench's line and node.
    void set(uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        m_bench.bus.setValue(Line, NodeId, index, subIndex, value);
    }

    DataPointBench m_bench{Line, NodeId};
    // Recreated in each init, so the hidden keys and the built datapoints never carry over.
    std::unique_ptr<TablePool> m_pool;
};

void TestDynamicMenuHandler::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
}

void TestDynamicMenuHandler::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestDynamicMenuHandler::init()
{
    m_bench.setUp();
    m_pool = std::make_unique<TablePool>(m_bench);
}

void TestDynamicMenuHandler::cleanup()
{
    m_pool.reset();
    m_bench.tearDown();
}

void TestDynamicMenuHandler::maximumAccessLevel_data()
{
    QTest::addColumn<QByteArray>("value"); // null: unreadable
    QTest::addColumn<int>("level");
    // Only 1 and 3 are taken as read; 0, 4 and a failed read all give 2.
    QTest::newRow("3") << QByteArray::fromHex("03") << 3;
    QTest::newRow("1") << QByteArray::fromHex("01") << 1;
    QTest::newRow("0") << QByteArray::fromHex("00") << 2;
    QTest::newRow("4") << QByteArray::fromHex("04") << 2;
    QTest::newRow("unreadable") << QByteArray() << 2;
}

void TestDynamicMenuHandler::maximumAccessLevel()
{
    QFETCH(QByteArray, value);
    QFETCH(int, level);
    if (!value.isNull())
        set(0x303E, 0, value);
    LogCapture capture;
    QCOMPARE(DynamicMenuHandler(m_pool.get()).getMaximumAllowedAccessLevel(), level);
    // With the datapoint present, no "not found" message is logged, even when its read fails.
    QVERIFY(!capture.contains(QStringLiteral("not found")));
}

void TestDynamicMenuHandler::maximumAccessLevelWithoutDatapoint()
{
    // Hiding 0x303E gives 2 and exactly one WARNING line naming the index in lowercase hex.
    m_pool->missing.insert(0x303E * 256);
    LogCapture capture;
    QCOMPARE(DynamicMenuHandler(m_pool.get()).getMaximumAllowedAccessLevel(), 2);
    const QStringList lines = capture.linesContaining(QStringLiteral("Datapoint 303e not found"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
}

void TestDynamicMenuHandler::keepsAChosenFormat()
{
    set(0x502D, 0, QByteArray::fromHex("02"));
    set(0x502B, 1, oneRecordTable(0x3401, 0));
    // Format 2 is already selected, so the table is read without any write.
    const std::vector<DatapointProperties> records = DynamicMenuHandler(m_pool.get()).getParameterDescriptors(1);
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].objectIndex, uint16_t(0x3401));
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestDynamicMenuHandler::selectsTheDevicesFormat_data()
{
    QTest::addColumn<QByteArray>("selected");   // 0x502D; null: unreadable
    QTest::addColumn<QByteArray>("choice");     // 0x502C sub-index 0; null: missing
    QTest::addColumn<QByteArray>("chosen");     // 0x502C sub-index 2
    QTest::addColumn<QByteArray>("written");
    // Only the first row writes the value of 0x502C sub-index 2; with no choices, a choice of 0 or
    // an empty choice, 0 is written.
    QTest::newRow("device names format 1") << QByteArray::fromHex("00") << QByteArray::fromHex("02")
                                           << QByteArray::fromHex("01") << QByteArray::fromHex("01");
    QTest::newRow("no choices") << QByteArray::fromHex("05") << QByteArray() << QByteArray() << QByteArray::fromHex("00");
    QTest::newRow("choice 0") << QByteArray() << QByteArray::fromHex("00") << QByteArray::fromHex("01")
                              << QByteArray::fromHex("00");
    QTest::newRow("empty choice") << QByteArray("") << QByteArray::fromHex("02") << QByteArray("")
                                  << QByteArray::fromHex("00");
}

void TestDynamicMenuHandler::selectsTheDevicesFormat()
{
    QFETCH(QByteArray, selected);
    QFETCH(QByteArray, choice);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, written);
    if (!selected.isNull())
        set(0x502D, 0, selected);
    if (choice.isNull())
        m_pool->missing.insert(0x502C * 256);
    else
        set(0x502C, 0, choice);
    if (!chosen.isNull())
        set(0x502C, 2, chosen);
    set(0x502B, 6, oneRecordTable(0x3402, 0));

    // The format is written before the table is read.
    int writesBeforeTableRead = -1;
    // Records how many writes had happened when a table of 0x502B was read.
    m_bench.bus.onRead = [&](const FakeBusQuery::Address &a) {
        if (a.index == 0x502B)
            writesBeforeTableRead = m_bench.bus.writes.size();
    };
    const std::vector<DatapointProperties> records = DynamicMenuHandler(m_pool.get()).getSignalDescriptors(1);
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QVERIFY(m_bench.bus.writes.first().address == (FakeBusQuery::Address {Line, NodeId, 0x502D, 0}));
    QCOMPARE(m_bench.bus.writes.first().value, written);
    // The single format write happened before the table read.
    QCOMPARE(writesBeforeTableRead, 1);
    // Cleared because the hook captures a local by reference.
    m_bench.bus.onRead = nullptr;
}

void TestDynamicMenuHandler::tablesBySubIndex_data()
{
    using Read = TableRead;
    QTest::addColumn<Read>("read");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("level");
    // Each call reads its own sub-index of 0x502B, with the asked level as read level: parameters
    // at level L use sub-index L, signals use 5 + L, counters use 10 + L, input test uses 20 and
    // the menus use their own number, all at read level 3.
    QTest::newRow("parameters 2") << Read([](DynamicMenuHandler &h) { return h.getParameterDescriptors(2); }) << 2 << 2;
    QTest::newRow("signals 2") << Read([](DynamicMenuHandler &h) { return h.getSignalDescriptors(2); }) << 7 << 2;
    QTest::newRow("counters 3") << Read([](DynamicMenuHandler &h) { return h.getCounterDescriptors(3); }) << 13 << 3;
    QTest::newRow("input test") << Read([](DynamicMenuHandler &h) { return h.getInputTestDescriptors(); }) << 20 << 3;
    QTest::newRow("menu 18") << Read([](DynamicMenuHandler &h) { return h.getDynamicMenu18Descriptors(); }) << 18 << 3;
    QTest::newRow("menu 17") << Read([](DynamicMenuHandler &h) { return h.getDynamicMenu17Descriptors(); }) << 17 << 3;
    QTest::newRow("menu 16") << Read([](DynamicMenuHandler &h) { return h.getDynamicMenu16Descriptors(); }) << 16 << 3;
}

void TestDynamicMenuHandler::tablesBySubIndex()
{
    QFETCH(TableRead, read);
    QFETCH(int, subIndex);
    QFETCH(int, level);
    set(0x502D, 0, QByteArray::fromHex("02"));
    // Every sub-index holds a table whose index is 0x3000 plus the sub-index, so the record read
    // names the table it came from.
    for (int sub = 1; sub <= 20; ++sub)
        set(0x502B, uint8_t(sub), oneRecordTable(uint16_t(0x3000 + sub), 0));
    DynamicMenuHandler handler(m_pool.get());
    const std::vector<DatapointProperties> records = read(handler);
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(int(records[0].objectIndex), 0x3000 + subIndex);
    QCOMPARE(int(records[0].readAccessLevel), level);
    QCOMPARE(records[0].writeAccessLevel, uint8_t(1));
}

void TestDynamicMenuHandler::missingTable()
{
    set(0x502D, 0, QByteArray::fromHex("02"));
    DynamicMenuHandler handler(m_pool.get());
    // Nothing is written at 0x502B sub-index 1 yet, so the unreadable table gives no records.
    QVERIFY(handler.getParameterDescriptors(1).empty()); // unreadable
    // Once hidden from the pool, the table gives no records even though the bus now holds one.
    m_pool->missing.insert(0x502B * 256 + 1);
    set(0x502B, 1, oneRecordTable(0x3401, 0));
    QVERIFY(handler.getParameterDescriptors(1).empty());
}

void TestDynamicMenuHandler::outputTestTable()
{
    set(0x502B, 19, QByteArray::fromHex("00000000" "01020300" "3450" "04" "07"));
    // Read from sub-index 19; the checks below prove neither 0x502C nor 0x502D is read and nothing
    // is written.
    const std::vector<OutputTestDescriptor> records = DynamicMenuHandler(m_pool.get()).getOutputTestDescriptors();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].actuatorId, uint8_t(7));
    for (const FakeBusQuery::Address &a : m_bench.bus.reads)
        QVERIFY(a.index != 0x502C && a.index != 0x502D);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestDynamicMenuHandler::dummyHandler()
{
    // The dummy needs no pool; it reports level 3 and returns an empty list from every call
    // checked here.
    DummyDynamicMenuHandler dummy;
    QCOMPARE(dummy.getMaximumAllowedAccessLevel(), 3);
    for (int level = 0; level <= 3; ++level) {
        QVERIFY(dummy.getParameterDescriptors(level).empty());
        QVERIFY(dummy.getSignalDescriptors(level).empty());
        QVERIFY(dummy.getCounterDescriptors(level).empty());
    }
    QVERIFY(dummy.getInputTestDescriptors().empty());
    QVERIFY(dummy.getDynamicMenu16Descriptors().empty());
    QVERIFY(dummy.getOutputTestDescriptors().empty());
}

TAVRINO_TEST_GUILESS_MAIN(TestDynamicMenuHandler)
#include "tst_dynamicmenuhandler.moc"
