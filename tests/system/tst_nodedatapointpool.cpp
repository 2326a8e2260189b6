/*
 * Exercises how a node builds and caches its metadatapoints. A lookup by object index and
 * sub-index can return a pooled datapoint, build one from a menu record, or send one properties
 * command to the scripted handler and build the datapoint from the reply. Each test makes its own
 * ScriptedNode on the shared bench and initializes it, then uses queries() to count commands and
 * show when the device was asked. A refused lookup stays refused, and updateDatapointConfiguration
 * rebuilds the per-level menu lists. The dictionary loaded in initTestCase decides which indices
 * exist at all.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "scriptednode.h"
#include "system/node.h"
#include "testmain.h"

#include <QtTest>

namespace {

constexpr uint16_t BurnerHours = 0x3480;  // counter
constexpr uint16_t HiddenInfo = 0x2222;   // in hidden group 0x0204
constexpr uint16_t SideAInfo = 0x2224;    // in group 0x0204 of side A, not hidden

// Forwards to the scripted handler's reply builder. The access byte's high nibble is the read
// level and its low nibble the write level, as the checks assert: 0x12 gives read 1 and write 2. A
// maximum of -1 yields no properties record.
CommandResponse propertiesReply(int32_t minimum, int32_t maximum, uint8_t access)
{
    return FakeServiceToolCommandHandler::propertiesReply(minimum, maximum, access);
}

// Only index, sub-index, maximum and write level are set here; every other field keeps its default
// member value.
DatapointProperties writableMenuRecord(uint16_t index, uint8_t subIndex, uint8_t writeLevel, int32_t maximum = 100)
{
    DatapointProperties record;
    record.objectIndex = index;
    record.subIndex = subIndex;
    record.maximum = maximum;
    record.writeAccessLevel = writeLevel;
    return record;
}

// Used where the tests need isReadOnly. dynamic_cast yields nullptr for any IMetaDataPoint that is
// not a MetaDataPoint, and the following QVERIFY then fails.
MetaDataPoint *asDataPoint(IMetaDataPoint *dataPoint)
{
    return dynamic_cast<MetaDataPoint *>(dataPoint);
}

// Menu lists are compared as sets, so the checks do not depend on the order in which the node
// lists them.
QSet<IMetaDataPoint *> asSet(const QVector<IMetaDataPoint *> &list)
{
    return QSet<IMetaDataPoint *>(list.cbegin(), list.cend());
}

} // namespace

// The datapoint pool of a node over a fake bus; the device's properties come
// from the scripted command handler, its menus from a fake menu handler.
class TestNodeDatapointPool : public QObject
{
    Q_OBJECT

    static constexpr uint16_t DaySetPoint = 0x3405;  // parameter array
    static constexpr uint16_t RoomSetPoint = 0x3401; // parameter
    static constexpr uint16_t PumpSpeed = 0x3402;    // signal

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void queriedDatapointIsMadeOnce();
    void negativeSubIndexMeansZero();
    void arrayElements();
    void failedQueryRefusesForGood();
    void unsupportedByDevice_data();
    void unsupportedByDevice();
    void deviceWithoutLimits();
    void hiddenGroupDatapointsNeedNoQuery();
    void notInTheDictionary();
    void readOnlySignalsAndCounters_data();
    void readOnlySignalsAndCounters();

    void menuLists();
    void writeLevelAboveMaximum_data();
    void writeLevelAboveMaximum();
    void reloadDropsUnlistedDatapoints();
    void levelsAboveMaximumKeepTheirRecords();
    void menuRecordsOfRefusedDatapointsAreSkipped();
    void listedMenusGiveOnlyPoolDatapoints();

private:
    // Every test starts from a fresh node that loads menu levels up to 2. Tests that need level 3
    // raise maximumLevel before initialize or before a reload.
    std::unique_ptr<ScriptedNode> makeNode()
    {
        auto node = std::make_unique<ScriptedNode>(&m_bench.handler, Line, NodeId);
        node->menuHandler->maximumLevel = 2;
        return node;
    }
    // Number of commands the scripted handler has received so far; each properties query adds
    // exactly one.
    int queries(const ScriptedNode &node) const { return node.commandHandler->commands.size(); }

    // Bound to the shared Line and NodeId, and reset around each test by init and cleanup.
    DataPointBench m_bench{Line, NodeId};
};

void TestNodeDatapointPool::initTestCase()
{
    // Loaded once for all tests. An index absent from this dictionary, such as 0x7777, never gets
    // into the pool.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
}

void TestNodeDatapointPool::cleanupTestCase()
{
    // Called with no path, so the test dictionary does not outlive this test case.
    ObjectDictionaryHelper::resetForTesting();
}

void TestNodeDatapointPool::init()
{
    m_bench.setUp();
}

void TestNodeDatapointPool::cleanup()
{
    m_bench.tearDown();
}

void TestNodeDatapointPool::queriedDatapointIsMadeOnce()
{
    auto node = makeNode();
    node->initialize();
    // The reply is queued before the lookup because the query is sent synchronously inside
    // getMetaDataPoint.
    node->commandHandler->syncReplies = {propertiesReply(50, 300, 0x12)};
    IMetaDataPoint *setPoint = node->getMetaDataPoint(RoomSetPoint, 0);
    QVERIFY(setPoint);
    QCOMPARE(queries(*node), 1);
    const DatapointProperties *properties = setPoint->getDatapointProperties();
    QVERIFY(properties);
    QCOMPARE(properties->minimum, 50);
    QCOMPARE(properties->maximum, 300);
    // Access 0x12 splits into read level 1 from the high nibble and write level 2 from the low
    // nibble.
    QCOMPARE(setPoint->getReadAccessLevel(), 1);
    QCOMPARE(setPoint->getWriteAccessLevel(), 2);
    QCOMPARE(setPoint->getNode(), static_cast<INode *>(node.get()));
    QVERIFY(!asDataPoint(setPoint)->isReadOnly());

    // Later lookups through either method return the same pooled object and send no further
    // command.
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), setPoint);
    QCOMPARE(node->findMandatoryMetaDataPoint(RoomSetPoint, 0), setPoint);
    QCOMPARE(queries(*node), 1);
}

void TestNodeDatapointPool::negativeSubIndexMeansZero()
{
    auto node = makeNode();
    node->initialize();
    node->commandHandler->syncReplies = {propertiesReply(0, 300, 0x11)};
    // Sub-index -1 is stored under the key (index, 0), so the later lookup with 0 hits the pool
    // and returns the same pointer.
    IMetaDataPoint *setPoint = node->getMetaDataPoint(RoomSetPoint, -1);
    QVERIFY(setPoint);
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), setPoint);
    QVERIFY(node->getDataPointPool().contains(Node::dataPointKey(RoomSetPoint, 0)));
}

void TestNodeDatapointPool::arrayElements()
{
    auto node = makeNode();
    node->initialize();
    node->commandHandler->syncReplies = {propertiesReply(10, 60, 0x11)};
    // The size is taken after initialize, so only the entries made by the lookups below are
    // counted.
    const int before = node->getDataPointPool().size();

    IMetaDataPoint *third = node->getMetaDataPoint(DaySetPoint, 3);
    QVERIFY(third);
    QCOMPARE(third->getSubIndex(), 3);
    QVERIFY(third->getDatapointProperties());
    // Asking for element 3 adds two entries: the element itself and the count at sub-index 0. The
    // count gets no properties and is read-only.
    QCOMPARE(node->getDataPointPool().size(), before + 2);
    MetaDataPoint *count = node->getDataPointPool().value(Node::dataPointKey(DaySetPoint, 0));
    QVERIFY(count);
    QVERIFY(count->isReadOnly());
    QCOMPARE(count->getDatapointProperties(), nullptr);
    QCOMPARE(queries(*node), 1);

    // Element 5 costs a second query (two in total) but adds only one entry, because the existing
    // count at sub-index 0 is reused.
    IMetaDataPoint *fifth = node->getMetaDataPoint(DaySetPoint, 5);
    QVERIFY(fifth);
    QCOMPARE(node->getDataPointPool().size(), before + 3);
    QCOMPARE(node->getDataPointPool().value(Node::dataPointKey(DaySetPoint, 0)), count);
    QCOMPARE(queries(*node), 2);
    // Sub-index 0 is the element count made beside them, handed out as is.
    QCOMPARE(node->getMetaDataPoint(DaySetPoint, 0), count);
    QCOMPARE(queries(*node), 2);
}

void TestNodeDatapointPool::failedQueryRefusesForGood()
{
    auto node = makeNode();
    node->initialize();
    // No reply is queued, so the single query fails and the node logs one warning naming 3401.0.
    LogCapture capture;
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), nullptr);
    const QStringList lines =
        capture.linesContaining(QStringLiteral("No Datapoint Properties could be retrieved for datapoint 3401.0"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
    QCOMPARE(queries(*node), 1);

    // Asked again, by any road, also once a menu lists it: no command, no log.
    node->commandHandler->syncReplies = {propertiesReply(0, 300, 0x11)};
    capture.clear();
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), nullptr);
    QCOMPARE(node->findMandatoryMetaDataPoint(RoomSetPoint, 0), nullptr);
    // Inserting the datapoint straight into the pool is refused as well.
    QCOMPARE(node->addMetaDataPointToPool(RoomSetPoint, 0, nullptr, true, false), nullptr);
    node->menuHandler->parameterMenus[1] = {writableMenuRecord(RoomSetPoint, 0, 1)};
    node->updateDatapointConfiguration();
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), nullptr);
    QVERIFY(node->getParameters(1).isEmpty());
    QCOMPARE(queries(*node), 1);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestNodeDatapointPool::unsupportedByDevice_data()
{
    // The two rows differ only in the read-level nibble. Read level 15 marks the datapoint as
    // unsupported; read level 14 is accepted.
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("refused");
    QTest::newRow("read level 15") << 0xF1 << true;
    QTest::newRow("read level 14") << 0xE1 << false;
}

void TestNodeDatapointPool::unsupportedByDevice()
{
    QFETCH(int, access);
    QFETCH(bool, refused);
    auto node = makeNode();
    node->initialize();
    node->commandHandler->syncReplies = {propertiesReply(0, 300, uint8_t(access))};
    LogCapture capture;
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0) == nullptr, refused);
    QCOMPARE(capture.count(QStringLiteral(
                 "Datapoint Properties retrieved but datapoint 3401.0 not supported by device")),
             refused ? 1 : 0);
    // The second lookup repeats the first outcome, whether a pooled object or a refusal, without a
    // new query.
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0) == nullptr, refused);
    QCOMPARE(queries(*node), 1);
}

void TestNodeDatapointPool::deviceWithoutLimits()
{
    auto node = makeNode();
    node->initialize();
    // A maximum of -1 makes a datapoint without a properties record, and nothing is logged.
    node->commandHandler->syncReplies = {propertiesReply(0, -1, 0x11)};
    LogCapture capture;
    IMetaDataPoint *setPoint = node->getMetaDataPoint(RoomSetPoint, 0);
    QVERIFY(setPoint);
    QCOMPARE(setPoint->getDatapointProperties(), nullptr);
    QVERIFY(capture.text().isEmpty());

    // Unlisted and without a record: still handed out after every reload.
    node->updateDatapointConfiguration();
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), setPoint);
    node->updateDatapointConfiguration();
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), setPoint);
    QCOMPARE(queries(*node), 1);
}

void TestNodeDatapointPool::hiddenGroupDatapointsNeedNoQuery()
{
    auto node = makeNode();
    node->initialize();
    LogCapture capture;
    // HiddenInfo lies in a hidden group, so it is built straight from the dictionary. It needs no
    // query and has no properties, and one warning is logged.
    IMetaDataPoint *hidden = node->getMetaDataPoint(HiddenInfo, -1);
    QVERIFY(hidden);
    QCOMPARE(hidden->getDatapointProperties(), nullptr);
    QCOMPARE(node->getMetaDataPoint(HiddenInfo, 0), hidden);
    const QStringList lines = capture.linesContaining(
        QStringLiteral("Metadatapoint 2222 0 does not have a dynamic menu entry, but does have an OBD entry, "
                       "inserting OBD-only metadatapoint"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
    QCOMPARE(queries(*node), 0);

    // The same group on connection side A is not hidden: the device is asked.
    QCOMPARE(node->getMetaDataPoint(SideAInfo, 0), nullptr);
    // No reply was queued, so this one query failed; that is why the lookup above returned
    // nullptr.
    QCOMPARE(queries(*node), 1);
}

void TestNodeDatapointPool::notInTheDictionary()
{
    auto node = makeNode();
    node->initialize();
    const int before = node->getDataPointPool().size();
    LogCapture capture;
    // 0x7777 is not in node.xml, and RoomSetPoint with sub-index 256 is rejected the same way.
    // Each fails before any command, pool entry or log line.
    QCOMPARE(node->getMetaDataPoint(0x7777, 0), nullptr);
    QCOMPARE(node->findMandatoryMetaDataPoint(0x7777, 1), nullptr);
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 256), nullptr);
    QCOMPARE(node->getDataPointPool().size(), before);
    QCOMPARE(queries(*node), 0);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestNodeDatapointPool::readOnlySignalsAndCounters_data()
{
    // Signals and counters are read-only only when the reply carries a record, i.e. a maximum
    // other than -1. A parameter stays writable, with write level 1 from access 0x11.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("signal with record") << int(PumpSpeed) << 100 << true;
    QTest::newRow("signal without record") << int(PumpSpeed) << -1 << false;
    QTest::newRow("counter with record") << int(BurnerHours) << 100 << true;
    QTest::newRow("parameter with record") << int(RoomSetPoint) << 100 << false;
}

void TestNodeDatapointPool::readOnlySignalsAndCounters()
{
    QFETCH(int, index);
    QFETCH(int, maximum);
    QFETCH(bool, readOnly);
    auto node = makeNode();
    node->initialize();
    node->commandHandler->syncReplies = {propertiesReply(0, maximum, 0x11)};
    MetaDataPoint *dataPoint = asDataPoint(node->getMetaDataPoint(uint16_t(index), 0));
    QVERIFY(dataPoint);
    QCOMPARE(dataPoint->isReadOnly(), readOnly);
}

void TestNodeDatapointPool::menuLists()
{
    auto node = makeNode();
    // Raised to 3 before initialize so that the level-3 counter menu is loaded too.
    node->menuHandler->maximumLevel = 3;
    // RoomSetPoint is listed at levels 1 and 2. The node keeps one datapoint for it and puts that
    // datapoint in both lists.
    node->menuHandler->parameterMenus[1] = {writableMenuRecord(RoomSetPoint, 0, 1)};
    node->menuHandler->parameterMenus[2] = {writableMenuRecord(RoomSetPoint, 0, 1), writableMenuRecord(DaySetPoint, 2, 2)};
    node->menuHandler->signalMenus[2] = {writableMenuRecord(PumpSpeed, 0, 2)};
    node->menuHandler->counterMenus[3] = {writableMenuRecord(BurnerHours, 0, 3)};
    node->initialize();

    IMetaDataPoint *setPoint = node->getMetaDataPoint(RoomSetPoint, 0);
    IMetaDataPoint *day = node->getMetaDataPoint(DaySetPoint, 2);
    IMetaDataPoint *pump = node->getMetaDataPoint(PumpSpeed, 0);
    IMetaDataPoint *hours = node->getMetaDataPoint(BurnerHours, 0);
    QVERIFY(setPoint && day && pump && hours);
    // The menus' records are the properties: nothing was asked.
    QCOMPARE(queries(*node), 0);
    QCOMPARE(day->getDatapointProperties()->writeAccessLevel, uint8_t(2));
    // PumpSpeed is a signal with a record, so it is read-only even though its record gives write
    // level 2.
    QVERIFY(asDataPoint(pump)->isReadOnly());

    QCOMPARE(asSet(node->getParameters(1)), (QSet<IMetaDataPoint *> {setPoint}));
    QCOMPARE(asSet(node->getParameters(2)), (QSet<IMetaDataPoint *> {setPoint, day}));
    QCOMPARE(asSet(node->getSignals(2)), (QSet<IMetaDataPoint *> {pump}));
    QCOMPARE(asSet(node->getCounters(3)), (QSet<IMetaDataPoint *> {hours}));
    QVERIFY(node->getSignals(1).isEmpty());
    // Levels with no loaded menu, including 0, -1 and 4, give empty lists.
    QVERIFY(node->getParameters(0).isEmpty());
    QVERIFY(node->getParameters(-1).isEmpty());
    QVERIFY(node->getParameters(4).isEmpty());
    // findMetaDataPoint searches only the list it is given, so DaySetPoint element 3, which is not
    // listed, is not found.
    QCOMPARE(node->findMetaDataPoint(node->getParameters(2), DaySetPoint, 2), day);
    QCOMPARE(node->findMetaDataPoint(node->getParameters(2), DaySetPoint, 3), nullptr);
}

void TestNodeDatapointPool::writeLevelAboveMaximum_data()
{
    // A record with write level 3 is read-only when the handler's maximum level is 2, and writable
    // when the maximum is 3.
    QTest::addColumn<int>("maximumLevel");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("maximum 2") << 2 << true;
    QTest::newRow("maximum 3") << 3 << false;
}

void TestNodeDatapointPool::writeLevelAboveMaximum()
{
    QFETCH(int, maximumLevel);
    QFETCH(bool, readOnly);
    auto node = makeNode();
    node->menuHandler->maximumLevel = maximumLevel;
    node->menuHandler->parameterMenus[1] = {writableMenuRecord(RoomSetPoint, 0, 3)};
    node->initialize();
    MetaDataPoint *setPoint = asDataPoint(node->getMetaDataPoint(RoomSetPoint, 0));
    QVERIFY(setPoint);
    QCOMPARE(setPoint->isReadOnly(), readOnly);

    // A reload leaves the flag as it is.
    node->menuHandler->maximumLevel = 3;
    node->updateDatapointConfiguration();
    QCOMPARE(setPoint->isReadOnly(), readOnly);
}

void TestNodeDatapointPool::reloadDropsUnlistedDatapoints()
{
    auto node = makeNode();
    // The maximum of 250 tells this record apart from the later record with 200.
    node->menuHandler->parameterMenus[1] = {writableMenuRecord(RoomSetPoint, 0, 1, 250), writableMenuRecord(DaySetPoint, 1, 1)};
    node->initialize();
    IMetaDataPoint *setPoint = node->getMetaDataPoint(RoomSetPoint, 0);
    QVERIFY(setPoint);

    node->menuHandler->parameterMenus[1] = {writableMenuRecord(DaySetPoint, 1, 1)};
    node->updateDatapointConfiguration();
    // Once dropped from the lists, getMetaDataPoint returns nullptr, while
    // findMandatoryMetaDataPoint still reaches the same pooled object.
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), nullptr);
    QCOMPARE(node->findMandatoryMetaDataPoint(RoomSetPoint, 0), setPoint);
    QVERIFY(!node->getParameters(1).contains(setPoint));
    QCOMPARE(node->getParameters(1).size(), 1);
    // The record it points to outlives the menu list it came from.
    QVERIFY(setPoint->getDatapointProperties());
    QCOMPARE(setPoint->getDatapointProperties()->maximum, 250);
    node->updateDatapointConfiguration();
    QCOMPARE(setPoint->getDatapointProperties()->maximum, 250);

    // Listed again: back in the lists and handed out.
    node->menuHandler->parameterMenus[1] = {writableMenuRecord(RoomSetPoint, 0, 1, 200)};
    // Relisting puts the new record (maximum 200) on the same object instead of making a new one.
    node->updateDatapointConfiguration();
    QCOMPARE(node->getMetaDataPoint(RoomSetPoint, 0), setPoint);
    QCOMPARE(setPoint->getDatapointProperties()->maximum, 200);
    // Every record in this test came from menus, so no command was sent at all.
    QCOMPARE(queries(*node), 0);
}

void TestNodeDatapointPool::levelsAboveMaximumKeepTheirRecords()
{
    auto node = makeNode();
    node->menuHandler->parameterMenus[3] = {writableMenuRecord(RoomSetPoint, 0, 3)};
    node->initialize();
    // Level 3 is above the default maximum of 2, so initialize does not load its menu.
    QVERIFY(node->getParameters(3).isEmpty());

    node->menuHandler->maximumLevel = 3;
    node->updateDatapointConfiguration();
    QCOMPARE(node->getParameters(3).size(), 1);

    // A load up to level 2 leaves level 3 as the level-3 load made it.
    node->menuHandler->maximumLevel = 2;
    node->menuHandler->parameterMenus[3] = {};
    node->updateDatapointConfiguration();
    // The emptied level-3 menu is not read at maximum 2, so its list still holds RoomSetPoint.
    QCOMPARE(node->getParameters(3).size(), 1);
    QVERIFY(node->getMetaDataPoint(RoomSetPoint, 0));
}

void TestNodeDatapointPool::menuRecordsOfRefusedDatapointsAreSkipped()
{
    auto node = makeNode();
    node->initialize();
    QCOMPARE(node->getMetaDataPoint(PumpSpeed, 0), nullptr); // refused: no properties
    // Of these three records only BurnerHours gets listed: PumpSpeed was refused earlier, and
    // 0x7777 is not in the dictionary.
    node->menuHandler->signalMenus[1] = {writableMenuRecord(PumpSpeed, 0, 1), writableMenuRecord(0x7777, 0, 1),
                                         writableMenuRecord(BurnerHours, 0, 1)};
    node->updateDatapointConfiguration();
    const QVector<IMetaDataPoint *> listed = node->getSignals(1);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first()->getIndex(), BurnerHours);
}

void TestNodeDatapointPool::listedMenusGiveOnlyPoolDatapoints()
{
    auto node = makeNode();
    node->menuHandler->menu18 = {writableMenuRecord(RoomSetPoint, 0, 1), writableMenuRecord(0x7777, 0, 1)};
    node->initialize();
    // Menu 18 gives only datapoints already in the pool. Its records do not create them, so the
    // list stays empty until the lookup below pools RoomSetPoint.
    QVERIFY(node->getDynamicMenu18().isEmpty());
    node->commandHandler->syncReplies = {propertiesReply(0, 300, 0x11)};
    IMetaDataPoint *setPoint = node->getMetaDataPoint(RoomSetPoint, 0);
    QCOMPARE(node->getDynamicMenu18(), QVector<IMetaDataPoint *> {setPoint});
    // After deactivate, the menu-18 list is empty without reading a table, while asking for menu
    // 16 reads one table and still returns nothing.
    node->deactivate();
    const int reads = node->menuHandler->tableReads;
    QVERIFY(node->getDynamicMenu18().isEmpty());
    QCOMPARE(node->menuHandler->tableReads, reads);
    QCOMPARE(node->getDynamicMenu16().size(), size_t(0));
    QCOMPARE(node->menuHandler->tableReads, reads + 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestNodeDatapointPool)
#include "tst_nodedatapointpool.moc"
