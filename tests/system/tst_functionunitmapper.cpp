/*
 * Exercises the FunctionUnitMapper singleton: its bus query handler, how it learns the own node
 * id, its registry of active and inactive nodes, the merged function-unit lists and searches over
 * them, and the activity-name adapters built from node datapoints. cleanup resets the singleton
 * after every test, so each test starts with no nodes, an unknown own id and a new handler. Tests
 * that ask for the own id plug a FakeBusQuery into the handler and replace the pause between
 * questions with a recorder. They unplug the query again before the fake goes out of scope. Nodes
 * are either ScriptedNode, initialised like a real node when added, or ListedNode, whose
 * datapoints, active flag and xelbus id the test sets directly.
 */
#include "bus/busqueryhandler.h"
#include "datapointbench.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapoints/metadatapointstring.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakebusquery.h"
#include "listednode.h"
#include "logcapture.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "system/activitynamemetadatapointadapter.h"
#include "system/applianceeventlistener.h"
#include "system/functionunitmapper.h"
#include "system/node.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

namespace {

// Group keys for building units of each kind the mapper sorts into its lists.
constexpr uint32_t Type1Zone = 0x01000101;
constexpr uint32_t Primary = 0x07000140;
constexpr uint32_t OutdoorSensor = 0x00000302;
constexpr uint32_t Generic = 0x00000110;

} // namespace

class TestFunctionUnitMapper : public QObject
{
    Q_OBJECT

    static constexpr uint16_t HeatingNames = 0x340D;
    static constexpr uint16_t CoolingNames = 0x3411;
    // Given to the own node's appliance event listener as its event log.
    static constexpr uint16_t EventLog = 0x506C;
    static constexpr uint32_t HotWaterZone = 0x07010101;
    static constexpr uint32_t HeatingZone = 0x02010101;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void oneRegistryWithOneHandler();
    void updateOwnNodeIdAsksUntilKnown();
    void ownNodeIdWait_data();
    void ownNodeIdWait();
    void waitForOwnNodeIdKeepsNothing();
    void destroyBusQueryHandler();

    void ownNode_data();
    void ownNode();
    void addNode();
    void ownNodeGetsTheEventListener();
    void nodeSearches();
    void activeNodeAddresses();
    void xelbusNodeIds();

    void functionUnitListsOfActiveNodes();
    void functionUnitSearchesByType();

    void activityNameSearchOrder();
    void activityNameDataPointsMadeOnce();
    void defaultActivityNames_data();
    void defaultActivityNames();

private:
    // Nodes made here are not initialised; the mapper does that when they are added.
    std::unique_ptr<ScriptedNode> makeNode(uint8_t line, uint8_t nodeId)
    {
        return std::make_unique<ScriptedNode>(&m_bench.handler, line, nodeId);
    }
    // A heating or cooling name datapoint of `node`, owned by the test.
    MetaDataPointString *addName(ListedNode &node, uint16_t index, uint8_t subIndex)
    {
        // The dictionary entry must be a string entry; for any other type the cast yields null.
        const auto *entry = dynamic_cast<const ObdMetaDataPointString *>(
            ObjectDictionaryHelper::getInstance()->getDataPoint(index, subIndex));
        // Held in m_dataPoints so it lives until cleanup, independent of the node's map.
        m_dataPoints.push_back(std::make_unique<MetaDataPointString>(&node, &m_bench.handler, entry, nullptr,
                                                                      subIndex));
        auto *dataPoint = static_cast<MetaDataPointString *>(m_dataPoints.back().get());
        node.dataPoints.insert(Node::dataPointKey(index, subIndex), dataPoint);
        return dataPoint;
    }

    DataPointBench m_bench{0, 1};
    // Datapoints the tests add to nodes; cleared in cleanup after the mapper reset and before the
    // bench is torn down.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

void TestFunctionUnitMapper::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
    // Translations for defaultActivityNames come from this compiled resource, so registration must
    // succeed.
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc")));
}

void TestFunctionUnitMapper::cleanupTestCase()
{
    QResource::unregisterResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc"));
    ObjectDictionaryHelper::resetForTesting();
}

void TestFunctionUnitMapper::init()
{
    m_bench.setUp();
}

void TestFunctionUnitMapper::cleanup()
{
    // Resets the singleton so the next test starts with no nodes, an unknown own id and a new
    // handler.
    FunctionUnitMapper::resetForTesting();
    m_dataPoints.clear();
    m_bench.tearDown();
}

void TestFunctionUnitMapper::oneRegistryWithOneHandler()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    QCOMPARE(FunctionUnitMapper::instance(), mapper);
    QVERIFY(mapper->getBusQueryHandler());
    // A new handler has no bus query plugged in.
    QVERIFY(!mapper->getBusQueryHandler()->busQuery());
    // 0 means the own node id is not known yet.
    QCOMPARE(int(mapper->getOwnNodeId()), 0);

    // The mapper owns the handler: the reset deletes it, which the QPointer observes, and the next
    // instance makes a new one.
    QPointer<BusQueryHandler> handler = mapper->getBusQueryHandler();
    FunctionUnitMapper::resetForTesting();
    QVERIFY(handler.isNull());
    QVERIFY(FunctionUnitMapper::instance()->getBusQueryHandler());
}

void TestFunctionUnitMapper::updateOwnNodeIdAsksUntilKnown()
{
    FakeBusQuery bus;
    // The fake answers 0, 0, 9 and only then 11; the mapper stops at the first nonzero answer, 9,
    // after three questions and one pause after each of the two zeros.
    bus.ownNodeIdAnswers = {0, 0, 9};
    bus.ownNodeId = 11;
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    int pauses = 0;
    mapper->setOwnNodeIdPause([&pauses](int) { ++pauses; });
    mapper->getBusQueryHandler()->setBusQuery(&bus);
    mapper->updateOwnNodeId();
    QCOMPARE(int(mapper->getOwnNodeId()), 9);
    QCOMPARE(bus.ownNodeIdCount, 3);
    QCOMPARE(pauses, 2);
    // Unplugged before the fake on the stack is destroyed.
    mapper->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestFunctionUnitMapper::ownNodeIdWait_data()
{
    QTest::addColumn<int>("unknown"); // answers 0 before the id comes
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("warnings");
    // Warnings in the rows: 0 unknown answers give none, 1 and 10 give one, 11 gives two, 25 gives
    // three, so one warning per started block of ten unknown answers.
    QTest::newRow("known at once") << 0 << 3 << 0;
    QTest::newRow("after one question") << 1 << 3 << 1;
    QTest::newRow("within the first second") << 10 << 3 << 1;
    QTest::newRow("into the second second") << 11 << 3 << 2;
    QTest::newRow("two and a half seconds") << 25 << 3 << 3;
    // The answer of a bus access that knows no unit of this kind.
    QTest::newRow("no such unit") << 2 << 0xFF << 1;
}

void TestFunctionUnitMapper::ownNodeIdWait()
{
    QFETCH(int, unknown);
    QFETCH(int, id);
    QFETCH(int, warnings);
    FakeBusQuery bus;
    for (int i = 0; i < unknown; ++i)
        bus.ownNodeIdAnswers << 0;
    bus.ownNodeId = uint8_t(id);
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    QList<int> pauses;
    mapper->setOwnNodeIdPause([&pauses](int milliseconds) { pauses << milliseconds; });
    mapper->getBusQueryHandler()->setBusQuery(&bus);

    LogCapture capture;
    mapper->updateOwnNodeId();
    QCOMPARE(int(mapper->getOwnNodeId()), id);
    // A pause after every unknown answer, none after the id.
    QCOMPARE(pauses, QVector<int>(unknown, FunctionUnitMapper::OwnNodeIdPauseMs).toList());
    // Every warning line carries the WARNING level.
    const QStringList lines = capture.linesContaining(QStringLiteral("Own node id not known yet"));
    QCOMPARE(lines.size(), warnings);
    for (const QString &line : lines)
        QVERIFY(line.contains(QStringLiteral("WARNING")));
    mapper->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestFunctionUnitMapper::waitForOwnNodeIdKeepsNothing()
{
    FakeBusQuery bus;
    bus.ownNodeIdAnswers = {0, 0, 7};
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    int pauses = 0;
    mapper->setOwnNodeIdPause([&pauses](int) { ++pauses; });
    mapper->getBusQueryHandler()->setBusQuery(&bus);
    // waitForOwnNodeId asks and pauses like updateOwnNodeId but does not keep the answer, so the
    // own id stays 0.
    mapper->waitForOwnNodeId();
    QCOMPARE(bus.ownNodeIdCount, 3);
    QCOMPARE(pauses, 2);
    QCOMPARE(int(mapper->getOwnNodeId()), 0);
    mapper->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestFunctionUnitMapper::destroyBusQueryHandler()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    mapper->destroyBusQueryHandler();
    QVERIFY(!mapper->getBusQueryHandler());
    // Destroying a handler that is already gone is allowed.
    mapper->destroyBusQueryHandler();
    // Without a handler, updateOwnNodeId has nothing to ask and leaves the id at 0.
    mapper->updateOwnNodeId(); // nothing to ask
    QCOMPARE(int(mapper->getOwnNodeId()), 0);
}

void TestFunctionUnitMapper::ownNode_data()
{
    QTest::addColumn<int>("ownId");
    QTest::addColumn<int>("expected"); // index into the registered nodes, -1 none
    // Registered: node 0 of line 0, node 3 of line 1, node 3 of line 0,
    // node 255 of line 0.
    QTest::newRow("not known yet") << 0 << -1;
    QTest::newRow("no unit of this kind") << 0xFF << -1;
    QTest::newRow("node 3 of line 0") << 3 << 2;
    QTest::newRow("not registered") << 4 << -1;
}

void TestFunctionUnitMapper::ownNode()
{
    QFETCH(int, ownId);
    QFETCH(int, expected);
    FakeBusQuery bus;
    bus.ownNodeId = uint8_t(ownId);
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // A known id comes with the first answer, so any pause fails the test.
    mapper->setOwnNodeIdPause([](int) { QFAIL("no pause expected"); });
    mapper->getBusQueryHandler()->setBusQuery(&bus);
    // With id 0 the mapper is never asked, so the own id stays unknown.
    if (ownId != 0)
        mapper->updateOwnNodeId();
    ListedNode nodes[] = {{0, 0}, {1, 3}, {0, 3}, {0, 255}};
    for (ListedNode &node : nodes)
        mapper->addNode(&node);
    QCOMPARE(mapper->getOwnNode(), expected < 0 ? nullptr : static_cast<INode *>(&nodes[expected]));
    mapper->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestFunctionUnitMapper::addNode()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // A null node is ignored: neither list grows.
    mapper->addNode(nullptr);
    QVERIFY(mapper->getActiveNodes().isEmpty());
    QVERIFY(mapper->getInactiveNodes().isEmpty());

    // A node is initialised when it is registered.
    auto node = makeNode(0, 1);
    QCOMPARE(node->getErrorState(), nullptr);
    mapper->addNode(node.get());
    QVERIFY(node->getErrorState());
    QVERIFY(node->menuHandler->tableReads > 0);

    // Nothing stops a node from being listed twice.
    ListedNode other(0, 2);
    mapper->addNode(&other);
    mapper->addNode(&other);
    // Both copies stay in the active list, in registration order.
    QCOMPARE(mapper->getActiveNodes(), (QList<INode *> {node.get(), &other, &other}));
}

void TestFunctionUnitMapper::ownNodeGetsTheEventListener()
{
    // Every candidate node gets a readable event log, so only the own-node rule decides which one
    // gets a listener.
    for (uint8_t line : {0, 1}) {
        for (uint8_t nodeId : {1, 3})
            m_bench.bus.setValue(line, nodeId, EventLog, 0, QByteArray(9, '\0'));
    }
    FakeBusQuery bus;
    // The own id is learnt before any node is added.
    bus.ownNodeId = 3;
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    mapper->getBusQueryHandler()->setBusQuery(&bus);
    mapper->updateOwnNodeId();

    auto master = makeNode(0, 1);
    auto ownIdOnLine1 = makeNode(1, 3);
    auto own = makeNode(0, 3);
    for (ScriptedNode *node : {master.get(), ownIdOnLine1.get(), own.get()})
        mapper->addNode(node);
    QVERIFY(own->getApplianceEventListener());
    QCOMPARE(own->getApplianceEventListener()->getNodeProvider(), static_cast<INodeProvider *>(mapper));
    QCOMPARE(own->getApplianceEventListener()->getEventLog(), own->getMetaDataPoint(EventLog, 0));
    QCOMPARE(master->getApplianceEventListener(), nullptr);
    QCOMPARE(ownIdOnLine1->getApplianceEventListener(), nullptr);

    // Registered again: still the one listener.
    ApplianceEventListener *listener = own->getApplianceEventListener();
    // Adding the node again keeps its existing listener.
    mapper->addNode(own.get());
    QCOMPARE(own->getApplianceEventListener(), listener);
    mapper->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestFunctionUnitMapper::nodeSearches()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // first and second share address 0:1; the searches below return the one added first.
    ListedNode first(0, 1);
    ListedNode five(0, 5);
    ListedNode second(0, 1);
    ListedNode lineOne(1, 1);
    for (ListedNode *node : {&first, &five, &second, &lineOne})
        mapper->addNode(node);
    QCOMPARE(mapper->getMasterNode(0), &first);
    QCOMPARE(mapper->getMasterNode(1), &lineOne);
    QCOMPARE(mapper->getMasterNode(2), nullptr);
    // getNode takes the node id first, then the line.
    QCOMPARE(mapper->getNode(5, 0), &five);
    QCOMPARE(mapper->getNode(5, 1), nullptr);

    // Deactivation moves the node to the inactive list, yet the master and node searches still
    // find it.
    QVERIFY(mapper->deactivateNode(&first));
    QVERIFY(!first.isActive());
    QCOMPARE(mapper->getMasterNode(0), &first);
    QCOMPARE(mapper->getNode(1, 0), &first);
    QCOMPARE(mapper->getActiveNodes(), (QList<INode *> {&five, &second, &lineOne}));
    QCOMPARE(mapper->getInactiveNodes(), QList<INode *> {&first});
    // Repeating a deactivation or an activation still reports success, and the active order
    // afterwards matches the original.
    QVERIFY(mapper->deactivateNode(&first));
    QVERIFY(mapper->activateNode(&first));
    QVERIFY(mapper->activateNode(&first));
    QCOMPARE(mapper->getActiveNodes(), (QList<INode *> {&first, &five, &second, &lineOne}));
    QVERIFY(mapper->getInactiveNodes().isEmpty());
}

void TestFunctionUnitMapper::activeNodeAddresses()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    ListedNode boiler(0, 1);
    ListedNode gone(0, 2);
    ListedNode heatPump(1, 1);
    for (ListedNode *node : {&heatPump, &gone, &boiler})
        mapper->addNode(node);
    mapper->deactivateNode(&gone);
    using Address = std::pair<uint8_t, uint8_t>;
    // Pairs are (line, node id) in registration order, with the inactive node left out.
    QCOMPARE(mapper->getActiveNodeAddresses(), (std::vector<Address> {{1, 1}, {0, 1}}));
}

void TestFunctionUnitMapper::xelbusNodeIds()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    const QList<int> answers = {-1, 7, 0, 255, 1, 254, 44};
    std::vector<std::unique_ptr<ListedNode>> nodes;
    for (int answer : answers) {
        // Node ids 1 to 7, one per answer.
        nodes.push_back(std::make_unique<ListedNode>(0, uint8_t(nodes.size() + 1)));
        nodes.back()->xelbusId = answer;
        mapper->addNode(nodes.back().get());
    }
    nodes.at(1)->active = false; // inactive nodes count too
    // -1, 0 and 255 are left out; the rest keep registration order, including 7 from the inactive
    // node 2.
    QCOMPARE(mapper->getXelbusNodeIds(), (QList<int> {7, 1, 254, 44}));
}

void TestFunctionUnitMapper::functionUnitListsOfActiveNodes()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    auto later = makeNode(0, 2);
    auto earlier = makeNode(0, 1);
    auto *laterZone = new SimpleFunctionUnit(later.get(), HeatingZone, 1);
    auto *laterHotWater = new SimpleHotWaterUnit(later.get(), Primary, 1);
    laterHotWater->boostCapable = true;
    later->addFunctionUnit(laterZone);
    later->addFunctionUnit(laterHotWater);
    auto *type1 = new SimpleFunctionUnit(earlier.get(), Type1Zone, 1);
    auto *hotWaterZone = new SimpleFunctionUnit(earlier.get(), HotWaterZone, 2);
    auto *producer = new SimpleProducerUnit(earlier.get(), 0x01);
    auto *outdoor = new SimpleFunctionUnit(earlier.get(), OutdoorSensor);
    auto *generic = new SimpleFunctionUnit(earlier.get(), Generic);
    // Seen only when a list is asked to include hidden units.
    auto *hidden = new SimpleFunctionUnit(earlier.get(), 0x0208);
    for (FunctionUnit *unit : QList<FunctionUnit *> {type1, hotWaterZone, producer, outdoor, generic, hidden})
        earlier->addFunctionUnit(unit);
    // Registration order, not node ids, orders the merged lists.
    mapper->addNode(later.get());
    mapper->addNode(earlier.get());

    const auto sameUnits = [](QList<FunctionUnit *> actual, QList<FunctionUnit *> expected) {
        // Within a node the order is the node's own.
        return QSet<FunctionUnit *>(actual.cbegin(), actual.cend())
                   == QSet<FunctionUnit *>(expected.cbegin(), expected.cend())
            && actual.size() == expected.size();
    };
    // later was added first, so its zone leads the merged list.
    QCOMPARE(mapper->getZoneFunctionUnits(true, true, false, false), (QList<FunctionUnit *> {laterZone, type1}));
    QCOMPARE(mapper->getZoneFunctionUnits(false, false, true, true),
             (QList<FunctionUnit *> {laterHotWater, hotWaterZone}));
    QCOMPARE(mapper->getDHWFunctionUnits(false, false), QList<FunctionUnit *> {laterHotWater});
    QCOMPARE(mapper->getDHWFunctionUnits(true, true), QList<FunctionUnit *> {laterHotWater});
    QCOMPARE(mapper->getProducerFunctionUnits(), QList<FunctionUnit *> {producer});
    QCOMPARE(mapper->getOutdoorSensorFunctionUnits(), QList<FunctionUnit *> {outdoor});
    QCOMPARE(mapper->getGenericFunctionUnits(false), QList<FunctionUnit *> {generic});
    QVERIFY(sameUnits(mapper->getGenericFunctionUnits(true), {generic, hidden}));
    const QList<FunctionUnit *> all = mapper->getFunctionUnits(false);
    QCOMPARE(all.mid(0, 2), (QList<FunctionUnit *> {laterZone, laterHotWater}));
    QVERIFY(sameUnits(all.mid(2), {type1, hotWaterZone, producer, outdoor, generic}));
    // With hidden units, all eight units of both nodes are listed.
    QCOMPARE(mapper->getFunctionUnits(true).size(), 8);

    // An inactive node's units are in no list.
    mapper->deactivateNode(later.get());
    // With later inactive only earlier's units remain: 6 with hidden units.
    QCOMPARE(mapper->getZoneFunctionUnits(true, true, false, false), QList<FunctionUnit *> {type1});
    QVERIFY(mapper->getDHWFunctionUnits(false, false).isEmpty());
    QCOMPARE(mapper->getFunctionUnits(true).size(), 6);
}

void TestFunctionUnitMapper::functionUnitSearchesByType()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    auto first = makeNode(0, 5);
    auto second = makeNode(0, 1);
    auto *firstZone = new SimpleFunctionUnit(first.get(), HeatingZone, 2);
    auto *secondZone1 = new SimpleFunctionUnit(second.get(), HeatingZone, 1);
    auto *secondZone2 = new SimpleFunctionUnit(second.get(), HeatingZone, 2);
    first->addFunctionUnit(firstZone);
    second->addFunctionUnit(secondZone1);
    second->addFunctionUnit(secondZone2);
    mapper->addNode(first.get());
    mapper->addNode(second.get());

    // The earliest registered node wins.
    QCOMPARE(mapper->getFunctionUnitByType(0x0101, -1, 2), firstZone);
    QCOMPARE(mapper->getFunctionUnit(0x0101, 2, 1, 2), firstZone);
    QCOMPARE(mapper->getFunctionUnit(0x0101, 1, -1, -1), secondZone1);
    QCOMPARE(mapper->getFunctionUnitsByType(0x0101, 1, -1).size(), 3);
    QCOMPARE(mapper->getFunctionUnitByType(0x0101, 2, -1), nullptr);

    // An inactive node is found, its units are not.
    mapper->deactivateNode(first.get());
    QCOMPARE(mapper->getNode(5, 0), static_cast<INode *>(first.get()));
    // With node 5 inactive, the same search falls through to node 1.
    QCOMPARE(mapper->getFunctionUnitByType(0x0101, -1, 2), secondZone1);
    QCOMPARE(mapper->getFunctionUnit(0x0101, 2, -1, -1), secondZone2);
    QCOMPARE(mapper->getFunctionUnitsByType(0x0101, -1, -1), (QList<FunctionUnit *> {secondZone1, secondZone2}));
    mapper->deactivateNode(second.get());
    // With no active node left, nothing is found.
    QCOMPARE(mapper->getFunctionUnitByType(0x0101, -1, -1), nullptr);
}

void TestFunctionUnitMapper::activityNameSearchOrder()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    QStringList asked;
    // Every node records each datapoint lookup into asked, written as node:index/sub-index.
    ListedNode five(0, 5, &asked);
    ListedNode master(0, 1, &asked);
    ListedNode three(0, 3, &asked);
    ListedNode two(0, 2, &asked);
    ListedNode lineOneMaster(1, 1, &asked);
    for (ListedNode *node : {&five, &master, &three, &two, &lineOneMaster})
        mapper->addNode(node);
    // Deactivated through its flag after registration, so the mapper still lists it.
    two.active = false;
    MetaDataPointString *fivesName = addName(five, CoolingNames, 6);
    addName(two, CoolingNames, 6);
    // Node 3 holds something else at that address.
    const auto *numericEntry = ObjectDictionaryHelper::getInstance()->getDataPoint(0x3402, 0);
    m_dataPoints.push_back(std::make_unique<MetaDataPointNumeric>(
        &three, &m_bench.handler, dynamic_cast<const ObdMetaDataPointNumeric *>(numericEntry), nullptr, 0));
    // A numeric datapoint under node 3's cooling-name key: the search finds it there and must pass
    // over it, since it is no text.
    three.dataPoints.insert(Node::dataPointKey(CoolingNames, 6), m_dataPoints.back().get());

    QCOMPARE(mapper->getActivityNameDataPoint(true, 5), static_cast<IMetaDataPointString *>(fivesName));
    // The master first, then the active nodes by node id: both nodes 1 (the
    // master again, and the master of line 1), node 3, whose datapoint is no
    // text, and node 5. Node 2 is inactive.
    QCOMPARE(asked, QStringList({"1:3411/6", "1:3411/6", "1:3411/6", "3:3411/6", "5:3411/6"}));

    // The master's own wins over every other.
    asked.clear();
    MetaDataPointString *mastersName = addName(master, CoolingNames, 6);
    QCOMPARE(mapper->getActivityNameDataPoint(true, 5), static_cast<IMetaDataPointString *>(mastersName));
    // Once the master holds the name, a single lookup is enough.
    QCOMPARE(asked, QStringList({"1:3411/6"}));
    // Heating names are another datapoint.
    QCOMPARE(mapper->getActivityNameDataPoint(false, 5), nullptr);
    // The heating search asks for 340d at the same sub-index and finds nothing.
    QVERIFY(asked.contains(QStringLiteral("5:340d/6")));
}

void TestFunctionUnitMapper::activityNameDataPointsMadeOnce()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    ListedNode node(0, 1);
    mapper->addNode(&node);
    // No name datapoint yet, so no adapters.
    QVERIFY(mapper->getHeatingActivityNameDataPoints().isEmpty());

    addName(node, HeatingNames, 1);
    const QVector<IMetaDataPointString *> heating = mapper->getHeatingActivityNameDataPoints();
    // One adapter per activity, six in all, over the single datapoint at sub-index 1.
    QCOMPARE(heating.size(), 6);
    for (int activity = 0; activity < 6; ++activity) {
        auto *adapter = dynamic_cast<ActivityNameMetaDataPointAdapter *>(heating.at(activity));
        QVERIFY(adapter);
        QCOMPARE(adapter->getActivity(), activity);
        QVERIFY(!adapter->isCooling());
        QCOMPARE(adapter->parent(), nullptr);
    }
    // Asked again with nothing changed, the same adapters come back.
    QCOMPARE(mapper->getHeatingActivityNameDataPoints(), heating);
    // The cooling names have their own datapoint.
    QVERIFY(mapper->getCoolingActivityNameDataPoints().isEmpty());
    addName(node, CoolingNames, 1);
    const QVector<IMetaDataPointString *> cooling = mapper->getCoolingActivityNameDataPoints();
    QCOMPARE(cooling.size(), 6);
    QVERIFY(dynamic_cast<ActivityNameMetaDataPointAdapter *>(cooling.first())->isCooling());

    // Gone: no names; back: six new ones, the old ones still usable.
    node.active = false;
    // An inactive node's datapoint is not used, so the list empties.
    QVERIFY(mapper->getHeatingActivityNameDataPoints().isEmpty());
    node.active = true;
    const QVector<IMetaDataPointString *> again = mapper->getHeatingActivityNameDataPoints();
    QCOMPARE(again.size(), 6);
    // After re-activation, six new adapters are built; the earlier ones are not reused, yet they
    // still answer with their index.
    for (IMetaDataPointString *adapter : again)
        QVERIFY(!heating.contains(adapter));
    QCOMPARE(heating.first()->getIndex(), HeatingNames);
    // The cooling list was not asked while the node was inactive and still returns the same
    // adapters.
    QCOMPARE(mapper->getCoolingActivityNameDataPoints(), cooling);
}

void TestFunctionUnitMapper::defaultActivityNames_data()
{
    QTest::addColumn<QString>("translation"); // empty: none installed
    QTest::addColumn<QStringList>("names");
    // Without a translator, the untranslated source keys come back.
    QTest::newRow("untranslated") << QString()
                                  << QStringList({"ACTIVITY_SLEEP", "ACTIVITY_HOME", "ACTIVITY_AWAY", "ACTIVITY_MORNING",
                                                  "ACTIVITY_EVENING", "ACTIVITY_CUSTOM"});
    QTest::newRow("en_GB") << "lang.en_GB.qm"
                           << QStringList({"Sleep", "Home", "Away", "Morning", "Evening", "Custom"});
    QTest::newRow("de_DE") << "lang.de_DE.qm"
                           << QStringList({"Schlafen", "Zuhause", "Abwesend", "Morgen", "Abend", "Eigene"});
}

void TestFunctionUnitMapper::defaultActivityNames()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, names);
    QTranslator translator;
    // Installed only for rows that name a file, and the load from the registered resource must
    // succeed.
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/resources/translations/") + translation));
        QCoreApplication::installTranslator(&translator);
    }
    QCOMPARE(FunctionUnitMapper::instance()->getDefaultActivityNames(), names);
    // Removed even when none was installed, so no translation carries over to the next row.
    QCoreApplication::removeTranslator(&translator);
}

TAVRINO_TEST_GUILESS_MAIN(TestFunctionUnitMapper)
#include "tst_functionunitmapper.moc"
