/*
 * Drives RulesEngine::evaluate and single condition values against two fake function units on a
 * fake bus. The tests check how rule lists fold, how the installer access level and bus datapoints
 * feed conditions, and when cached condition values are reused or read again. init resets the
 * shared datapoint cache and the bus, wires the handler to the bus, rebuilds both units with own
 * sub-index 1, sets the User level and invalidates the singleton engine. Condition values stay
 * cached until invalidate(), so a test that changes the level or the bus data invalidates before
 * it expects a new result.
 */
#include "appliance/appliancestate.h"
#include "appliance/rulesengine.h"
#include "bus/busqueryhandler.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "fakebusquery.h"
#include "fakefunctionunit.h"
#include "fakeinstallation.h"
#include "fakenode.h"
#include "fakenodeprovider.h"
#include "foundation/installermode.h"
#include "logcapture.h"
#include "system/functionunitmapper.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// Object indexes that setValue writes at sub-index 1 and that the matching engine conditions read;
// datapointValue also writes DHWType at the unit's own sub-index.
constexpr uint16_t OpenTherm = 0x5414;
constexpr uint16_t OutdoorSensor = 0x5431;
constexpr uint16_t HeatingStrategy = 0x3471;
constexpr uint16_t DHWType = 0x365B;

// A node whose cooling support the test sets.
class CoolingNode : public FakeNode
{
public:
    CoolingNode(uint8_t lineId, uint8_t nodeId, bool cooling)
        : FakeNode(lineId, nodeId)
        , cooling(cooling)
    {}
    // A forced call always reports cooling, so the row's cooling flag decides the answer only for
    // unforced calls.
    bool isCoolingSupported(bool force) override { return force || cooling; }
    bool cooling;
};

// The Rule stores a pointer to the engine's condition object, so that condition must outlive the
// list. When expected is false, the outcome of a known comparison is inverted, as the "expected
// false" row of foldAndCodes shows.
Rule rule(RuleCombination combination, ConditionValue &condition, RuleComparison comparison, int operand,
          bool expected = true)
{
    return Rule {combination, &condition, comparison, operand, expected};
}

} // namespace

// Needed so that QList<Rule> can be a QTest data column in foldAndCodes_data.
Q_DECLARE_METATYPE(QList<Rule>)

// The visibility rules over two zones of fake nodes on a fake bus, each with
// its own sub-index 1, and the access level of the installer mode.
class TestRulesEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void emptyListHoldsWithoutAsking();
    void installerRule_data();
    void installerRule();
    void accessChangeIsSeenAfterInvalidate();
    void fourRuleExample_data();
    void fourRuleExample();
    void valuesAreKeptAcrossUnits();
    void datapointValue_data();
    void datapointValue();
    void foldAndCodes_data();
    void foldAndCodes();
    void coolingFollowsTheMasterNode_data();
    void coolingFollowsTheMasterNode();
    void hotWaterOpenThermFromTheStatusRecord();

private:
    // Changes the process-wide access mode; a condition already evaluated keeps its old value
    // until the engine is invalidated.
    static void setLevel(InstallerModeType::InstallerModeEnum level)
    {
        InstallerMode::instance().setAccessMode(level);
    }
    // Writes one byte at sub-index 1 on the node's line and node id, which is the sub-index init
    // gives both units.
    void setValue(const FakeNode &node, uint16_t index, uint8_t value)
    {
        m_bus.setValue(node.lineId, node.nodeId, index, 1, u8(value));
    }

    // Singleton shared by every test, which is why init and cleanup both invalidate it.
    RulesEngine &m_engine = RulesEngine::instance();
    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
    FakeNode m_nodeA {0, 1};
    FakeNode m_nodeB {0, 2};
    // Rebuilt in init, so ownSubIndex and missingIndexes changed by one test never reach the next.
    std::unique_ptr<FakeFunctionUnit> m_unitA;
    std::unique_ptr<FakeFunctionUnit> m_unitB;
};

void TestRulesEngine::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestRulesEngine::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestRulesEngine::init()
{
    // Cleared before the bus is reset, so no value cached by an earlier test can answer a read in
    // this one.
    AsynchronousDataPointValue::resetForTesting();
    m_bus.reset();
    m_handler.setBusQuery(&m_bus);
    m_unitA = std::make_unique<FakeFunctionUnit>(&m_nodeA, &m_handler, QStringLiteral("A"));
    m_unitB = std::make_unique<FakeFunctionUnit>(&m_nodeB, &m_handler, QStringLiteral("B"));
    m_unitA->ownSubIndex = 1;
    m_unitB->ownSubIndex = 1;
    setLevel(InstallerModeType::User);
    // Invalidated after the level is set, so the first evaluation in each test sees User.
    m_engine.invalidate();
}

void TestRulesEngine::cleanup()
{
    // coolingFollowsTheMasterNode passes a provider that lives on its stack, so the engine must
    // drop the pointer before that test's objects are gone.
    m_engine.setNodeProvider(nullptr);
    m_engine.invalidate();
    m_unitA.reset();
    m_unitB.reset();
    m_handler.setBusQuery(nullptr);
    setLevel(InstallerModeType::User);
    // Drops any mapper state left by the units or handler of this test.
    FunctionUnitMapper::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

void TestRulesEngine::emptyListHoldsWithoutAsking()
{
    // An empty list holds without reading anything, so every condition is still dirty afterwards.
    QVERIFY(RulesEngine::evaluate({}, m_unitA.get()));
    for (ConditionValue *condition : m_engine.conditions())
        QVERIFY(condition->isDirty());
    // The number of conditions the engine exposes; adding or removing a condition changes this
    // count.
    QCOMPARE(m_engine.conditions().size(), 17);
}

void TestRulesEngine::installerRule_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("holds");
    QTest::newRow("user") << int(InstallerModeType::User) << false;
    QTest::newRow("installer") << int(InstallerModeType::Installer) << true;
    QTest::newRow("advanced") << int(InstallerModeType::Advanced) << true;
    QTest::newRow("chimney") << int(InstallerModeType::Chimney) << true;
}

// Rule "level > 1": the User row fails, and the Installer, Advanced and Chimney rows all hold.
void TestRulesEngine::installerRule()
{
    QFETCH(int, level);
    QFETCH(bool, holds);
    setLevel(InstallerModeType::InstallerModeEnum(level));
    const QList<Rule> rules {rule(RuleCombination::OR, m_engine.installerCondition, RuleComparison::GREATER, 1)};
    QCOMPARE(RulesEngine::evaluate(rules, m_unitA.get()), holds);
}

void TestRulesEngine::accessChangeIsSeenAfterInvalidate()
{
    const QList<Rule> rules {rule(RuleCombination::OR, m_engine.installerCondition, RuleComparison::GREATER, 1)};
    QVERIFY(!RulesEngine::evaluate(rules, m_unitA.get()));
    setLevel(InstallerModeType::Installer);
    // Still false: the User value cached by the first call answers until the engine is
    // invalidated.
    QVERIFY(!RulesEngine::evaluate(rules, m_unitA.get()));
    m_engine.invalidate();
    QVERIFY(RulesEngine::evaluate(rules, m_unitA.get()));

    // A list that starts with AND never holds.
    const QList<Rule> leadingAnd {rule(RuleCombination::AND, m_engine.installerCondition, RuleComparison::GREATER, 1)};
    // Each rule is folded into a running result that starts at false. A leading OR therefore
    // yields the rule's own outcome, and a leading AND yields false.
    QVERIFY(!RulesEngine::evaluate(leadingAnd, m_unitA.get()));
}

void TestRulesEngine::fourRuleExample_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("openTherm");
    QTest::addColumn<bool>("holds");
    QTest::newRow("installer") << int(InstallerModeType::Installer) << 0 << true;
    QTest::newRow("OpenTherm device") << int(InstallerModeType::Installer) << 1 << false;
    QTest::newRow("user") << int(InstallerModeType::User) << 0 << false;
}

// The list folds as ((outdoor > 0 OR strategy > 1) AND level > 1) AND openTherm == 0. Row
// "installer": (true OR false) gives true, 2 > 1 is true and 0 == 0 is true, so the list holds.
// Row "OpenTherm device" fails the last rule, and row "user" fails the level rule.
void TestRulesEngine::fourRuleExample()
{
    QFETCH(int, level);
    QFETCH(int, openTherm);
    QFETCH(bool, holds);
    setLevel(InstallerModeType::InstallerModeEnum(level));
    setValue(m_nodeA, OutdoorSensor, 1);
    setValue(m_nodeA, HeatingStrategy, 0);
    setValue(m_nodeA, OpenTherm, uint8_t(openTherm));
    const QList<Rule> rules {
        rule(RuleCombination::OR, m_engine.outdoorSensorPresentCondition, RuleComparison::GREATER, 0),
        rule(RuleCombination::OR, m_engine.heatingStrategyCondition, RuleComparison::GREATER, 1),
        rule(RuleCombination::AND, m_engine.installerCondition, RuleComparison::GREATER, 1),
        rule(RuleCombination::AND, m_engine.openThermPresentCondition, RuleComparison::EQUAL, 0),
    };
    QCOMPARE(RulesEngine::evaluate(rules, m_unitA.get()), holds);
}

void TestRulesEngine::valuesAreKeptAcrossUnits()
{
    setValue(m_nodeA, OpenTherm, 0);
    setValue(m_nodeB, OpenTherm, 1);
    const QList<Rule> rules {rule(RuleCombination::OR, m_engine.openThermPresentCondition, RuleComparison::EQUAL, 0)};

    // Node A holds 0, so this reads and caches 0.
    QVERIFY(RulesEngine::evaluate(rules, m_unitA.get()));
    // Clearing the records resets syncReadCount, so only reads made for unit B are counted.
    m_bus.clearRecords();
    // Unit B is answered from unit A's value, without a read.
    QVERIFY(RulesEngine::evaluate(rules, m_unitB.get()));
    QCOMPARE(m_bus.syncReadCount, 0);

    m_engine.invalidate();
    // After invalidate, unit B's own value 1 is read once and fails "== 0".
    QVERIFY(!RulesEngine::evaluate(rules, m_unitB.get()));
    QCOMPARE(m_bus.syncReadCount, 1);
}

void TestRulesEngine::datapointValue_data()
{
    QTest::addColumn<int>("subIndex");     // the unit's own
    QTest::addColumn<bool>("missing");     // the unit lacks the datapoint
    QTest::addColumn<QByteArray>("value"); // on the bus; empty: unreadable
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("warned");
    QTest::newRow("enumeration") << 1 << false << u8(2) << 2 << false;
    QTest::newRow("unreadable enumeration") << 1 << false << QByteArray() << 0 << false;
    QTest::newRow("no value") << 1 << false << u8(0xFF) << 0 << false;
    QTest::newRow("missing") << 1 << true << u8(2) << -1 << true;
    // Sub-index 0 of 0x365B is the number of circuits, a numeric datapoint.
    QTest::newRow("numeric") << 0 << false << u8(2) << -1 << true;
}

// Rows traced: a readable enumeration returns its byte, 2. A datapoint with no bus value, and the
// byte 0xFF, both give 0 without a warning. A datapoint the unit lacks, and the numeric sub-index
// 0, give -1 with one warning.
void TestRulesEngine::datapointValue()
{
    QFETCH(int, subIndex);
    QFETCH(bool, missing);
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    QFETCH(bool, warned);
    m_unitA->ownSubIndex = subIndex;
    if (missing)
        m_unitA->missingIndexes.insert(DHWType);
    // An empty row value leaves the datapoint off the bus, so the read fails.
    if (!value.isEmpty())
        m_bus.setValue(0, 1, DHWType, uint8_t(subIndex), value);

    // Capture starts before getValue, so the warning it logs is caught.
    LogCapture log;
    QCOMPARE(m_engine.dhwTypeCondition.getValue(m_unitA.get()), expected);
    // The warning names the index in lower-case hex, 365b for DHWType.
    const QStringList warnings = log.linesContaining(QStringLiteral("Datapoint 365b not found"));
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY(warnings.at(0).contains(QStringLiteral("WARNING")));
}

// The building blocks are holds (level == 2, true) and fails (level == 3, false). The "or, xor"
// rows give true XOR true = false and true XOR false = true. An unknown combination leaves the
// running result as it was. LESS gives 2 < 3, which is true. An unknown comparison gives false
// whatever the expected flag says.
void TestRulesEngine::foldAndCodes_data()
{
    // The installer condition reads 2 (Installer) in every row; the zone mode
    // condition is never read (its comparison code is unknown).
    ConditionValue &level = m_engine.installerCondition;
    ConditionValue &untouched = m_engine.zoneCurrentModeCondition;
    const Rule holds = rule(RuleCombination::OR, level, RuleComparison::EQUAL, 2);
    const Rule fails = rule(RuleCombination::OR, level, RuleComparison::EQUAL, 3);
    // Copies the rule and replaces only its combination, because rule() takes no other argument
    // for it.
    auto with = [](Rule r, RuleCombination combination) {
        r.combination = combination;
        return r;
    };
    // Codes that the row names treat as unknown, used to reach the engine's handling of an unknown
    // combination and an unknown comparison.
    const auto unknownCombination = RuleCombination(7);
    const auto unknownComparison = RuleComparison(9);

    QTest::addColumn<QList<Rule>>("rules");
    QTest::addColumn<bool>("result");
    QTest::newRow("or, xor both holding") << QList<Rule> {holds, with(holds, RuleCombination::XOR)} << false;
    QTest::newRow("or, xor one holding") << QList<Rule> {holds, with(fails, RuleCombination::XOR)} << true;
    QTest::newRow("or, and") << QList<Rule> {holds, with(fails, RuleCombination::AND)} << false;
    // ((true or false) and false), not true or (false and false).
    QTest::newRow("left fold") << QList<Rule> {holds, fails, with(fails, RuleCombination::AND)} << false;
    QTest::newRow("unknown combination keeps true")
        << QList<Rule> {holds, with(fails, unknownCombination)} << true;
    QTest::newRow("unknown combination keeps false")
        << QList<Rule> {fails, with(holds, unknownCombination)} << false;
    QTest::newRow("less") << QList<Rule> {rule(RuleCombination::OR, level, RuleComparison::LESS, 3)} << true;
    QTest::newRow("expected false")
        << QList<Rule> {rule(RuleCombination::OR, level, RuleComparison::GREATER, 2, false)} << true;
    QTest::newRow("unknown comparison")
        << QList<Rule> {rule(RuleCombination::OR, untouched, unknownComparison, 0)} << false;
    QTest::newRow("unknown comparison, expected false")
        << QList<Rule> {rule(RuleCombination::OR, untouched, unknownComparison, 0, false)} << false;
}

void TestRulesEngine::foldAndCodes()
{
    QFETCH(QList<Rule>, rules);
    QFETCH(bool, result);
    // Sets Installer, so the level condition reads 2 in every row of the table.
    setLevel(InstallerModeType::Installer);
    QCOMPARE(RulesEngine::evaluate(rules, m_unitA.get()), result);
    // An unknown comparison gives false without reading its condition, so this condition stays
    // dirty.
    QVERIFY(m_engine.zoneCurrentModeCondition.isDirty());
}

void TestRulesEngine::coolingFollowsTheMasterNode_data()
{
    QTest::addColumn<bool>("provider"); // else the registry, which has none
    QTest::addColumn<int>("masterLine"); // the line of node 1
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<int>("expected");
    QTest::newRow("cooling master") << true << 0 << true << 1;
    QTest::newRow("master without cooling") << true << 0 << false << 0;
    QTest::newRow("node 1 only on line 1") << true << 1 << true << 0;
    QTest::newRow("empty registry") << false << 0 << true << 0;
}

void TestRulesEngine::coolingFollowsTheMasterNode()
{
    QFETCH(bool, provider);
    QFETCH(int, masterLine);
    QFETCH(bool, cooling);
    QFETCH(int, expected);
    // On the stack, which is why cleanup removes the engine's provider pointer.
    CoolingNode master(uint8_t(masterLine), 1, cooling);
    FakeNodeProvider nodes;
    nodes.nodes = {&master};
    m_engine.setNodeProvider(provider ? &nodes : nullptr);
    QCOMPARE(m_engine.coolingEnabledCondition.getValue(m_unitA.get()), expected);
}

// Sets byte 3 of node A's status record to 0x10 and expects the condition to read 1. After the
// byte is cleared, the rule fails.
void TestRulesEngine::hotWaterOpenThermFromTheStatusRecord()
{
    // The process-wide poller reads node A's status record (byte 3 bit 4).
    FakeNodeProvider nodes;
    nodes.nodes = {&m_nodeA};
    ApplianceState &state = ApplianceState::instance();
    // ApplianceState is a process-wide singleton; it reads status through this provider and
    // handler.
    state.setNodeProvider(&nodes);
    state.setBusQueryHandler(&m_handler);
    state.clear();
    FakeInstallation::setStatusByte(m_bus, 0, 1, 3, 0x10);

    const QList<Rule> rules {
        rule(RuleCombination::OR, m_engine.dhwOpenThermPresentCondition, RuleComparison::EQUAL, 1)};
    QVERIFY(RulesEngine::evaluate(rules, m_unitA.get()));
    FakeInstallation::setStatusByte(m_bus, 0, 1, 3, 0);
    // Both caches must be dropped: the appliance state keeps the old record, and the engine keeps
    // the old condition value.
    state.clear();
    m_engine.invalidate();
    QVERIFY(!RulesEngine::evaluate(rules, m_unitA.get()));

    // Detached, so the singleton holds no pointer to the local provider or to the handler after
    // this test.
    state.setNodeProvider(nullptr);
    state.setBusQueryHandler(nullptr);
    state.clear();
}

TAVRINO_TEST_GUILESS_MAIN(TestRulesEngine)
#include "tst_rulesengine.moc"
