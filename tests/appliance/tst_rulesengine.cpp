#include "appliance/appliancestate.h"
#include "appliance/rulesengine.h"
#include "foundation/installermode.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "logcapture.h"

#include <QtTest>

#include <memory>

namespace {

constexpr uint8_t Line = 0;
constexpr uint8_t Node = 1;
constexpr int ZoneSubIndex = 1;

// A condition whose value the test sets; counts how often it is computed.
class FixedCondition : public ConditionValue
{
public:
    explicit FixedCondition(int fixed = 0)
        : fixed(fixed)
    {}
    int fixed;
    int updates = 0;

protected:
    void update(IFunctionUnit *) override
    {
        ++updates;
        value = fixed;
    }
};

class CoolingNode : public FakeNode
{
public:
    using FakeNode::FakeNode;
    bool isCoolingSupported(bool) override { return true; }
};

// A status record with byte 3 bit 4 (hot-water OpenTherm device) as given.
QByteArray statusRecord(bool dhwOpenTherm)
{
    QByteArray record(24, '\0');
    record[3] = dhwOpenTherm ? char(0x10) : char(0);
    return record;
}

} // namespace

// A rule as a table cell: combination, condition number (into the test's
// fixed conditions), comparison, operand, expected.
using RuleRow = QVector<int>;

class TestRulesEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyListHoldsWithoutAsking();
    void fold_data();
    void fold();
    void valuesKeptUntilInvalidated();
    void datapointConditions_data();
    void datapointConditions();
    void valueOfTheFirstUnitServesTheNext();
    void datapointValue_data();
    void datapointValue();
    void hotWaterOpenThermFromTheStatusRecord();
    void coolingFromTheMasterNode();

private:
    QList<Rule> rules(const QVector<RuleRow> &rows);
    void setEnum(uint16_t index, uint8_t value, int subIndex = ZoneSubIndex);

    FixedCondition m_conditions[3];
    DataPointBench m_bench {Line, Node, QStringLiteral("Boiler")};
    std::unique_ptr<FakeFunctionUnit> m_unit;
};

void TestRulesEngine::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestRulesEngine::init()
{
    m_bench.setUp();
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 1"));
    m_unit->ownSubIndex = ZoneSubIndex;
    for (FixedCondition &condition : m_conditions) {
        condition.fixed = 0;
        condition.updates = 0;
        condition.invalidate();
    }
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    RulesEngine::instance().invalidate();
}

void TestRulesEngine::cleanup()
{
    m_unit.reset();
    m_bench.tearDown();
    setInstallationAnswers({});
    ApplianceState::instance().clear();
    // Drops the nodes a test registered.
    FunctionUnitMapper::resetForTesting();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

QList<Rule> TestRulesEngine::rules(const QVector<RuleRow> &rows)
{
    QList<Rule> list;
    for (const RuleRow &row : rows)
        list << Rule {RuleCombination(row[0]), &m_conditions[row[1]], RuleComparison(row[2]), row[3], row[4] != 0};
    return list;
}

void TestRulesEngine::setEnum(uint16_t index, uint8_t value, int subIndex)
{
    m_bench.bus.setValue(Line, Node, index, uint8_t(subIndex), QByteArray(1, char(value)));
}

void TestRulesEngine::emptyListHoldsWithoutAsking()
{
    RulesEngine &engine = RulesEngine::instance();
    QVERIFY(RulesEngine::evaluate({}, m_unit.get()));
    for (ConditionValue *condition : engine.conditions())
        QVERIFY(condition->isDirty());
    QCOMPARE(engine.conditions().size(), 17);
}

void TestRulesEngine::fold_data()
{
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QVector<RuleRow>>("list");
    QTest::addColumn<bool>("holds");

    enum { OR, AND, XOR };
    enum { EQUAL, GREATER, LESS };
    // ((a > 0 or b > 1) and c == 0), with a = 1, b = 0, c = 0.
    const QVector<RuleRow> example {{OR, 0, GREATER, 0, 1}, {OR, 1, GREATER, 1, 1}, {AND, 2, EQUAL, 0, 1}};
    QTest::newRow("or, or, and") << QVector<int> {1, 0, 0} << example << true;
    QTest::newRow("and fails the whole") << QVector<int> {1, 0, 1} << example << false;
    QTest::newRow("neither or") << QVector<int> {0, 1, 0} << example << false;
    QTest::newRow("a first and never holds") << QVector<int> {1, 0, 0}
                                             << QVector<RuleRow> {{AND, 0, EQUAL, 1, 1}, {AND, 1, EQUAL, 0, 1}}
                                             << false;
    QTest::newRow("or then xor, both holding") << QVector<int> {1, 1, 0}
                                               << QVector<RuleRow> {{OR, 0, EQUAL, 1, 1}, {XOR, 1, EQUAL, 1, 1}}
                                               << false;
    QTest::newRow("or then xor, one holding") << QVector<int> {1, 0, 0}
                                              << QVector<RuleRow> {{OR, 0, EQUAL, 1, 1}, {XOR, 1, EQUAL, 1, 1}}
                                              << true;
    QTest::newRow("expected false") << QVector<int> {0, 0, 0} << QVector<RuleRow> {{OR, 0, EQUAL, 1, 0}} << true;
    QTest::newRow("less, signed") << QVector<int> {-1, 0, 0} << QVector<RuleRow> {{OR, 0, LESS, 0, 1}} << true;
    QTest::newRow("unknown combination leaves the result")
        << QVector<int> {1, 0, 0} << QVector<RuleRow> {{OR, 0, EQUAL, 1, 1}, {7, 1, EQUAL, 1, 1}} << true;
    QTest::newRow("unknown comparison never holds, also expected false")
        << QVector<int> {1, 0, 0} << QVector<RuleRow> {{OR, 0, 9, 1, 0}} << false;
}

void TestRulesEngine::fold()
{
    QFETCH(QVector<int>, values);
    QFETCH(QVector<RuleRow>, list);
    QFETCH(bool, holds);
    for (int i = 0; i < 3; ++i)
        m_conditions[i].fixed = values[i];
    QCOMPARE(RulesEngine::evaluate(rules(list), m_unit.get()), holds);
    // Each condition is computed at most once, and only when a valid test
    // names it.
    for (const FixedCondition &condition : m_conditions)
        QVERIFY(condition.updates <= 1);
    if (QTest::currentDataTag() == QByteArray("unknown comparison never holds, also expected false"))
        QCOMPARE(m_conditions[0].updates, 0);
}

void TestRulesEngine::valuesKeptUntilInvalidated()
{
    RulesEngine &engine = RulesEngine::instance();
    const QList<Rule> installer {
        Rule {RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true}};
    QVERIFY(!RulesEngine::evaluate(installer, m_unit.get()));
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    QVERIFY(!RulesEngine::evaluate(installer, m_unit.get()));
    engine.invalidate();
    QVERIFY(RulesEngine::evaluate(installer, m_unit.get()));
    InstallerMode::instance().setAccessMode(InstallerModeType::Advanced);
    engine.invalidate();
    QVERIFY(RulesEngine::evaluate(installer, m_unit.get()));
}

void TestRulesEngine::datapointConditions_data()
{
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<int>("openTherm");
    QTest::addColumn<bool>("holds");
    QTest::newRow("installer, no OpenTherm") << int(InstallerModeType::Installer) << 0 << true;
    QTest::newRow("installer, OpenTherm") << int(InstallerModeType::Installer) << 1 << false;
    QTest::newRow("user") << int(InstallerModeType::User) << 0 << false;
}

void TestRulesEngine::datapointConditions()
{
    QFETCH(int, accessMode);
    QFETCH(int, openTherm);
    QFETCH(bool, holds);
    setEnum(0x5431, 1);
    setEnum(0x3471, 0);
    setEnum(0x5414, uint8_t(openTherm));
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(accessMode));
    RulesEngine &engine = RulesEngine::instance();
    engine.invalidate();
    const QList<Rule> heatingCurve {
        Rule {RuleCombination::OR, &engine.outdoorSensorPresentCondition, RuleComparison::GREATER, 0, true},
        Rule {RuleCombination::OR, &engine.heatingStrategyCondition, RuleComparison::GREATER, 1, true},
        Rule {RuleCombination::AND, &engine.installerCondition, RuleComparison::GREATER, 1, true},
        Rule {RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0, true},
    };
    QCOMPARE(RulesEngine::evaluate(heatingCurve, m_unit.get()), holds);
}

void TestRulesEngine::valueOfTheFirstUnitServesTheNext()
{
    FakeFunctionUnit second(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 2"));
    second.ownSubIndex = 2;
    setEnum(0x5414, 0, 1);
    setEnum(0x5414, 1, 2);
    RulesEngine &engine = RulesEngine::instance();
    const QList<Rule> noOpenTherm {
        Rule {RuleCombination::OR, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0, true}};
    QVERIFY(RulesEngine::evaluate(noOpenTherm, m_unit.get()));
    QVERIFY(RulesEngine::evaluate(noOpenTherm, &second));
    engine.invalidate();
    QVERIFY(!RulesEngine::evaluate(noOpenTherm, &second));
}

void TestRulesEngine::datapointValue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("bytes"); // empty: the read fails
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("warned");
    QTest::newRow("enumeration") << 0x3044 << QByteArray(1, 3) << false << 3 << false;
    QTest::newRow("unreadable enumeration") << 0x3044 << QByteArray() << false << 0 << false;
    QTest::newRow("no value (0xFF)") << 0x3044 << QByteArray(1, char(0xFF)) << false << 0 << false;
    QTest::newRow("missing") << 0x3044 << QByteArray(1, 1) << true << -1 << true;
    // 0x365B is an unsigned number in the sample dictionary.
    QTest::newRow("numeric counts as missing") << 0x365B << QByteArray(1, 1) << false << -1 << true;
}

void TestRulesEngine::datapointValue()
{
    QFETCH(int, index);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    QFETCH(int, value);
    QFETCH(bool, warned);
    m_unit->ownSubIndex = 0;
    if (bytes.isEmpty())
        m_bench.bus.failReadsOf(Line, Node, uint16_t(index), 0);
    else
        m_bench.bus.setValue(Line, Node, uint16_t(index), 0, bytes);
    if (missing)
        m_unit->missingIndexes << index;
    LogCapture log;
    QCOMPARE(getDatapointValue(uint16_t(index), m_unit.get()), value);
    const QString warning = QStringLiteral("Datapoint %1 not found").arg(index, 0, 16);
    QCOMPARE(log.contains(warning), warned);
}

void TestRulesEngine::hotWaterOpenThermFromTheStatusRecord()
{
    // The boiler (node 1, the master) reports a hot-water OpenTherm device;
    // node 2 reports none; node 3 sends no record.
    FakeNode second(Line, 2);
    FakeNode third(Line, 3);
    m_bench.bus.setValue(Line, 1, 0x503F, 0, statusRecord(true));
    m_bench.bus.setValue(Line, 2, 0x503F, 0, statusRecord(false));
    // The registry's active nodes are read.
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    registry->getBusQueryHandler()->setBusQuery(&m_bench.bus);
    for (INode *node : {static_cast<INode *>(&m_bench.node), static_cast<INode *>(&second),
                        static_cast<INode *>(&third)})
        registry->addNode(node);
    ApplianceState::instance().clear();

    RulesEngine &engine = RulesEngine::instance();
    FakeFunctionUnit onSecond(&second, &m_bench.handler);
    FakeFunctionUnit onThird(&third, &m_bench.handler);
    LogCapture log;
    QCOMPARE(engine.dhwOpenThermPresentCondition.getValue(&onSecond), 0);
    QCOMPARE(log.count(QStringLiteral("Could not read HMI Display Info from node 0x3")), 1);
    engine.invalidate();
    QCOMPARE(engine.dhwOpenThermPresentCondition.getValue(m_unit.get()), 1);
    // Without a record of its own, a node answers from the master's.
    engine.invalidate();
    QCOMPARE(engine.dhwOpenThermPresentCondition.getValue(&onThird), 1);
    // The records were read once.
    QCOMPARE(log.count(QStringLiteral("Could not read HMI Display Info")), 1);
}

void TestRulesEngine::coolingFromTheMasterNode()
{
    // The registry's node 1 of line 0 is asked.
    CoolingNode other(1, 1);
    CoolingNode cooling(Line, 1);
    FunctionUnitMapper::instance()->addNode(&other);
    RulesEngine &engine = RulesEngine::instance();
    QCOMPARE(engine.coolingEnabledCondition.getValue(nullptr), 0);
    FunctionUnitMapper::instance()->addNode(&cooling);
    engine.invalidate();
    QCOMPARE(engine.coolingEnabledCondition.getValue(nullptr), 1);
    FunctionUnitMapper::resetForTesting();

    // FakeNode answers a question without force with false; without a
    // master the answer is 0 as well.
    FakeNode plain(Line, 1);
    InstallationAnswers answers;
    answers.masterNode = [&](uint8_t) -> INode * { return &plain; };
    setInstallationAnswers(answers);
    engine.invalidate();
    QCOMPARE(engine.coolingEnabledCondition.getValue(nullptr), 0);
    setInstallationAnswers({});
    engine.invalidate();
    QCOMPARE(engine.coolingEnabledCondition.getValue(nullptr), 0);
}

QTEST_GUILESS_MAIN(TestRulesEngine)
#include "tst_rulesengine.moc"
