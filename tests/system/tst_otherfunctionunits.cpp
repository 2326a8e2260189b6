/*
 * Checks the function units other than heating zones on a node built from the producers
 * dictionary. It covers the three producer classes, a producer record replaced in place, the
 * hot-water primary circuit and its boost, the electrical unit with its two time programs, and the
 * generic and buffer-tank units. The helpers below build discovery records, which are passed
 * straight to each unit's constructor over the UnitBench node. The bench is set up for each case,
 * and cleanup also resets FunctionUnitMapper so that no mapping carries into the next case.
 */
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/itimeprogram.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fixedlocaltime.h"
#include "system/buffertankfunctionunit.h"
#include "system/dhwprimaryfunctionunit.h"
#include "system/electricalfunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/genericfunctionunit.h"
#include "system/genericproducerfunctionunit.h"
#include "system/heatpumpproducerfunctionunit.h"
#include "system/modulatingburnerproducerfunctionunit.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A producer discovery record with only its group type and cooling flag set; every other field
// keeps its default.
SystemDiscoveryProducer producerRecord(uint8_t type, bool cooling = false)
{
    SystemDiscoveryProducer record;
    record.functionGroupType = type;
    record.coolingSupported = cooling;
    return record;
}

// A function-group record from a hex id string, a group type and a connection side.
SystemDiscoveryFunctionGroup groupRecord(const char *id, uint8_t type, uint8_t side)
{
    SystemDiscoveryFunctionGroup record;
    record.functionGroupID = id;
    record.functionGroupType = type;
    record.connectionSide = side;
    return record;
}

// Starts from a UnitBench zone record and overrides only the zone type and the friendly name. The
// friendly name lets primaryCircuit show that getName() does not use it.
SystemDiscoveryZone primaryRecord(uint8_t zoneType)
{
    SystemDiscoveryZone record = UnitBench::zone(7, 1, true, "0140");
    record.zoneType = zoneType;
    record.friendlyName = "DHW Primary";
    return record;
}

} // namespace

// The hot-water primary circuit, the producers and the other function units
// of a node of the producers dictionary.
class TestOtherFunctionUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void producerKinds_data();
    void producerKinds();
    void producerRecordReplaced();
    void primaryCircuit_data();
    void primaryCircuit();
    void primaryCircuitBoost();
    void electricalUnit();
    void genericAndBufferTank();

private:
    // Provides the node, its bus and setByte() for each case.
    UnitBench m_units;
};

void TestOtherFunctionUnits::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(UnitBench::dictionary("producers.xml"));
}

void TestOtherFunctionUnits::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestOtherFunctionUnits::init()
{
    m_units.setUp();
}

void TestOtherFunctionUnits::cleanup()
{
    m_units.tearDown();
    // Reset after each case so that FunctionUnitMapper keeps no state from one case into the next.
    FunctionUnitMapper::resetForTesting();
}

void TestOtherFunctionUnits::producerKinds_data()
{
    QTest::addColumn<int>("kind"); // 0 generic, 1 heat pump, 2 modulating burner
    QTest::addColumn<int>("type");
    // The expected 32-bit group type. Every producer row shares the low three bytes 011001, and
    // only the top byte follows the record's type.
    QTest::addColumn<uint>("packed");
    QTest::addColumn<bool>("modulating");
    QTest::addColumn<bool>("combustion"); // the combustion load test is the load test
    QTest::addColumn<QString>("name");

    QTest::newRow("modulating burner") << 2 << 0x62 << 0x62011001u << true << true << "BURNER";
    // Type 0x62 built through the generic class still reports a modulating burner, so that flag
    // follows the type, not the class.
    QTest::newRow("0x62 built as generic") << 0 << 0x62 << 0x62011001u << true << true << "BURNER";
    QTest::newRow("heat pump") << 1 << 0x21 << 0x21011001u << false << false << "HEAT_PUMP";
    QTest::newRow("boiler") << 0 << 0x01 << 0x01011001u << false << true << "BOILER";
    // An unknown type still gets its packed value and a combustion load test, but its name is
    // empty.
    QTest::newRow("unknown group: no name") << 0 << 0x33 << 0x33011001u << false << true << "";
}

void TestOtherFunctionUnits::producerKinds()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, combustion);

    std::unique_ptr<AbstractProducerFunctionUnit> producer;
    // Cooling is set only for the heat-pump row, and the isCoolingSupported() check reads it back.
    const SystemDiscoveryProducer record = producerRecord(uint8_t(type), kind == 1);
    if (kind == 0)
        producer = std::make_unique<GenericProducerFunctionUnit>(m_units.node.get(), record);
    else if (kind == 1)
        producer = std::make_unique<HeatPumpProducerFunctionUnit>(m_units.node.get(), record);
    else
        producer = std::make_unique<ModulatingBurnerProducerFunctionUnit>(m_units.node.get(), record);

    QTEST(uint(producer->getFunctionGroupType()), "packed");
    QTEST(producer->isModulatingBurner(), "modulating");
    QTEST(producer->getName(), "name");
    QCOMPARE(producer->getSubIndex(), 0);
    QVERIFY(producer->getLoadTest());
    QVERIFY(producer->getServiceObject());
    // For non-heat-pump producers the combustion load test is the same object as the load test;
    // the heat pump has none.
    QCOMPARE(producer->getCombustionLoadTest(), combustion ? producer->getLoadTest() : nullptr);
    QCOMPARE(producer->isCoolingSupported(), kind == 1);
    QCOMPARE(producer->getConsumerActivity(), nullptr);
    QCOMPARE(producer->getTimeProgram(), nullptr);
    // The heat pump's load test is a cooling load test, and the modulating burner's is a
    // modulating-burner load test.
    if (kind == 1)
        QVERIFY(dynamic_cast<CoolingLoadTest *>(producer->getLoadTest()));
    if (kind == 2)
        QVERIFY(dynamic_cast<ModulatingBurnerLoadTest *>(producer->getLoadTest()));
}

void TestOtherFunctionUnits::producerRecordReplaced()
{
    GenericProducerFunctionUnit producer(m_units.node.get(), producerRecord(0x01));
    ILoadTest *loadTest = producer.getLoadTest();
    IServiceObject *service = producer.getServiceObject();
    // Replacing the record updates the type and cooling flag but keeps the same load-test and
    // service objects, so pointers taken earlier stay valid.
    producer.updateProducer(producerRecord(0x62, true));
    QCOMPARE(producer.getFunctionGroupType(), 0x62011001u);
    QVERIFY(producer.isCoolingSupported());
    QCOMPARE(producer.getLoadTest(), loadTest);
    QCOMPARE(producer.getServiceObject(), service);
}

void TestOtherFunctionUnits::primaryCircuit_data()
{
    QTest::addColumn<int>("zoneType");
    QTest::addColumn<bool>("boost");
    // Zone types 1 and 2 are boost capable and boost available; types 0 and 3 are neither.
    QTest::newRow("type 0, as discovery leaves it") << 0 << false;
    QTest::newRow("type 1") << 1 << true;
    QTest::newRow("type 2") << 2 << true;
    QTest::newRow("type 3") << 3 << false;
}

void TestOtherFunctionUnits::primaryCircuit()
{
    QFETCH(int, zoneType);
    DHWPrimaryFunctionUnit primary(m_units.node.get(), primaryRecord(uint8_t(zoneType)));
    QTEST(primary.isBoostCapable(), "boost");
    QTEST(primary.isBoostAvailable(), "boost");
    // This packed value is the same for every zone type, so the zone type does not enter it.
    QCOMPARE(primary.getFunctionGroupType(), 0x07000140u);
    QCOMPARE(primary.getSubIndex(), 1);
    QCOMPARE(primary.getZoneType(), uint8_t(zoneType));
    // The group's short text, not the circuit's friendly name.
    QCOMPARE(primary.getName(), QStringLiteral("DHW_PRIMARY"));
    QVERIFY(primary.getTimeProgram());
    QVERIFY(primary.getConsumerActivity());
    // Program 0 of the circuit offers two activities, Saving and Warm.
    QCOMPARE(primary.getTimeProgram()->getActivityNames(0), (QStringList {"Saving", "Warm"}));
}

void TestOtherFunctionUnits::primaryCircuitBoost()
{
    // Fixes the local time so that the boost end is predictable: 12:00 plus the 45 passed to
    // startBoost gives 12:45.
    FixedLocalTime clock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
    DHWPrimaryFunctionUnit primary(m_units.node.get(), primaryRecord(1));
    // Called through IDHWBoost; it must cause exactly one bus write, to 0x3660 sub-index 1.
    static_cast<IDHWBoost &>(primary).startBoost(45);
    QCOMPARE(m_units.bench.bus.writes.size(), 1);
    QCOMPARE(m_units.bench.bus.writes.first().address.index, uint16_t(0x3660));
    QCOMPARE(m_units.bench.bus.writes.first().address.subIndex, uint8_t(1));
    // Looked up with sub-index -1, the timestamp datapoint gives back the end time the boost
    // wrote.
    auto *end = dynamic_cast<IMetaDataPointTimestamp *>(primary.getMetaDataPoint(0x3660, -1));
    bool ok = false;
    QCOMPARE(end->getValue(&ok, 0).toQDateTime(), QDateTime(QDate(2026, 12, 1), QTime(12, 45)));

    // A record replaced in place keeps the program and the activity.
    ITimeProgram *program = primary.getTimeProgram();
    // A type-0 record replaced in place removes boost capability, but the time program object is
    // kept.
    primary.updateZone(primaryRecord(0));
    QVERIFY(!primary.isBoostCapable());
    QCOMPARE(primary.getTimeProgram(), program);
}

void TestOtherFunctionUnits::electricalUnit()
{
    ElectricalFunctionUnit electrical(m_units.node.get(), groupRecord("1001", 5, 2));
    // Packed from the record: type 5 in the top byte, side 2 in the next byte, and the id 0x1001
    // in the low half.
    QCOMPARE(electrical.getFunctionGroupType(), 0x05021001u);
    QCOMPARE(electrical.getSubIndex(), 1);
    QCOMPARE(electrical.getName(), QStringLiteral("ELECTRICAL"));

    // Arrays at its own sub-index 1; a datapoint listed at 0 only at 0.
    IMetaDataPoint *program = electrical.getMetaDataPoint(0x3737, -1);
    QVERIFY(program);
    QCOMPARE(program->getSubIndex(), 1);
    // 0x3756 is found only when asked for at sub-index 0; asking with -1 gives nullptr.
    QCOMPARE(electrical.getMetaDataPoint(0x3756, -1), nullptr);
    QVERIFY(electrical.getMetaDataPoint(0x3756, 0));

    QCOMPARE(electrical.getConsumerActivity(), nullptr);
    QCOMPARE(electrical.getTimeProgram(), nullptr);
    // The third demand activity of program 0 is named "75 %".
    QCOMPARE(electrical.getDemandTimeProgram()->getActivityNames(0).value(2), QStringLiteral("75 %"));
    QCOMPARE(electrical.getPowerTimeProgram()->getActivityNames(0), (QStringList {"Disabled", "Enabled"}));
    // The selected program and the power levels of the activities.
    m_units.setByte(0x3737, 1, 2);
    QCOMPARE(electrical.getDemandTimeProgram()->getCurrentProgram(), uint8_t(2));
    QCOMPARE(electrical.getDemandTimeProgram()->getProgramName(2), QStringLiteral("Program 3"));
    // Four activity set points for program 0; only the first is backed by a datapoint.
    const auto levels = electrical.getPowerTimeProgram()->getActivitySetPoints(0);
    QCOMPARE(levels.size(), size_t(4));
    QVERIFY(levels[0]);
    QCOMPARE(levels[1], nullptr);
}

void TestOtherFunctionUnits::genericAndBufferTank()
{
    GenericFunctionUnit pumps(m_units.node.get(), groupRecord("30d", 0, 0));
    // With type 0 and side 0, only the id remains: "30d" gives 0x30D.
    QCOMPARE(pumps.getFunctionGroupType(), 0x30Du);
    QCOMPARE(pumps.getName(), QStringLiteral("PUMPS"));
    QCOMPARE(pumps.getSubIndex(), 0);
    QVERIFY(pumps.getMetaDataPoint(0x3044, -1));
    QCOMPARE(pumps.getConsumerActivity(), nullptr);
    // Updated in place to type 1 and side 1, the value becomes 0x0101030D, and that group has no
    // name.
    pumps.updateFunctionGroup(groupRecord("30d", 1, 1));
    QCOMPARE(pumps.getFunctionGroupType(), 0x0101030Du);
    QCOMPARE(pumps.getName(), QString());

    BufferTankFunctionUnit tank(m_units.node.get(), groupRecord("3505", 0, 0));
    QCOMPARE(tank.getSubIndex(), 0);
    QCOMPARE(tank.getConsumerActivity(), nullptr);
    QVERIFY(tank.getTimeProgram());
    // The buffer tank has week program 0 only; week program 1 gives nullptr.
    QVERIFY(tank.getTimeProgram()->getWeekTimeProgram(0));
    QCOMPARE(tank.getTimeProgram()->getWeekTimeProgram(1), nullptr);
}

TAVRINO_TEST_GUILESS_MAIN(TestOtherFunctionUnits)
#include "tst_otherfunctionunits.moc"
