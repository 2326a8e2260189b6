/*
 * Drives ApplianceState through fake timers, a fake bus and a fake node provider. Each test seeds
 * nodes whose status record and auto-filling state the bus answers on synchronous reads. init
 * connects the poller to the timers' factory, the provider and the bus query handler, and records
 * every published highest state in m_published. cleanup takes these down and resets the
 * function-unit registry and asynchronous values, so no test sees another's nodes. Tests then call
 * start, advance the clock one interval per poll, and check the published states,
 * detectedAutoFilling signals, log lines and flag queries taken from status records.
 */
#include "appliance/appliancestate.h"
#include "bus/busqueryhandler.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "fakebusquery.h"
#include "fakenodeprovider.h"
#include "faketimers.h"
#include "listednode.h"
#include "logcapture.h"
#include "system/functionunitmapper.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Bus indices read per node: the status record and the auto-filling state, each stored under
// subindex 0 by addNode.
constexpr uint16_t StatusRecord = 0x503F;
constexpr uint16_t AutoFillingState = 0x50AA;

// A status record with the given bytes set; the rest as a device without an
// error sends it.
QByteArray statusRecord(std::initializer_list<std::pair<int, uint8_t>> bytes = {})
{
    // A full record is 24 bytes; shortRecordLeavesTheNodeOut cuts it to 23 or 10 bytes to have it
    // rejected.
    QByteArray record(24, '\0');
    // Bytes 10, 22 and 23 default to 0xFF. combinedRecord overrides byte 10 with a priority and
    // bytes 22 and 23 with an error, low byte first, so 0x05 then 0x01 read as 0x0105.
    record[10] = char(0xFF);
    record[22] = char(0xFF);
    record[23] = char(0xFF);
    for (const auto &byte : bytes)
        record[byte.first] = char(byte.second);
    return record;
}

// The node of a detectedAutoFilling signal.
QObject *signalled(const QSignalSpy &spy, int index)
{
    // Argument 0 of the recorded emission, taken as a QObject pointer so it compares directly with
    // the ListedNode pointers returned by addNode.
    return spy.at(index).at(0).value<QObject *>();
}

} // namespace

// The appliance-state poller over listed nodes on a fake bus, on a fake clock.
class TestApplianceState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startPollsAtOnceThenEveryTwoSeconds();
    void autoFillingIsReportedOnEachNewState();
    void highestStateOfSeveralNodes();
    void linesAreKeptApart();
    void shortRecordLeavesTheNodeOut();
    void queriesAfterStopReadOnceAndSignalNothing();
    void nullNodeGetsTheRecordUnderKeyZero();
    void combinedRecord();
    void registryIsTheDefault();

private:
    // A listed node on the fake bus with its status record and, unless
    // state is negative, its auto-filling datapoint holding that state.
    ListedNode *addNode(uint8_t line, uint8_t nodeId, const QByteArray &record, int state);
    // Changes only the bus value, so the poller sees the new state on its next read.
    void setState(const ListedNode *node, uint8_t state);
    // One poll through the timer.
    void poll() { m_timers->advance(ApplianceState::PollIntervalMs); }

    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
    FakeNodeProvider m_provider;
    // Own the nodes and datapoints; m_provider holds raw pointers into m_nodes, which is why
    // cleanup empties the provider first.
    std::vector<std::unique_ptr<ListedNode>> m_nodes;
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    // Held by pointer so init can rebuild the clock and the poller for every test.
    std::unique_ptr<FakeTimers> m_timers;
    std::unique_ptr<ApplianceState> m_state;
    // Every value handed to the status publisher, one per poll, in order.
    QList<int> m_published;
};

void TestApplianceState::initTestCase()
{
    // addNode takes the auto-filling datapoint from this dictionary's entry for 0x50AA.
    QVERIFY(openSampleDictionary());
}

void TestApplianceState::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestApplianceState::init()
{
    AsynchronousDataPointValue::resetForTesting();
    m_bus.reset();
    m_handler.setBusQuery(&m_bus);
    m_timers = std::make_unique<FakeTimers>();
    // The poller takes its timers from this factory, so its polls fire as m_timers->advance moves
    // the fake clock.
    m_state = std::make_unique<ApplianceState>(m_timers->factory());
    m_state->setNodeProvider(&m_provider);
    m_state->setBusQueryHandler(&m_handler);
    m_published.clear();
    m_state->setStatusPublisher([this](int highest) { m_published.append(highest); });
}

void TestApplianceState::cleanup()
{
    // The poller is reset before the timers whose factory built it, and the provider's list is
    // emptied before the nodes it points to are destroyed.
    m_state.reset();
    m_timers.reset();
    m_provider.nodes.clear();
    m_dataPoints.clear();
    m_nodes.clear();
    m_handler.setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

ListedNode *TestApplianceState::addNode(uint8_t line, uint8_t nodeId, const QByteArray &record, int state)
{
    m_nodes.push_back(std::make_unique<ListedNode>(line, nodeId));
    ListedNode *node = m_nodes.back().get();
    // The record is set even when state is negative, so every added node has a status record to
    // read.
    m_bus.setValue(line, nodeId, StatusRecord, 0, record);
    // A negative state leaves the node without the auto-filling datapoint, which
    // highestStateOfSeveralNodes expects to be skipped without logging.
    if (state >= 0) {
        const ObdMetaDataPoint *entry =
            qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(AutoFillingState, 0);
        m_dataPoints.emplace_back(createDerivedMetaDataPoint(node, &m_handler, entry, nullptr, 0));
        // The datapoint map is keyed by index times 256, so 0x50AA becomes 0x50AA00 with a zero
        // low byte.
        node->dataPoints.insert(AutoFillingState * 256, m_dataPoints.back().get());
        setState(node, uint8_t(state));
    }
    m_provider.nodes.append(node);
    return node;
}

void TestApplianceState::setState(const ListedNode *node, uint8_t state)
{
    // Written as one unsigned byte at subindex 0 on the node's own line and id.
    m_bus.setValue(node->lineId, node->nodeId, AutoFillingState, 0, u8(state));
}

void TestApplianceState::startPollsAtOnceThenEveryTwoSeconds()
{
    // State 0 raises no detectedAutoFilling, so this test checks only timing and reads.
    addNode(0, 1, statusRecord(), 0);
    // start polls once at once, publishing 0 before any timer fires.
    m_state->start();
    QVERIFY(m_state->isPolling());
    QCOMPARE(m_published, QList<int>({0}));
    QCOMPARE(m_bus.syncReadCount, 2); // record and auto-filling state

    // One millisecond short of the interval publishes nothing; the last millisecond brings the
    // second poll.
    m_timers->advance(ApplianceState::PollIntervalMs - 1);
    QCOMPARE(m_published.size(), 1);
    m_timers->advance(1);
    QCOMPARE(m_published.size(), 2);

    // While paused, the timer's expiry publishes nothing; resume lets the next interval poll
    // again.
    m_state->pause();
    poll();
    QCOMPARE(m_published.size(), 2);
    m_state->resume();
    poll();
    QCOMPARE(m_published.size(), 3);

    // After stop, isPolling is false and further expiries produce no polls.
    m_state->stop();
    QVERIFY(!m_state->isPolling());
    poll();
    QCOMPARE(m_published.size(), 3);
}

void TestApplianceState::autoFillingIsReportedOnEachNewState()
{
    // State 3 makes start emit detectedAutoFilling for this node at once and log a warning naming
    // node 1.
    ListedNode *node = addNode(0, 1, statusRecord(), 3);
    QSignalSpy detected(m_state.get(), &ApplianceState::detectedAutoFilling);
    LogCapture log;

    m_state->start();
    QCOMPARE(detected.size(), 1);
    QCOMPARE(signalled(detected, 0), static_cast<QObject *>(node));
    QCOMPARE(log.linesContaining(QStringLiteral("trigger AutoFilling for node 1")).size(), 1);
    QVERIFY(log.linesContaining(QStringLiteral("trigger AutoFilling"))[0].contains(QStringLiteral("WARNING")));

    poll(); // still 3
    setState(node, 2);
    poll();
    setState(node, 0);
    poll();
    // Every poll publishes, but signals come only on a change to a nonzero state: the 3 at start
    // and the 2, not the repeated 3 nor the 0.
    QCOMPARE(m_published, QList<int>({3, 3, 2, 0}));
    QCOMPARE(detected.size(), 2);

    // 255 is no value: never signalled, never raising the property; the
    // node's state counts as missing, so that 2 is reported afresh.
    setState(node, 255);
    poll();
    setState(node, 2);
    poll();
    // The 255 publishes 0 and is logged once as not valid; the next 2 follows a missing state, so
    // it becomes the third signal.
    QCOMPARE(m_published, QList<int>({3, 3, 2, 0, 0, 2}));
    QCOMPARE(detected.size(), 3);
    QCOMPARE(log.count(QStringLiteral("Auto filling state of node 0x1 is not valid.")), 1);
}

void TestApplianceState::highestStateOfSeveralNodes()
{
    ListedNode *first = addNode(0, 1, statusRecord(), 2);
    ListedNode *second = addNode(0, 2, statusRecord(), 5);
    addNode(0, 3, statusRecord(), -1); // no auto-filling datapoint: skipped
    QSignalSpy detected(m_state.get(), &ApplianceState::detectedAutoFilling);
    LogCapture log;

    m_state->start();
    // The published value is the maximum over nodes, 5 from 2 and 5, and both nonzero nodes are
    // signalled in the order they were added.
    QCOMPARE(m_published, QList<int>({5}));
    QCOMPARE(detected.size(), 2);
    QCOMPARE(signalled(detected, 0), static_cast<QObject *>(first));
    QCOMPARE(signalled(detected, 1), static_cast<QObject *>(second));
    // Node 3 has no auto-filling datapoint, so nothing is logged for it.
    QVERIFY(!log.contains(QStringLiteral("node 0x3")));
}

void TestApplianceState::linesAreKeptApart()
{
    // Node 1 of line 0 and node 1 of line 1: their records and states stay
    // apart, and the report names the node of the right line.
    ListedNode *lineZero = addNode(0, 1, statusRecord({{3, 0x01}}), 0);
    ListedNode *lineOne = addNode(1, 1, statusRecord({{3, 0x10}}), 3);
    QSignalSpy detected(m_state.get(), &ApplianceState::detectedAutoFilling);
    LogCapture log;

    m_state->start();
    QCOMPARE(detected.size(), 1);
    QCOMPARE(signalled(detected, 0), static_cast<QObject *>(lineOne));
    QVERIFY(log.contains(QStringLiteral("trigger AutoFilling for node 129")));
    QCOMPARE(m_published, QList<int>({3}));

    QVERIFY(m_state->isWaterPressureAvailable(lineZero));
    QVERIFY(!m_state->isDHWOpenThermPresent(lineZero));
    QVERIFY(!m_state->isWaterPressureAvailable(lineOne));
    QVERIFY(m_state->isDHWOpenThermPresent(lineOne));
}

void TestApplianceState::shortRecordLeavesTheNodeOut()
{
    ListedNode *master = addNode(0, 1, statusRecord({{3, 0x01}}), 0);
    // 23 bytes, one short of a full record, so node 2's own 0x40 in byte 1 is never used.
    ListedNode *shortOne = addNode(0, 2, statusRecord({{1, 0x40}}).left(23), 0);
    ListedNode *unreadable = addNode(1, 5, statusRecord(), 0);
    // Makes the synchronous read of this node's status record fail.
    m_bus.failReadsOf(1, 5, StatusRecord, 0);
    LogCapture log;

    m_state->start();
    QVERIFY(log.linesContaining(QStringLiteral("Could not read HMI Display Info from node 0x2"))
                .value(0)
                .contains(QStringLiteral("WARNING")));
    QVERIFY(log.contains(QStringLiteral("Could not read HMI Display Info from node 0x85")));
    // Both answer from the master node's record.
    QVERIFY(m_state->isWaterPressureAvailable(shortOne));
    // False although node 2's own record sets 0x40 in byte 1, because that record was rejected.
    QVERIFY(!m_state->isPowerDownResetRequired(shortOne));
    QVERIFY(m_state->isWaterPressureAvailable(unreadable));
    // A null node falls back to the master record as well.
    QVERIFY(m_state->isWaterPressureAvailable(nullptr));
    QVERIFY(m_state->isWaterPressureAvailable(master));
    // Without a master record the flags are false.
    m_bus.setValue(0, 1, StatusRecord, 0, statusRecord().left(10));
    poll();
    QVERIFY(!m_state->isWaterPressureAvailable(shortOne));
}

void TestApplianceState::queriesAfterStopReadOnceAndSignalNothing()
{
    // The 0x40 in byte 1 is what isPowerDownResetRequired and byte1Bits[6] report below.
    ListedNode *node = addNode(0, 1, statusRecord({{1, 0x40}}), 3);
    QSignalSpy detected(m_state.get(), &ApplianceState::detectedAutoFilling);

    // Queries before any start read the records too.
    QVERIFY(m_state->isPowerDownResetRequired(node));
    m_state->start();
    m_state->stop();
    detected.clear();
    m_published.clear();
    // Forgets the reads made so far, so syncReadCount below counts only reads after stop.
    m_bus.clearRecords();

    QVERIFY(m_state->isPowerDownResetRequired(node));
    // The first query after stop reads the record once more.
    QCOMPARE(m_bus.syncReadCount, 1);
    QCOMPARE(m_state->getHMIDisplayInfo(node).byte1Bits[6], true);
    // Later queries reuse that read, so the count stays at 1.
    QVERIFY(m_state->isPowerDownResetRequired(node));
    QCOMPARE(m_bus.syncReadCount, 1);
    // A timer expiry after stop neither publishes nor signals.
    poll();
    QVERIFY(detected.isEmpty());
    QVERIFY(m_published.isEmpty());
}

void TestApplianceState::nullNodeGetsTheRecordUnderKeyZero()
{
    addNode(0, 1, statusRecord({{3, 0x01}}), 0);
    // A null node costs one bus read, yet the result lacks the water-pressure flag that node 1
    // sets in byte 3.
    const HmiTrendingString none = m_state->getHMIDisplayInfo(nullptr);
    QCOMPARE(m_bus.syncReadCount, 1);
    QVERIFY(!none.isWaterPressureAvailable());
    // These equal statusRecord's 0xFF defaults in bytes 10, 22 and 23.
    QCOMPARE(none.currentErrorPriority, uint8_t(0xFF));
    QCOMPARE(none.currentError, uint16_t(0xFFFF));
    // The flag queries fall back on the master node instead.
    QVERIFY(m_state->isWaterPressureAvailable(nullptr));
}

void TestApplianceState::combinedRecord()
{
    // Node 1: flame on, blocking error 0x0602; node 2: deaeration, a hidden
    // priority with the lower error 0x0105; node 3: a lockout without an
    // error number.
    addNode(0, 1, statusRecord({{1, 0x01}, {10, 3}, {22, 0x02}, {23, 0x06}}), 0);
    addNode(0, 2, statusRecord({{2, 0x34}, {8, 17}, {10, 1}, {22, 0x05}, {23, 0x01}}), 0);
    addNode(0, 3, statusRecord({{2, 0x02}, {10, 6}, {22, 0x00}, {23, 0x00}}), 0);

    m_state->start();
    // Built from the three nodes' records read at start.
    const HmiTrendingString combined = m_state->getCombinedHMIDisplayInfo();
    QVERIFY(combined.byte1Bits[0]);
    // Expects bits 2, 4 and 5 of byte 2, which are node 2's 0x34; node 3's 0x02, bit 1, is not
    // among them.
    QCOMPARE(combined.byte2Bits, (std::array<bool, 8>{false, false, true, false, true, true, false, false}));
    QVERIFY(combined.deaerationActive);
    // Priority 3 is node 1's byte 10, while the error 0x0105 comes from node 2's bytes 22 and 23,
    // low byte first.
    QCOMPARE(combined.currentErrorPriority, uint8_t(3));
    QCOMPARE(combined.currentError, uint16_t(0x0105));
    QCOMPARE(combined.deviceState, uint8_t(0));

    m_state->stop();
    // After stop the combined record reports priority 0xFF.
    QCOMPARE(m_state->getCombinedHMIDisplayInfo().currentErrorPriority, uint8_t(0xFF));
}

void TestApplianceState::registryIsTheDefault()
{
    // Without a provider and a bus of its own the poller reads the
    // registry's active nodes over the registry's bus.
    ListedNode *active = addNode(0, 1, statusRecord(), 3);
    ListedNode *inactive = addNode(1, 1, statusRecord(), 4);
    // An inactive node with state 4 must not be signalled, and its 4 must not reach the published
    // maximum.
    inactive->active = false;
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    registry->getBusQueryHandler()->setBusQuery(&m_bus);
    registry->addNode(active);
    registry->addNode(inactive);
    // Clearing both makes the poller fall back to FunctionUnitMapper's nodes and bus handler,
    // whose bus query was pointed at m_bus above.
    m_state->setNodeProvider(nullptr);
    m_state->setBusQueryHandler(nullptr);
    QSignalSpy detected(m_state.get(), &ApplianceState::detectedAutoFilling);

    m_state->start();
    QCOMPARE(detected.size(), 1);
    QCOMPARE(signalled(detected, 0), static_cast<QObject *>(active));
    QCOMPARE(m_published, QList<int>({3}));
    // Detaches the registry's handler from m_bus, which belongs to this test object.
    registry->getBusQueryHandler()->setBusQuery(nullptr);
}

TAVRINO_TEST_GUILESS_MAIN(TestApplianceState)
#include "tst_appliancestate.moc"
