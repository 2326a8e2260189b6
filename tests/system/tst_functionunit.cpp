/*
 * Exercises the function-unit base class through SimpleFunctionUnit, SimpleProducerUnit and a
 * boost helper on a ScriptedNode whose command handler answers from queued replies. The dictionary
 * is loaded once for the whole case. Every test gets a freshly set-up bench, a fresh profiling
 * registry with profiling on, and a newly initialised node with one properties reply queued. Tests
 * look datapoints up through a unit, then inspect the node's pool, the unit's pool view, the
 * commands sent and the profiling sample counts. Those counts tell a lookup that added a datapoint
 * from one served from the pool. Small local subclasses each replace one virtual to inject a null
 * parameter, an always-valid progress state, a hidden deaeration datapoint or a fixed clock.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/metadatapointtimestamp.h"
#include "datapoints/trendingstringmonitor.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/functiongrouptypeid.h"
#include "foundation/ilocaltimeprovider.h"
#include "foundation/localtimeprovider.h"
#include "foundation/profilinghelper.h"
#include "logcapture.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "system/deairobject.h"
#include "system/idhwboost.h"
#include "system/iprogressstate.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Groups of the node tests' dictionary.
constexpr uint32_t UnitGroup = 0x0110;      // every kind of entry
constexpr uint32_t ArrayOnlyGroup = 0x0111; // the day set points alone
constexpr uint32_t CommonGroup = 0x0301;    // shared, subtype 0
// Subtype 5 of the common group, whose list the test expects to begin with the common list's
// entries.
constexpr uint32_t Subtype5Group = 0x05000301;
// A group whose list has no common list merged in, per the "no common list" row.
constexpr uint32_t AloneGroup = 0x03010303;

constexpr uint16_t ZoneName = 0x340F;      // array
constexpr uint16_t LinkedRoomUnit = 0x3464; // array, never a parameter
constexpr uint16_t Schedule = 0x3431;       // array, never a parameter
constexpr uint16_t ServiceSetting = 0x280B; // never a parameter

// Maps entries to their names so a failed QCOMPARE shows which entry was out of place; a null
// entry becomes the text "null", so a hole stays visible instead of being dereferenced.
QStringList entryNames(const QVector<ObdMetaDataPoint *> &entries)
{
    QStringList result;
    for (const ObdMetaDataPoint *entry : entries)
        result.append(entry ? entry->Name : QStringLiteral("null"));
    return result;
}

// Collapses datapoints to the set of their object indexes, dropping sub-index, order and
// duplicates, so menu tests compare membership only. Every element is dereferenced, so the list
// must hold no null.
QSet<uint16_t> indexes(const QVector<IMetaDataPoint *> &dataPoints)
{
    QSet<uint16_t> result;
    for (IMetaDataPoint *dataPoint : dataPoints)
        result.insert(dataPoint->getIndex());
    return result;
}

// Reads how often a named profiling interval was recorded; an interval never recorded has no
// statistics and counts as 0, which lets a test assert that a path was not taken.
int64_t samples(const char *interval)
{
    const ProfilingStatistics *statistics = ProfilingHelper::instance().statistics(QString::fromLatin1(interval));
    return statistics ? statistics->count() : 0;
}

// A node whose parameter list has a hole.
class NodeWithNullEntry : public ScriptedNode
{
public:
    using ScriptedNode::ScriptedNode;
    QVector<IMetaDataPoint *> getParameters(int accessLevel) override
    {
        QVector<IMetaDataPoint *> list = ScriptedNode::getParameters(accessLevel);
        // The null goes in front of the base list, so the unit meets the hole before any real
        // entry.
        list.insert(0, nullptr);
        return list;
    }
};

// Clock pinned to one instant, with daylight saving off in every query, so an end time computed
// from "now" is exact.
class FixedTime : public ILocalTimeProvider
{
public:
    explicit FixedTime(const QDateTime &now) : now(now) {}
    QDateTime currentDateTime() override { return now; }
    bool isDaylightSavingActive() override { return false; }
    bool hasDaylightSaving() override { return false; }
    bool isDaylightTime(const QDateTime &) override { return false; }
    QDateTime now;
};

// A progress structure that can always be read.
class ValidProgress : public IProgressState
{
public:
    // Fixed values; the tests compare only this object's address with what deaeration hands out,
    // never its contents.
    int getTotalTime(bool *) override { return -1; }
    int getRemainingTime(bool *) override { return -1; }
    int getProgressPercentage(bool *) override { return 0; }
    bool isValid() override { return true; }
    // Reports failure through ok and has no structure to give.
    KVOstruct *getProgressStruct(bool *ok) override
    {
        *ok = false;
        return nullptr;
    }
};

// A node whose progress state is always there.
class NodeWithProgress : public ScriptedNode
{
public:
    using ScriptedNode::ScriptedNode;
    // Non-owning pointer to the last state made by createProgressState; the node owns that state
    // through the returned unique_ptr, so this is only valid while the node lives, and it stays
    // null until the node asks for a state.
    IProgressState *progress = nullptr;

protected:
    std::unique_ptr<IProgressState> createProgressState() override
    {
        auto state = std::make_unique<ValidProgress>();
        // Taken before ownership moves out, so the test can compare the deaeration progress with
        // the very object the node holds.
        progress = state.get();
        return state;
    }
};

// A producer without the deaeration datapoint.
class ProducerWithout2223 : public SimpleProducerUnit
{
public:
    using SimpleProducerUnit::SimpleProducerUnit;
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        // Hides only object 0x2223 at any sub-index; every other lookup goes to the base class
        // unchanged.
        return objectIndex == 0x2223 ? nullptr : SimpleProducerUnit::getMetaDataPoint(objectIndex, subIndex);
    }
};

// Boost that is always available and ignores start requests; the test only needs it to call
// setBoostEndTime, which comes from its base.
class HotWaterBoost : public IDHWBoost
{
public:
    bool isBoostAvailable() override { return true; }
    void startBoost(int) override {}
};

} // namespace

// The function-unit base over a node with scripted services, on the node
// tests' dictionary; the device answers every properties query with limits.
class TestFunctionUnit : public QObject
{
    Q_OBJECT

    static constexpr uint16_t DaySetPoint = 0x3405;   // array
    static constexpr uint16_t WaterPressure = 0x3420; // in no unit's group
    static constexpr uint16_t RoomSetPoint = 0x3401;  // parameter, listed at sub-index 0
    static constexpr uint16_t PumpSpeed = 0x3402;     // signal

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dictionaryLists_data();
    void dictionaryLists();
    void supportedKeys();
    void lookupAddsListedDatapoints();
    void explicitSubIndexOfAnArray();
    void unlistedDatapointIsNotAdded();
    void ownSubIndexOfAZone();
    void menuLists();
    void nullEntryIsLoggedAndDropped();
    void hasDataPointsLooksAtTheFirstElement();
    void friendlyNameIsNotAddedOnDemand();
    void neutralAnswers();
    void modulatingBurner_data();
    void modulatingBurner();
    void deaeration();
    void boostEndTime();
    void domainObjectCasts();

private:
    // The properties answer queued as the node's next synchronous reply; a datapoint added on
    // demand uses it up with the single command it sends.
    CommandResponse limits() const { return FakeServiceToolCommandHandler::propertiesReply(0, 100, 0x11); }

    // Bus, handler and bus values for one node address, set up and torn down around every test.
    DataPointBench m_bench{Line, NodeId};
    // Rebuilt for every test, so pools, menus, commands and queued replies never carry over.
    std::unique_ptr<ScriptedNode> m_node;
};

void TestFunctionUnit::initTestCase()
{
    // Every unit in this case takes its group lists and entries from this dictionary.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
}

void TestFunctionUnit::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestFunctionUnit::init()
{
    m_bench.setUp();
    // A new registry per test with profiling switched on keeps the FU_add_dp sample counts local
    // to each test.
    ProfilingHelper::resetForTesting({QStringLiteral("--profiling")});
    m_node = std::make_unique<ScriptedNode>(&m_bench.handler, Line, NodeId);
    // The reply is queued only after initialisation, ready for the first datapoint a test adds.
    m_node->initialize();
    m_node->commandHandler->syncReplies = {limits()};
}

void TestFunctionUnit::cleanup()
{
    // The node goes first, before the bench whose handler it was built on.
    m_node.reset();
    ProfilingHelper::resetForTesting({});
    m_bench.tearDown();
}

// Each row pairs a group key with the entry names its dictionary list should give, in order.
void TestFunctionUnit::dictionaryLists_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("subtype 0: once") << uint(CommonGroup) << QStringList {"SHARED_A", "SHARED_B"};
    // The entry both lists share is kept twice: merging adds the subtype's list after the common
    // one without removing duplicates.
    QTest::newRow("subtype 5: common list first, shared entry twice")
        << uint(Subtype5Group) << QStringList {"SHARED_A", "SHARED_B", "SHARED_B", "OWN_C"};
    QTest::newRow("no common list") << uint(AloneGroup) << QStringList {"OWN_C"};
    // A group the dictionary lacks gives an empty list, not an error.
    QTest::newRow("unknown group") << 0x0777u << QStringList {};
}

void TestFunctionUnit::dictionaryLists()
{
    QFETCH(uint, type);
    QFETCH(QStringList, entries);
    QCOMPARE(entryNames(getFunctionGroupDataPointIds(type)), entries);
}

void TestFunctionUnit::supportedKeys()
{
    // Arrays at the own sub-index, the others where the dictionary has them;
    // duplicates stay.
    SimpleFunctionUnit zone(m_node.get(), UnitGroup, 2);
    // Keys are index * 256 + sub-index: DaySetPoint at the zone's sub-index 2 gives 0x3405 * 256 +
    // 2 = 0x340502, while RoomSetPoint, no array, keeps its dictionary sub-index 0 and gives
    // 0x340100.
    const QList<int> keys = zone.getSupportedDataPointKeys();
    QVERIFY(keys.contains(RoomSetPoint * 256));
    QVERIFY(keys.contains(DaySetPoint * 256 + 2));
    QVERIFY(!keys.contains(DaySetPoint * 256));
    SimpleFunctionUnit shared(m_node.get(), Subtype5Group);
    // 0x3501 appears twice, matching the duplicate entry in dictionaryLists.
    QCOMPARE(shared.getSupportedDataPointKeys(), (QList<int> {0x3500 * 256, 0x3501 * 256, 0x3501 * 256, 0x3502 * 256}));
    // An unknown group has no keys, an empty pool view, finds nothing and reports no datapoints.
    SimpleFunctionUnit unknown(m_node.get(), 0x0777);
    QVERIFY(unknown.getSupportedDataPointKeys().isEmpty());
    QVERIFY(unknown.getDataPointPool().isEmpty());
    QCOMPARE(unknown.getMetaDataPoint(RoomSetPoint, -1), nullptr);
    QVERIFY(!unknown.hasDataPoints());
}

void TestFunctionUnit::lookupAddsListedDatapoints()
{
    SimpleFunctionUnit unit(m_node.get(), UnitGroup);
    // Nothing is fetched when the unit is built.
    QVERIFY(unit.getDataPointPool().isEmpty());
    // -1 stands for the unit's own sub-index, which is 0 when the constructor is given none.
    IMetaDataPoint *setPoint = unit.getMetaDataPoint(RoomSetPoint, -1);
    QVERIFY(setPoint);
    QCOMPARE(setPoint->getSubIndex(), 0);
    QCOMPARE(setPoint->getFunctionUnit(), static_cast<IFunctionUnit *>(&unit));
    // The datapoint lands in the node's pool under key RoomSetPoint * 256 + 0, so units share it
    // rather than each holding a copy.
    QCOMPARE(static_cast<IMetaDataPoint *>(m_node->getDataPointPool().value(RoomSetPoint * 256)), setPoint);
    // One plain add and no sub-index add: a -1 lookup takes the FU_add_dp path.
    QCOMPARE(samples("FU_add_dp"), int64_t(1));
    QCOMPARE(samples("FU_add_dp_subindex"), int64_t(0));
    QCOMPARE(unit.getDataPointPool().value(RoomSetPoint * 256), setPoint);

    // Found in the pool view from now on: nothing is added or asked.
    QCOMPARE(unit.getMetaDataPoint(RoomSetPoint, 0), setPoint);
    QCOMPARE(samples("FU_add_dp"), int64_t(1));
    // The one command is the one sent when the datapoint was added; the second lookup sends
    // nothing.
    QCOMPARE(m_node->commandHandler->commands.size(), 1);

    // A datapoint shared by units names the one that handed it out last.
    SimpleFunctionUnit other(m_node.get(), UnitGroup);
    QCOMPARE(other.getMetaDataPoint(RoomSetPoint, -1), setPoint);
    // Handing out an existing datapoint moves its function unit to the caller, so the first unit
    // no longer appears as its owner.
    QCOMPARE(setPoint->getFunctionUnit(), static_cast<IFunctionUnit *>(&other));
}

void TestFunctionUnit::explicitSubIndexOfAnArray()
{
    SimpleFunctionUnit unit(m_node.get(), UnitGroup);
    // An explicit sub-index on an array adds exactly that element, counted on the
    // FU_add_dp_subindex path only.
    IMetaDataPoint *third = unit.getMetaDataPoint(DaySetPoint, 3);
    QVERIFY(third);
    QCOMPARE(third->getSubIndex(), 3);
    QVERIFY(m_node->getDataPointPool().contains(DaySetPoint * 256 + 3));
    QCOMPARE(samples("FU_add_dp_subindex"), int64_t(1));
    QCOMPARE(samples("FU_add_dp"), int64_t(0));
    // Not in the unit's view: its key is (index, own sub-index).
    QVERIFY(!unit.getDataPointPool().contains(DaySetPoint * 256 + 3));
}

void TestFunctionUnit::unlistedDatapointIsNotAdded()
{
    SimpleFunctionUnit unit(m_node.get(), UnitGroup);
    const int before = m_node->getDataPointPool().size();
    // WaterPressure is in no group of this unit, so neither an explicit nor a -1 lookup adds it or
    // sends a command.
    QCOMPARE(unit.getMetaDataPoint(WaterPressure, 1), nullptr);
    QCOMPARE(unit.getMetaDataPoint(WaterPressure, -1), nullptr);
    QCOMPARE(m_node->getDataPointPool().size(), before);
    QVERIFY(m_node->commandHandler->commands.isEmpty());
}

void TestFunctionUnit::ownSubIndexOfAZone()
{
    SimpleFunctionUnit zone(m_node.get(), UnitGroup, 2);
    // Listed at sub-index 0, not an array: only sub-index 0 given finds it.
    QCOMPARE(zone.getMetaDataPoint(RoomSetPoint, -1), nullptr);
    QVERIFY(m_node->commandHandler->commands.isEmpty());
    IMetaDataPoint *setPoint = zone.getMetaDataPoint(RoomSetPoint, 0);
    QVERIFY(setPoint);
    // The datapoint is in the node's pool now, yet -1 still misses, because for this zone -1 means
    // sub-index 2, not 0.
    QCOMPARE(zone.getMetaDataPoint(RoomSetPoint, -1), nullptr);
    // An array: at the zone's own sub-index.
    IMetaDataPoint *day = zone.getMetaDataPoint(DaySetPoint, -1);
    QVERIFY(day);
    QCOMPARE(day->getSubIndex(), 2);
    // An explicit 2 and -1 give the same object.
    QCOMPARE(zone.getMetaDataPoint(DaySetPoint, 2), day);
}

void TestFunctionUnit::menuLists()
{
    // Menus exist up to level 1 only; level 2 is checked empty below.
    m_node->menuHandler->maximumLevel = 1;
    const std::vector<DatapointProperties> menu = {menuRecord(RoomSetPoint, 0),   menuRecord(LinkedRoomUnit, 1),
                                                   menuRecord(Schedule, 1),       menuRecord(ServiceSetting, 0),
                                                   menuRecord(WaterPressure, 1),  menuRecord(PumpSpeed, 0)};
    // The same six records serve as parameter, signal and counter menus, so any difference between
    // the unit's three lists comes from the unit's own filtering.
    m_node->menuHandler->parameterMenus[1] = menu;
    m_node->menuHandler->signalMenus[1] = menu;
    m_node->menuHandler->counterMenus[1] = menu;
    m_node->updateDatapointConfiguration();
    // The node itself keeps all six, with no filtering.
    QCOMPARE(m_node->getParameters(1).size(), 6);

    SimpleFunctionUnit unit(m_node.get(), UnitGroup);
    // Whatever the node's menus hold: the other groups' datapoints are
    // dropped, and some indexes are never parameters.
    QCOMPARE(indexes(unit.getParameters(1)), (QSet<uint16_t> {RoomSetPoint, PumpSpeed}));
    // Signals and counters drop only WaterPressure, from another group, and keep the five group
    // members, including those that are never parameters.
    const QSet<uint16_t> all {RoomSetPoint, LinkedRoomUnit, Schedule, ServiceSetting, PumpSpeed};
    QCOMPARE(indexes(unit.getSignals(1)), all);
    QCOMPARE(indexes(unit.getCounters(1)), all);
    // The unit listing them owns them now.
    for (IMetaDataPoint *dataPoint : unit.getSignals(1))
        QCOMPARE(dataPoint->getFunctionUnit(), static_cast<IFunctionUnit *>(&unit));
    QVERIFY(unit.getParameters(2).isEmpty());

    QVector<IMetaDataPoint *> trimmed;
    // Without a group filter, removeExcludedParameters keeps WaterPressure and drops only the
    // three never-parameter indexes: 6 - 3 = 3 left.
    removeExcludedParameters(m_node->getParameters(1), trimmed);
    QCOMPARE(indexes(trimmed), (QSet<uint16_t> {RoomSetPoint, WaterPressure, PumpSpeed}));
}

void TestFunctionUnit::nullEntryIsLoggedAndDropped()
{
    // Declared before the unit and capture, so it outlives both.
    NodeWithNullEntry node(&m_bench.handler, Line, NodeId);
    node.menuHandler->parameterMenus[1] = {menuRecord(RoomSetPoint, 0)};
    node.initialize();
    SimpleFunctionUnit unit(&node, UnitGroup);
    LogCapture capture;
    // The injected null is dropped, leaving the one real parameter.
    const QVector<IMetaDataPoint *> parameters = unit.getParameters(1);
    QCOMPARE(parameters.size(), 1);
    QVERIFY(parameters.first());
    const QStringList lines = capture.linesContaining(QStringLiteral("Dynamic menu MetaDataPoints contain NULL pointers"));
    // One ERROR line per call that meets the hole.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    unit.getParameters(1);
    // The second call logs again, 2 in all: repeats are not suppressed.
    QCOMPARE(capture.count(QStringLiteral("NULL pointers")), 2);
}

void TestFunctionUnit::hasDataPointsLooksAtTheFirstElement()
{
    SimpleFunctionUnit unit(m_node.get(), ArrayOnlyGroup);
    // This group lists only DaySetPoint, so with nothing fetched the answer is false.
    QVERIFY(!unit.hasDataPoints());
    // Its own key is (index, 0), which holds the element count.
    QVERIFY(unit.getMetaDataPoint(DaySetPoint, -1));
    // Element 0 has properties and still does not count, as the comment above explains.
    QVERIFY(m_node->getDataPointPool().value(DaySetPoint * 256)->getDatapointProperties());
    QVERIFY(!unit.hasDataPoints());
    // Element 1 without properties does not count either.
    m_node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, -1, 0x11)};
    // Element 1 is added through the node directly, so it is in the pool but not handed out by the
    // unit.
    QVERIFY(m_node->getMetaDataPoint(DaySetPoint, 1));
    QVERIFY(!unit.hasDataPoints());

    SimpleFunctionUnit zone(m_node.get(), ArrayOnlyGroup, 2);
    m_node->commandHandler->syncReplies = {limits()};
    QVERIFY(!zone.hasDataPoints());
    // For zone 2 the own key is element 2; once it is fetched with limits queued, hasDataPoints
    // turns true.
    QVERIFY(zone.getMetaDataPoint(DaySetPoint, -1));
    QVERIFY(zone.hasDataPoints());
}

void TestFunctionUnit::friendlyNameIsNotAddedOnDemand()
{
    SimpleFunctionUnit zone(m_node.get(), UnitGroup, 2);
    // Looking up the friendly name never adds it: null, and no command sent, until the node holds
    // ZoneName at the zone's sub-index.
    QCOMPARE(zone.getFriendlyNameDataPoint(-1), nullptr);
    QVERIFY(m_node->commandHandler->commands.isEmpty());
    IMetaDataPoint *name = m_node->getMetaDataPoint(ZoneName, 2);
    QVERIFY(name);
    // -1 and 2 both resolve to the zone's sub-index 2; sub-index 1 is not in the pool.
    QCOMPARE(zone.getFriendlyNameDataPoint(-1), name);
    QCOMPARE(zone.getFriendlyNameDataPoint(2), name);
    QCOMPARE(zone.getFriendlyNameDataPoint(1), nullptr);
}

void TestFunctionUnit::neutralAnswers()
{
    // A plain unit answers null for every optional service object, is no modulating burner and has
    // no QObject parent.
    SimpleFunctionUnit unit(m_node.get(), UnitGroup);
    QCOMPARE(unit.getNode(), static_cast<INode *>(m_node.get()));
    QCOMPARE(unit.getTimeProgram(), nullptr);
    QCOMPARE(unit.getConsumerActivity(), nullptr);
    QCOMPARE(unit.getLoadTest(), nullptr);
    QCOMPARE(unit.getCombustionLoadTest(), nullptr);
    QCOMPARE(unit.getServiceObject(), nullptr);
    QVERIFY(!unit.isModulatingBurner());
    // A null datapoint is never supported.
    QVERIFY(!unit.isDatapointSupported(nullptr));
    QCOMPARE(unit.parent(), nullptr);
    // Through its interfaces, -1 is the own sub-index.
    ISubindexedDatapointPool &pool = unit;
    IFunctionUnit &identity = unit;
    // No sub-index given in the constructor means 0.
    QCOMPARE(pool.getSubIndex(), 0);
    QVERIFY(pool.getMetaDataPoint(RoomSetPoint, -1));
    // Through either interface, -1 and 0 give the same datapoint for a unit at sub-index 0.
    QCOMPARE(identity.getMetaDataPoint(RoomSetPoint, -1), pool.getMetaDataPoint(RoomSetPoint, 0));
}

void TestFunctionUnit::modulatingBurner_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("modulating");
    // Only this exact number is modulating; the other rows differ from it in one part only, or are
    // another group altogether.
    QTest::newRow("FG1001_A_62") << "FG1001_A_62" << true;
    QTest::newRow("other subtype") << "FG1001_A_61" << false;
    QTest::newRow("side B") << "FG1001_B_62" << false;
    QTest::newRow("zone") << "FG0101_A_02" << false;
}

void TestFunctionUnit::modulatingBurner()
{
    QFETCH(QString, number);
    QFETCH(bool, modulating);
    // The number is parsed into a group key, and the unit is built on that key.
    SimpleFunctionUnit unit(m_node.get(), FunctionGroupTypeId(number).toKey());
    QCOMPARE(unit.isModulatingBurner(), modulating);
}

void TestFunctionUnit::deaeration()
{
    // A zeroed 24-byte record at 0x503F is on the bus before the node is built, so the first poll
    // finds no deaeration running.
    m_bench.bus.setValue(Line, NodeId, 0x503F, 0, QByteArray(24, '\0'));
    NodeWithProgress node(&m_bench.handler, Line, NodeId);
    node.initialize();
    node.commandHandler->syncReplies = {limits()};
    SimpleProducerUnit producer(&node, 0x01);
    std::unique_ptr<IDeairObject> deair(producer.createDeairObject());
    // Every call makes a new object, owned by the caller.
    std::unique_ptr<IDeairObject> another(producer.createDeairObject());
    QVERIFY(deair && another && deair.get() != another.get());

    // Available unless the device says 0; a failed read counts as available.
    QVERIFY(deair->isDeairationAvailable());
    m_bench.bus.setValue(Line, NodeId, 0x2223, 0, QByteArray::fromHex("00"));
    QVERIFY(!deair->isDeairationAvailable());
    m_bench.bus.setValue(Line, NodeId, 0x2223, 0, QByteArray::fromHex("01"));
    QVERIFY(deair->isDeairationAvailable());

    // Not running yet: no progress, although the node already holds a progress state.
    QVERIFY(!deair->isDeairationActive());
    QVERIFY(node.progress);
    QCOMPARE(deair->getDeairationProgress(), nullptr); // not running
    QByteArray record(24, '\0');
    // 0x20 sets bit 5 of byte 0; together with a nonzero byte 8, the record marks deaeration as
    // running.
    record[0] = char(0x20);
    record[8] = char(17);
    m_bench.bus.setValue(Line, NodeId, 0x503F, 0, record);
    // Polling by hand makes the monitor read the new record at once.
    qobject_cast<TrendingStringMonitor *>(dynamic_cast<QObject *>(node.getTrendingStringMonitor()))
        ->pollTrendingString();
    QVERIFY(deair->isDeairationActive());
    QVERIFY(deair->isStatusByte0Bit5Set());
    // While running, the progress is the node's own state object.
    QCOMPARE(deair->getDeairationProgress(), node.progress);

    // Byte 0 bit 5 alone is no running deaeration, and the progress goes
    // with the running state.
    record[8] = char(0);
    m_bench.bus.setValue(Line, NodeId, 0x503F, 0, record);
    qobject_cast<TrendingStringMonitor *>(dynamic_cast<QObject *>(node.getTrendingStringMonitor()))
        ->pollTrendingString();
    QVERIFY(deair->isStatusByte0Bit5Set());
    QVERIFY(!deair->isDeairationActive());
    QCOMPARE(deair->getDeairationProgress(), nullptr);

    // Start and stop each send a command: the next-to-last one is checked by sub-command, the last
    // one by command and sub-command.
    QVERIFY(deair->startDeairation());
    QVERIFY(deair->stopDeairation());
    const auto &commands = node.commandHandler->commands;
    QCOMPARE(commands.at(commands.size() - 2).subCommand, uint8_t(0x0D));
    QCOMPARE(commands.last().command, uint8_t(0x31));
    QCOMPARE(commands.last().subCommand, uint8_t(0x0E));

    // A device without the datapoint offers deaeration.
    m_bench.bus.setValue(Line, NodeId, 0x2223, 0, QByteArray::fromHex("00"));
    // 0x2223 reads 0 on the bus, yet a producer whose lookup hides that datapoint still offers
    // deaeration.
    ProducerWithout2223 without(&node, 0x01);
    QVERIFY(DeairObject(&without).isDeairationAvailable());

    // With no unit, deaeration is available but never active, and starting it fails.
    DeairObject orphan(nullptr);
    QVERIFY(orphan.isDeairationAvailable());
    QVERIFY(!orphan.isDeairationActive());
    QVERIFY(!orphan.startDeairation());
}

void TestFunctionUnit::boostEndTime()
{
    // The clock is fixed at 12:00, so the end time must come out exactly.
    FixedTime clock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
    // Installed just around setBoostEndTime and reset right after, so the fixed clock reaches
    // nothing else.
    LocalTimeProvider::instance().setProvider(&clock);
    ObdMetaDataPointTimestamp entry;
    // A standalone timestamp datapoint from the bench, with only its index set.
    entry.Index = 0x3423;
    auto endTime = m_bench.make<MetaDataPointTimestamp>(&entry);
    HotWaterBoost boost;
    // 30 minutes after 12:00 must come out as 12:30, sent in exactly one bus write.
    boost.setBoostEndTime(endTime.get(), 30);
    LocalTimeProvider::resetForTesting();
    QCOMPARE(m_bench.bus.writes.size(), 1);
    bool ok = false;
    const KVODate written = endTime->getValue(&ok, 0);
    QVERIFY(ok);
    QCOMPARE(written.toQDateTime(), QDateTime(QDate(2026, 12, 1), QTime(12, 30)));
}

void TestFunctionUnit::domainObjectCasts()
{
    SimpleFunctionUnit unit(m_node.get(), UnitGroup);
    DomainObject *object = &unit;
    // The casts must reach the unit's own bases from a DomainObject pointer, and qt_metacast must
    // answer for the DomainObject class name too.
    QCOMPARE(dynamic_cast<FunctionUnit *>(object), static_cast<FunctionUnit *>(&unit));
    QCOMPARE(dynamic_cast<IFunctionUnit *>(object), static_cast<IFunctionUnit *>(&unit));
    // A unit is neither a node nor a datapoint.
    QCOMPARE(dynamic_cast<INode *>(object), nullptr);
    QCOMPARE(dynamic_cast<MetaDataPoint *>(object), nullptr);
    QCOMPARE(object->qt_metacast("DomainObject"), static_cast<void *>(object));
}

TAVRINO_TEST_GUILESS_MAIN(TestFunctionUnit)
#include "tst_functionunit.moc"
