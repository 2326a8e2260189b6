/*
 * Exercises the central-heating and hot-water zone function units against a bench node whose
 * dictionary is loaded from zones.xml once for the whole test case. init and cleanup rebuild the
 * bench around every test function and reset FunctionUnitMapper, so units made in one function do
 * not carry over to the next. The checks cover how a zone record is packed into a group type, how
 * zone types map to kinds, and which datapoints a zone claims. They also cover how a zone's name
 * falls back to the discovered one, and how cooling and boost depend on the zone type.
 */
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fixedlocaltime.h"
#include "logcapture.h"
#include "system/chzonefunctionunit.h"
#include "system/dhwzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "unitbench.h"
#include "system/node.h"
#include "testmain.h"

#include <QtTest>

namespace {

constexpr uint8_t CoolingZone = 2; // lists everything, the cooling days among it

} // namespace

// Central-heating and hot-water zones as function units of a node of the
// zones dictionary.
class TestZoneFunctionUnit : public QObject
{
    Q_OBJECT

    static constexpr uint8_t HotWaterZone = 7;
    static constexpr uint8_t HeatingZone = 3; // no cooling days, no cooling names

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void packedType_data();
    void packedType();
    void zoneKind_data();
    void zoneKind();
    void viewOfTheActivityDatapoints();
    void supportedDatapoints();
    void name();
    void coolingSupport();
    void boost_data();
    void boost();
    void startBoost();

private:
    // Set up again in init and torn down in cleanup, so every test function starts from a fresh
    // node.
    UnitBench m_zones;
};

void TestZoneFunctionUnit::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(UnitBench::dictionary("zones.xml"));
}

void TestZoneFunctionUnit::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestZoneFunctionUnit::init()
{
    m_zones.setUp();
}

void TestZoneFunctionUnit::cleanup()
{
    m_zones.tearDown();
    // Reset after the bench is torn down, so the mapper starts empty for the next function.
    FunctionUnitMapper::resetForTesting();
}

void TestZoneFunctionUnit::packedType_data()
{
    QTest::addColumn<QString>("functionGroupId");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("packed");

    // The expected values show the packing: the type in the top byte, then 01 for a secondary
    // record or 00 for a primary one, then the group id read as hexadecimal in the low 16 bits.
    // Type 3 with id "0101" therefore gives 0x03010101.
    QTest::newRow("secondary zone") << "0101" << false << 3u << 0x03010101u;
    QTest::newRow("primary record: variant 0") << "0101" << true << 3u << 0x03000101u;
    // "1a2" parses as 0x01A2 and type 0x21 fills the top byte, giving 0x210101A2.
    QTest::newRow("id read as hexadecimal") << "1a2" << false << 0x21u << 0x210101A2u;
}

void TestZoneFunctionUnit::packedType()
{
    QFETCH(QString, functionGroupId);
    QFETCH(bool, primary);
    QFETCH(uint, type);

    const std::string id = functionGroupId.toStdString();
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(uint8_t(type), 2, primary, id.c_str()));
    QTEST(uint(zone.getFunctionGroupType()), "packed");
    QCOMPARE(zone.getSubIndex(), 2);
    QCOMPARE(zone.getZoneType(), uint8_t(0));
}

void TestZoneFunctionUnit::zoneKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");

    // Kinds are 0 for central heating, 1 for hot water and 2 for anything else. The "other" rows
    // sit on both sides of the accepted values, such as 31 and 33 around 32, and include 255.
    for (int type : {2, 3, 5, 6})
        QTest::addRow("central heating %d", type) << type << 0;
    for (int type : {7, 8, 10, 11, 12, 13, 32})
        QTest::addRow("hot water %d", type) << type << 1;
    for (int type : {0, 1, 4, 9, 14, 31, 33, 255})
        QTest::addRow("other %d", type) << type << 2;
}

void TestZoneFunctionUnit::zoneKind()
{
    QFETCH(int, type);
    QTEST(int(ZoneFunctionUnit::getZoneKind(uint8_t(type))), "kind");
}

void TestZoneFunctionUnit::viewOfTheActivityDatapoints()
{
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(CoolingZone, 2));
    const QList<int> keys = zone.getSupportedDataPointKeys();
    // For zone 2, the names 0x340D and 0x3411 are expected at sub-indexes 1 to 6, and the
    // temperatures 0x340C and 0x3412 at 7 to 12, one of each per activity.
    for (int activity = 0; activity < 6; ++activity) {
        // Names shared by every zone, temperatures in the zone's own block.
        QVERIFY(keys.contains(Node::dataPointKey(0x340D, 1 + activity)));
        QVERIFY(keys.contains(Node::dataPointKey(0x3411, 1 + activity)));
        QVERIFY(keys.contains(Node::dataPointKey(0x340C, 7 + activity)));
        QVERIFY(keys.contains(Node::dataPointKey(0x3412, 7 + activity)));
        // The temperatures at sub-indexes 1 to 6 lie outside zone 2's block and must not be
        // claimed.
        QVERIFY(!keys.contains(Node::dataPointKey(0x340C, 1 + activity)));
    }
    QVERIFY(!keys.contains(Node::dataPointKey(0x340C, 2)));
    // 0x3423 is expected at the zone's own sub-index, 2.
    QVERIFY(keys.contains(Node::dataPointKey(0x3423, 2)));
    // A key shared by every zone must appear exactly once, so the list holds no duplicates.
    QCOMPARE(keys.count(Node::dataPointKey(0x340D, 2)), 1);

    // A group without cooling names has none in its view.
    CHZoneFunctionUnit heating(m_zones.node.get(), UnitBench::zone(HeatingZone, 2));
    // The check treats key / 256 as the key's index, so no datapoint of index 0x3411 may appear at
    // any sub-index.
    for (int key : heating.getSupportedDataPointKeys())
        QVERIFY(key / 256 != 0x3411);

    // Sub-index 12 is the last of zone 2's temperature block and 13 the first past it, which
    // yields no datapoint.
    QVERIFY(zone.getMetaDataPoint(0x340C, 12));
    QCOMPARE(zone.getMetaDataPoint(0x340C, 13), nullptr);
}

void TestZoneFunctionUnit::supportedDatapoints()
{
    // An array's datapoint belongs to the zone of its properties' sub-index;
    // another datapoint of the group to every zone.
    CHZoneFunctionUnit zone2(m_zones.node.get(), UnitBench::zone(CoolingZone, 2));
    CHZoneFunctionUnit zone3(m_zones.node.get(), UnitBench::zone(CoolingZone, 3));
    IMetaDataPoint *name3 = zone3.getMetaDataPoint(0x340F, -1);
    IMetaDataPoint *shared = zone3.getMetaDataPoint(0x3044, 0);
    QVERIFY(name3 && shared);
    QVERIFY(zone3.isDatapointSupported(name3));
    QCOMPARE(name3->getFunctionUnit(), static_cast<IFunctionUnit *>(&zone3));
    // Asking zone 2 about zone 3's name refuses it and leaves the datapoint's function unit at
    // zone 3.
    QVERIFY(!zone2.isDatapointSupported(name3));
    QCOMPARE(name3->getFunctionUnit(), static_cast<IFunctionUnit *>(&zone3));
    QVERIFY(zone2.isDatapointSupported(shared));
    QVERIFY(zone3.isDatapointSupported(shared));
    QVERIFY(!zone2.isDatapointSupported(nullptr));

    // Without the device's properties: refused, and said so each time.
    m_zones.node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(-1, -1, 0x11)};
    IMetaDataPoint *bare = zone2.getMetaDataPoint(0x3421, -1);
    QVERIFY(bare);
    QVERIFY(!bare->getDatapointProperties());
    LogCapture log;
    // Both calls are refused and each one logs the message, which the count of 2 checks, so the
    // refusal is not remembered between calls.
    QVERIFY(!zone2.isDatapointSupported(bare));
    QVERIFY(!zone2.isDatapointSupported(bare));
    QCOMPARE(log.count("Dynamic menu MetaDataPoint contains dynamic menu NULL pointer"), 2);
}

void TestZoneFunctionUnit::name()
{
    SystemDiscoveryZone record = UnitBench::zone(CoolingZone, 1);
    // The literal is split because a hex escape swallows the hex digits that follow, and c is one.
    // The expected "Küche" shows the byte 0xFC is read as Latin-1.
    record.friendlyName = "K\xfc" "che";
    CHZoneFunctionUnit zone(m_zones.node.get(), record);
    // The name datapoint is not in the pool yet: the discovered name.
    QCOMPARE(zone.getName(), QStringLiteral("Küche"));

    // The length 7 keeps the trailing NUL, at which the constructor would otherwise stop; the name
    // read back ends before it.
    m_zones.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x340F, 1, QByteArray("Living\0", 7));
    QVERIFY(zone.getMetaDataPoint(0x340F, -1));
    QCOMPARE(zone.getName(), QStringLiteral("Living"));
    // A value of a single NUL byte counts as no name, so the discovered name comes back.
    m_zones.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x340F, 1, QByteArray(1, '\0'));
    QCOMPARE(zone.getName(), QStringLiteral("Küche"));

    // The record is replaced; the program and the activity stay.
    ITimeProgram *program = zone.getTimeProgram();
    IConsumerActivity *activity = zone.getConsumerActivity();
    record.friendlyName = "Hall";
    record.zoneType = 4;
    // updateZone takes the new name and zone type but keeps the same time program and consumer
    // activity objects, compared by pointer below.
    zone.updateZone(record);
    QCOMPARE(zone.getName(), QStringLiteral("Hall"));
    QCOMPARE(zone.getZoneType(), uint8_t(4));
    QCOMPARE(zone.getTimeProgram(), program);
    QCOMPARE(zone.getConsumerActivity(), activity);
}

void TestZoneFunctionUnit::coolingSupport()
{
    CHZoneFunctionUnit cooling(m_zones.node.get(), UnitBench::zone(CoolingZone, 1));
    CHZoneFunctionUnit heating(m_zones.node.get(), UnitBench::zone(HeatingZone, 2));
    DHWZoneFunctionUnit hotWater(m_zones.node.get(), UnitBench::zone(HotWaterZone, 3));
    QVERIFY(cooling.isCoolingSupported());
    QVERIFY(!heating.isCoolingSupported());
    QVERIFY(!hotWater.isCoolingSupported());
    QVERIFY(cooling.getTimeProgram()->getWeekTimeProgram(3));
    QCOMPARE(heating.getTimeProgram()->getWeekTimeProgram(3), nullptr);
}

void TestZoneFunctionUnit::boost_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("capable");
    // Capable types are 7, 11 and 12, while 8 and 13 are not, although zoneKind treats all five as
    // hot water.
    QTest::newRow("7") << 7 << true;
    QTest::newRow("8") << 8 << false;
    QTest::newRow("11") << 11 << true;
    QTest::newRow("12") << 12 << true;
    QTest::newRow("13") << 13 << false;
}

void TestZoneFunctionUnit::boost()
{
    QFETCH(int, type);
    DHWZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(uint8_t(type), 1));
    QTEST(zone.isBoostCapable(), "capable");
    // Availability is expected to match capability for a freshly built zone, and the call through
    // the interface must give the same answer as the direct one.
    QTEST(zone.isBoostAvailable(), "capable");
    QTEST(static_cast<IDHWFunctionUnit &>(zone).isBoostCapable(), "capable");
}

void TestZoneFunctionUnit::startBoost()
{
    // The fixed clock pins local time, so the boost end can be compared exactly with that time
    // plus 30 minutes.
    FixedLocalTime clock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
    DHWZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(HotWaterZone, 2));
    // Called through the boost interface; one write is expected at 0x3423, at the zone's sub-index
    // 2.
    static_cast<IDHWBoost &>(zone).startBoost(30);

    QCOMPARE(m_zones.bench.bus.writes.size(), 1);
    QCOMPARE(m_zones.bench.bus.writes.first().address.index, uint16_t(0x3423));
    QCOMPARE(m_zones.bench.bus.writes.first().address.subIndex, uint8_t(2));
    auto *end = dynamic_cast<IMetaDataPointTimestamp *>(zone.getMetaDataPoint(0x3423, -1));
    bool ok = false;
    QCOMPARE(end->getValue(&ok, 0).toQDateTime(), QDateTime(QDate(2026, 12, 1), QTime(12, 30)));

    // A zone whose group does not have the end: nothing written.
    DHWZoneFunctionUnit unlisted(m_zones.node.get(), UnitBench::zone(11, 3));
    unlisted.startBoost(30);
    QCOMPARE(m_zones.bench.bus.writes.size(), 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestZoneFunctionUnit)
#include "tst_zonefunctionunit.moc"
