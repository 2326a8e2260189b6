/*
 * Exercises how a node sorts its function units into query results. Units are selected by hidden
 * groups that depend on node id, device type and type word, by zone subtype, by hot-water boost
 * capability, as producers or outdoor sensors, and by exact type fields where -1 is a wildcard.
 * Each test makes an initialized node on the shared bench and adds small units through add(),
 * which registers them with the node that later deletes them. Deactivating empties every query
 * until activate restores them, and load-test and cooling support follow from the producers
 * present.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "dictionary/objectdictionaryhelper.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Packs a type word with id in bits 0–15, variant in bits 16–23 and subtype in bits 24–31. For
// example, type(0x0101, 1, 2) is 0x02010101.
uint32_t type(uint16_t id, uint8_t variant, uint8_t subtype)
{
    return uint32_t(id) | uint32_t(variant) << 16 | uint32_t(subtype) << 24;
}

// Set comparison, so the checks ignore the order in which units are listed.
QSet<FunctionUnit *> unitSet(const QList<FunctionUnit *> &units)
{
    return QSet<FunctionUnit *>(units.cbegin(), units.cend());
}

} // namespace

// The function-unit queries of a node, with small units of the test's own.
class TestNodeFunctionGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void hiddenGroups_data();
    void hiddenGroups();
    void hiddenUnitIsFoundOnlyWhenAskedFor();
    void zoneQueries();
    void hotWaterQueries();
    void producersAndGenericUnits();
    void queriesByType();
    void inactiveNodeHasNoUnits();
    void unitAddedTwiceIsListedOnce();
    void loadTestSupport_data();
    void loadTestSupport();
    void coolingSupport();

private:
    // The node is initialized here, so tests add their units to a node that is already set up.
    std::unique_ptr<ScriptedNode> makeNode(uint8_t nodeId = 1, uint16_t deviceType = 0x1A01)
    {
        auto node = std::make_unique<ScriptedNode>(&m_bench.handler, Line, nodeId, deviceType);
        node->initialize();
        return node;
    }
    // Passes the node as the first constructor argument and registers the unit. The node deletes
    // it later, so tests never delete units themselves.
    template <class Unit, class... Args>
    Unit *add(Node &node, Args... args)
    {
        auto *unit = new Unit(&node, args...);
        node.addFunctionUnit(unit);
        return unit;
    }

    // Node id 1 for the bench, the same as makeNode's default.
    DataPointBench m_bench{Line, 1};
};

void TestNodeFunctionGroups::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
}

void TestNodeFunctionGroups::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestNodeFunctionGroups::init()
{
    m_bench.setUp();
}

void TestNodeFunctionGroups::cleanup()
{
    m_bench.tearDown();
}

void TestNodeFunctionGroups::hiddenGroups_data()
{
    // Hiding depends on more than the type. 0x0206 is hidden only on node 1, 0x0205 on device
    // types 0x1B05 and 0x1905 but not 0x1A05, and 0x0208 with variant 0 but not variant 1.
    QTest::addColumn<int>("nodeId");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<uint>("unitType");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("0x0206 on node 1") << 1 << 0x1A05 << type(0x0206, 0, 0) << true;
    QTest::newRow("0x0206 on node 2") << 2 << 0x1A05 << type(0x0206, 0, 0) << false;
    QTest::newRow("0x0205 on 0x1B05") << 2 << 0x1B05 << type(0x0205, 0, 0) << true;
    QTest::newRow("0x0205 on 0x1905") << 2 << 0x1905 << type(0x0205, 0, 0) << true;
    QTest::newRow("0x0205 on 0x1A05") << 2 << 0x1A05 << type(0x0205, 0, 0) << false;
    QTest::newRow("0x0208") << 2 << 0x1A05 << type(0x0208, 0, 0) << true;
    QTest::newRow("0x0208 side A") << 2 << 0x1A05 << type(0x0208, 1, 0) << false;
    QTest::newRow("0x0202 subtype 1") << 2 << 0x1A05 << type(0x0202, 0, 1) << false;
    QTest::newRow("0x0203") << 2 << 0x1A05 << type(0x0203, 0, 0) << true;
    QTest::newRow("0x0204") << 2 << 0x1A05 << type(0x0204, 0, 0) << true;
}

void TestNodeFunctionGroups::hiddenGroups()
{
    QFETCH(int, nodeId);
    QFETCH(int, deviceType);
    QFETCH(uint, unitType);
    QFETCH(bool, hidden);
    auto node = makeNode(uint8_t(nodeId), uint16_t(deviceType));
    FunctionUnit *unit = add<SimpleFunctionUnit>(*node, unitType);
    // Hidden units drop out only of lists asked for with false; passing true includes them.
    QCOMPARE(node->getFunctionUnits(false).contains(unit), !hidden);
    QCOMPARE(node->getGenericFunctionUnits(false).contains(unit), !hidden);
    QVERIFY(node->getFunctionUnits(true).contains(unit));
    QVERIFY(node->getGenericFunctionUnits(true).contains(unit));
    QCOMPARE(node->getHiddenFunctionGroups().contains(unitType), hidden);
}

void TestNodeFunctionGroups::hiddenUnitIsFoundOnlyWhenAskedFor()
{
    auto node = makeNode(1);
    FunctionUnit *unit = add<SimpleFunctionUnit>(*node, type(0x0206, 0, 0));
    // Type lookups never return the hidden unit; only getFunctionUnits(true) does.
    QCOMPARE(node->getFunctionUnitByType(0x0206, 0, 0), nullptr);
    QVERIFY(node->getFunctionUnitsByType(0x0206, -1, -1).isEmpty());
    QCOMPARE(node->getFunctionUnit(0x0206, 0, -1, -1), nullptr);
    QCOMPARE(node->getFunctionUnits(true), QList<FunctionUnit *> {unit});
    // On node 1 with device type 0x1A01 the hidden list holds these five ids in this order, with
    // 0x0206 added last.
    QCOMPARE(node->getHiddenFunctionGroups(), (QVector<uint32_t> {0x0208, 0x0202, 0x0203, 0x0204, 0x0206}));
}

void TestNodeFunctionGroups::zoneQueries()
{
    auto node = makeNode();
    FunctionUnit *type1 = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 1), 1);
    FunctionUnit *heating = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 2), 2);
    FunctionUnit *heating9 = add<SimpleFunctionUnit>(*node, type(0x0101, 0, 9), 3);
    FunctionUnit *hotWater = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 32), 4);
    FunctionUnit *primary = add<SimpleFunctionUnit>(*node, type(0x0140, 0, 7), 1);
    FunctionUnit *other = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 14), 5);

    // The four flags select type-1 zones, heating zones (subtypes 2 and 9), hot-water zones
    // (subtype 32) and the 0x0140 subtype 7 unit. Setting all four gives their union.
    QCOMPARE(unitSet(node->getZoneFunctionUnits(true, true, true, true)),
             (QSet<FunctionUnit *> {type1, heating, heating9, hotWater, primary}));
    QCOMPARE(unitSet(node->getZoneFunctionUnits(true, false, false, false)), QSet<FunctionUnit *> {type1});
    QCOMPARE(unitSet(node->getZoneFunctionUnits(false, true, false, false)), (QSet<FunctionUnit *> {heating, heating9}));
    QCOMPARE(unitSet(node->getZoneFunctionUnits(false, false, true, false)), QSet<FunctionUnit *> {hotWater});
    QCOMPARE(unitSet(node->getZoneFunctionUnits(false, false, false, true)), QSet<FunctionUnit *> {primary});
    // A zone of subtype 14 is in no zone list: a generic unit.
    QVERIFY(!node->getZoneFunctionUnits(true, true, true, true).contains(other));
    QCOMPARE(node->getGenericFunctionUnits(false), QList<FunctionUnit *> {other});
}

void TestNodeFunctionGroups::hotWaterQueries()
{
    auto node = makeNode();
    auto *zone = add<SimpleHotWaterUnit>(*node, type(0x0101, 1, 7), 1);
    auto *boostZone = add<SimpleHotWaterUnit>(*node, type(0x0101, 1, 8), 2);
    auto *primary = add<SimpleHotWaterUnit>(*node, type(0x0140, 0, 7), 1);
    add<SimpleFunctionUnit>(*node, type(0x0140, 0, 8), 2); // no boost interface
    boostZone->boostCapable = true;
    primary->boostCapable = true;

    // With the first flag true all four units count, zones included. With false only the two
    // 0x0140 units remain, and the second flag keeps only those with boostCapable set.
    QCOMPARE(node->getDHWFunctionUnits(true, false).size(), 4);
    QCOMPARE(node->getDHWFunctionUnits(false, false).size(), 2);
    QVERIFY(!node->getDHWFunctionUnits(false, false).contains(zone));
    QCOMPARE(unitSet(node->getDHWFunctionUnits(true, true)), (QSet<FunctionUnit *> {boostZone, primary}));
    QCOMPARE(node->getDHWFunctionUnits(false, true), QList<FunctionUnit *> {primary});
}

void TestNodeFunctionGroups::producersAndGenericUnits()
{
    auto node = makeNode();
    FunctionUnit *producer = add<SimpleProducerUnit>(*node, uint8_t(0x62));
    FunctionUnit *sideB = add<SimpleFunctionUnit>(*node, type(0x1001, 2, 0x62));
    FunctionUnit *outdoor = add<SimpleFunctionUnit>(*node, type(0x0302, 2, 5));
    FunctionUnit *buffer = add<SimpleFunctionUnit>(*node, type(0x0501, 0, 1));

    // Only the producer unit counts as a producer. The 0x1001 variant-2 unit with the same subtype
    // 0x62 is generic, as is the 0x0501 unit; 0x0302 is the outdoor sensor.
    QCOMPARE(node->getProducerFunctionUnits(), QList<FunctionUnit *> {producer});
    QCOMPARE(node->getOutdoorSensorFunctionUnits(), QList<FunctionUnit *> {outdoor});
    QCOMPARE(unitSet(node->getGenericFunctionUnits(false)), (QSet<FunctionUnit *> {sideB, buffer}));
}

void TestNodeFunctionGroups::queriesByType()
{
    auto node = makeNode();
    FunctionUnit *zone1 = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 9), 1);
    FunctionUnit *zone2 = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 2), 2);
    FunctionUnit *zone3 = add<SimpleFunctionUnit>(*node, type(0x0101, 0, 9), 3);

    // -1 matches any value, so (0x0101, -1, 9) finds both subtype-9 zones across variants 1 and 0.
    QCOMPARE(unitSet(node->getFunctionUnitsByType(0x0101, -1, 9)), (QSet<FunctionUnit *> {zone1, zone3}));
    QCOMPARE(unitSet(node->getFunctionUnitsByType(0x0101, -1, -1)), (QSet<FunctionUnit *> {zone1, zone2, zone3}));
    QCOMPARE(node->getFunctionUnitsByType(0x0101, 1, 9), QList<FunctionUnit *> {zone1});
    QVERIFY(node->getFunctionUnitsByType(0x0140, -1, -1).isEmpty());
    // Returns a single match, or nullptr when nothing matches.
    QCOMPARE(node->getFunctionUnitByType(0x0101, 0, -1), zone3);
    QCOMPARE(node->getFunctionUnitByType(0x0140, -1, -1), nullptr);
    // The second argument matches the number each unit was built with: 2 finds zone2 and 4 finds
    // none. With 0 in the third place instead of -1, zone2 no longer matches.
    QCOMPARE(node->getFunctionUnit(0x0101, 2, -1, -1), zone2);
    QCOMPARE(node->getFunctionUnit(0x0101, 2, 0, -1), nullptr);
    QCOMPARE(node->getFunctionUnit(0x0101, 4, -1, -1), nullptr);
}

void TestNodeFunctionGroups::inactiveNodeHasNoUnits()
{
    auto node = makeNode();
    FunctionUnit *zone = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 2), 1);
    FunctionUnit *producer = add<SimpleProducerUnit>(*node, uint8_t(1));
    // Deactivating keeps the units but hides them from every query; activate brings back the same
    // objects.
    node->deactivate();
    QVERIFY(node->getFunctionUnits(true).isEmpty());
    QVERIFY(node->getZoneFunctionUnits(true, true, true, true).isEmpty());
    QVERIFY(node->getDHWFunctionUnits(true, false).isEmpty());
    QVERIFY(node->getProducerFunctionUnits().isEmpty());
    QVERIFY(node->getGenericFunctionUnits(true).isEmpty());
    QVERIFY(node->getFunctionUnitsByType(0x0101, -1, -1).isEmpty());
    QCOMPARE(node->getFunctionUnitByType(0x1001, 1, -1), nullptr);
    QCOMPARE(node->getFunctionUnit(0x0101, 1, -1, -1), nullptr);
    node->activate();
    QCOMPARE(unitSet(node->getFunctionUnits(false)), (QSet<FunctionUnit *> {zone, producer}));
    QCOMPARE(node->getFunctionUnit(0x0101, 1, -1, -1), zone);
}

void TestNodeFunctionGroups::unitAddedTwiceIsListedOnce()
{
    auto node = makeNode();
    FunctionUnit *zone = add<SimpleFunctionUnit>(*node, type(0x0101, 1, 2), 1);
    // A repeated add of the same pointer and an add of nullptr both leave the list at one entry.
    node->addFunctionUnit(zone);
    node->addFunctionUnit(nullptr);
    QCOMPARE(node->getFunctionUnits(true), QList<FunctionUnit *> {zone});
    // Deleted once, with the node.
}

void TestNodeFunctionGroups::loadTestSupport_data()
{
    QTest::addColumn<int>("subtype"); // -1: no producer
    QTest::addColumn<bool>("supported");
    // Only a producer of subtype 0x01 enables the load test. Heat-pump subtypes 0x41 and 0x21 do
    // not, nor does the 0x1001 side-B unit, whose subtype is also 0x01.
    QTest::newRow("producer 0x01") << 0x01 << true;
    QTest::newRow("heat pump 0x41") << 0x41 << false;
    QTest::newRow("heat pump 0x21") << 0x21 << false;
    QTest::newRow("no producer") << -1 << false;
}

void TestNodeFunctionGroups::loadTestSupport()
{
    QFETCH(int, subtype);
    QFETCH(bool, supported);
    // The node's dictionary has 0x50AC: every node finds it.
    auto node = makeNode();
    QVERIFY(node->getMetaDataPoint(0x50AC, 0));
    if (subtype >= 0)
        add<SimpleProducerUnit>(*node, uint8_t(subtype));
    add<SimpleFunctionUnit>(*node, type(0x1001, 2, 0x01)); // side B: no producer
    QCOMPARE(node->isLoadTestSupported(), supported);
}

void TestNodeFunctionGroups::coolingSupport()
{
    auto node = makeNode();
    // With no producers, true answers yes and false answers no. A producer built with false
    // changes nothing, while one built with true makes both answers yes.
    QVERIFY(node->isCoolingSupported(true));
    QVERIFY(!node->isCoolingSupported(false));
    add<SimpleProducerUnit>(*node, uint8_t(0x41), false);
    QVERIFY(!node->isCoolingSupported(false));
    add<SimpleProducerUnit>(*node, uint8_t(0x21), true);
    QVERIFY(node->isCoolingSupported(false));
    QVERIFY(node->isCoolingSupported(true));
}

TAVRINO_TEST_GUILESS_MAIN(TestNodeFunctionGroups)
#include "tst_nodefunctiongroups.moc"
