/*
 * Tests IntegratedSystemDiscovery on a FakeBusQuery reached through a BusQueryHandler, with
 * FakeTimers driving its configuration monitor by hand. Enumeration starts from node 1's 0x1F85
 * and the serial numbers at 0x2001/10. Each found node's record is then built from its
 * function-group table at 0x3019 into function groups, zones and producers. The discovery takes
 * its structure when constructed, so a test writes the bus before discover(). Later changes reach
 * the held structure only through the 5000 ms poll, which refreshes changed nodes and emits
 * systemConfigurationUpdated from the event loop.
 */
#include "bus/busqueryhandler.h"
#include "fakebusquery.h"
#include "fakeinstallation.h"
#include "faketimers.h"
#include "logcapture.h"
#include "samplesimulation.h"
#include "simulationfiles.h"
#include "system/integratedsystemdiscovery.h"
#include "system/systemdiscoveryconfigurationmonitor.h"
#include "testmain.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using ByteArrays = QList<QByteArray>;
using Nodes = std::vector<uint8_t>;
using FunctionGroups = std::vector<SystemDiscoveryFunctionGroup>;
Q_DECLARE_METATYPE(SystemDiscoveryFunctionGroup)

class TestIntegratedSystemDiscovery : public QObject
{
    Q_OBJECT

    // A bare node on line 0 of the bus: a serial number and nothing else.
    static constexpr uint8_t Node = 5;
    using FI = FakeInstallation;

private slots:
    void init();

    void discoversTheInstallation();
    void enumeration_data();
    void enumeration();
    void enumerationOfBadArguments();
    void functionGroupEntries_data();
    void functionGroupEntries();
    void everyZoneEntryAddsAllZones();
    void zoneRecords_data();
    void zoneRecords();
    void producerCooling_data();
    void producerCooling();
    void nodesWithoutOrWithRepeatedSerialNumbers();
    void removeAndRefresh();
    void discoverSystemLeavesTheHeldStructure();
    void announcementRefreshesAndEmits();
    void monitorTakesTheStructureFirst();
    void sampleInstallationOnTheSimulation();

private:
    std::unique_ptr<IntegratedSystemDiscovery> discover();
    SystemDiscoveryNode discoverBareNode();

    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
    FakeTimers m_timers;
};

void TestIntegratedSystemDiscovery::init()
{
    m_bus.reset();
    // The handler is pointed at the freshly reset bus before each test, since discover() and the
    // static enumeration calls all read through it.
    m_handler.setBusQuery(&m_bus);
}

std::unique_ptr<IntegratedSystemDiscovery> TestIntegratedSystemDiscovery::discover()
{
    // The timer factory leaves every timer to m_timers, so polling happens only when a test
    // advances it.
    return std::make_unique<IntegratedSystemDiscovery>(&m_handler, nullptr, m_timers.factory());
}

// Discovers the line-0 node `Node` alone (after the test has given it its
// datapoints) and returns its record.
SystemDiscoveryNode TestIntegratedSystemDiscovery::discoverBareNode()
{
    // Node 1 names 5 as the highest node, and the non-zero serial number lets node 5 in; node 1
    // itself, without a serial number, yields no record, so node 5 is found alone.
    m_bus.setValue(0, 1, 0x1F85, 0, FI::u8(Node));
    m_bus.setValue(0, Node, 0x2001, 10, FI::u32(777));
    const SystemDiscoveryStructure found = discover()->getSystemDiscoveryStructure();
    // Any other count returns an empty record, so the comparisons fail instead of reading past the
    // vector.
    if (found.nodes.size() != 1)
        return SystemDiscoveryNode();
    return found.nodes.front();
}

void TestIntegratedSystemDiscovery::discoversTheInstallation()
{
    FI::install(m_bus);
    LogCapture log;
    const auto discovery = discover();
    // Compared right after construction, with no timer advanced.
    QCOMPARE(discovery->getSystemDiscoveryStructure(), FI::discovered());

    const QStringList populated = log.linesContaining(QStringLiteral("Populated node in system discovery structure"));
    QCOMPARE(populated.size(), 3);
    QVERIFY(populated.at(0).contains(QStringLiteral("WARNING")));
    QVERIFY(populated.at(0).contains(QStringLiteral("[Populated node in system discovery structure at line 0, node 1]")));
    QVERIFY(populated.at(1).contains(QStringLiteral("at line 0, node 3]")));
    QVERIFY(populated.at(2).contains(QStringLiteral("at line 1, node 1]")));
    QVERIFY(!log.contains(QStringLiteral("failed")));
    // Node 2 is never asked, and the monitor runs every 5000 ms.
    for (const FakeBusQuery::Address &a : m_bus.reads)
        QVERIFY(!(a.line == 0 && a.node == 2));
    QCOMPARE(m_timers.activeCount(), 1);
    QCOMPARE(m_timers.untilNext(), qint64(5000));
}

void TestIntegratedSystemDiscovery::enumeration_data()
{
    QTest::addColumn<QByteArray>("highest");  // 0x1F85 of node 1; null: no answer
    QTest::addColumn<Nodes>("serials");       // nodes with a serial number other than 0
    QTest::addColumn<Nodes>("listed");
    QTest::addColumn<int>("serialReads");

    // Node 1 is listed without a serial read, and nodes 3 to N are each read once. For N = 5,
    // nodes 3, 4 and 5 are read and 4 has serial 0, so the list is {1, 3, 5} after three reads.
    // For N of 2 or less only node 1 is listed, and for 255 the reads cover nodes 3 to 255, which
    // is 253 of them.
    QTest::newRow("N = 5") << FI::u8(5) << Nodes{2, 3, 5} << Nodes{1, 3, 5} << 3;
    QTest::newRow("N = 2") << FI::u8(2) << Nodes{2, 3} << Nodes{1} << 0;
    QTest::newRow("N = 1") << FI::u8(1) << Nodes{3} << Nodes{1} << 0;
    QTest::newRow("N = 0") << FI::u8(0) << Nodes{3} << Nodes{1} << 0;
    Nodes all;
    for (int node = 2; node <= 255; ++node)
        all.push_back(uint8_t(node));
    Nodes allButTwo(all.begin() + 1, all.end());
    allButTwo.insert(allButTwo.begin(), 1);
    QTest::newRow("N = 255 ends") << FI::u8(255) << all << allButTwo << 253;
    // When node 1 does not answer, not even node 1 is listed.
    QTest::newRow("node 1 silent") << QByteArray() << Nodes{3} << Nodes{} << 0;
    // An answer of the wrong size is no answer.
    QTest::newRow("N of two bytes") << FI::u16(5) << Nodes{3} << Nodes{} << 0;
}

void TestIntegratedSystemDiscovery::enumeration()
{
    QFETCH(QByteArray, highest);
    QFETCH(Nodes, serials);
    QFETCH(Nodes, listed);
    QFETCH(int, serialReads);

    // Each row runs on both lines, with the bus emptied first, so only the line under test has
    // values.
    for (uint8_t line : {0, 1}) {
        m_bus.reset();
        if (!highest.isNull())
            m_bus.setValue(line, 1, 0x1F85, 0, highest);
        for (uint8_t node : serials)
            m_bus.setValue(line, node, 0x2001, 10, FI::u32(1000 + node));
        if (std::find(serials.begin(), serials.end(), 4) == serials.end())
            m_bus.setValue(line, 4, 0x2001, 10, FI::u32(0)); // a serial number of 0 is no device

        // The 42 put in beforehand is gone afterwards because the list is replaced. The call still
        // succeeds when node 1 is silent and the list ends up empty.
        Nodes nodes{42};
        QVERIFY(IntegratedSystemDiscovery::getCanNodes(&m_handler, line, &nodes));
        QCOMPARE(nodes, listed);
        QCOMPARE(readsOf(m_bus, 0x2001, 10), serialReads);

        std::vector<std::pair<uint8_t, uint8_t>> pairs{{9, 9}};
        // getAllCanNodes also replaces the {9, 9} it is given; the line without values contributes
        // nothing, so the pairs are this line's listed nodes in order.
        QVERIFY(IntegratedSystemDiscovery::getAllCanNodes(&m_handler, pairs));
        QCOMPARE(pairs.size(), listed.size());
        for (size_t i = 0; i < pairs.size(); ++i)
            QCOMPARE(pairs[i], std::make_pair(line, listed[i]));
    }
}

void TestIntegratedSystemDiscovery::enumerationOfBadArguments()
{
    FI::install(m_bus);
    LogCapture log;
    QVERIFY(!IntegratedSystemDiscovery::getCanNodes(&m_handler, 0, nullptr));
    QVERIFY(log.contains(QStringLiteral("ERROR")));
    QVERIFY(log.contains(QStringLiteral("getCanNodes()")));
    QVERIFY(log.contains(QStringLiteral("[No memory for storing node ID's allocated!]")));
    Nodes nodes{7};
    QVERIFY(!IntegratedSystemDiscovery::getCanNodes(&m_handler, 2, &nodes));
    QVERIFY(log.contains(QStringLiteral("[Invalid line ID used to fetch Node ID's]")));
    QCOMPARE(nodes, Nodes{7});
    QCOMPARE(m_bus.syncReadCount, 0);

    // Without bus access there are no nodes, and that is no failure.
    BusQueryHandler unconnected;
    std::vector<std::pair<uint8_t, uint8_t>> pairs;
    QVERIFY(IntegratedSystemDiscovery::getAllCanNodes(&unconnected, pairs));
    QVERIFY(pairs.empty());
}

void TestIntegratedSystemDiscovery::functionGroupEntries_data()
{
    QTest::addColumn<QByteArray>("entry"); // null: the entry cannot be read
    QTest::addColumn<FunctionGroups>("groups");
    QTest::addColumn<int>("primaryZones");
    QTest::addColumn<int>("producers");

    // The first two bytes give the ID, low byte first, written in hex without padding; the third
    // byte is the side and the fourth the type. So 01 10 01 62 is group 1001, side 1, type 0x62,
    // and 0D 03 00 01 is 30d, side 0, type 1. Only a producer on side 1 enters producers; group
    // 140 of type 7 brings the primary hot-water zones.
    QTest::newRow("producer on side A") << QByteArray::fromHex("01100162") << FunctionGroups{{"1001", 0x62, 1}} << 0 << 1;
    QTest::newRow("producer on side B") << QByteArray::fromHex("01100262") << FunctionGroups{{"1001", 0x62, 2}} << 0 << 0;
    QTest::newRow("primary hot water") << QByteArray::fromHex("40010207") << FunctionGroups{{"140", 7, 2}} << 2 << 0;
    QTest::newRow("other group") << QByteArray::fromHex("0D030001") << FunctionGroups{{"30d", 1, 0}} << 0 << 0;
    // An unreadable or three-byte entry still yields one group, all zero.
    QTest::newRow("unreadable") << QByteArray() << FunctionGroups{{"0", 0, 0}} << 0 << 0;
    QTest::newRow("too short") << QByteArray::fromHex("011001") << FunctionGroups{{"0", 0, 0}} << 0 << 0;
}

void TestIntegratedSystemDiscovery::functionGroupEntries()
{
    QFETCH(QByteArray, entry);
    QFETCH(FunctionGroups, groups);
    QFETCH(int, primaryZones);
    QFETCH(int, producers);

    m_bus.setValue(0, Node, 0x3019, 0, FI::u8(1));
    if (!entry.isNull())
        m_bus.setValue(0, Node, 0x3019, 1, entry);
    // 0x365B gives how many zones each primary entry adds and 0x3404 how many each ordinary zone
    // entry adds; here 2 and 3, so the primary row gets 2 zones.
    m_bus.setValue(0, Node, 0x365B, 0, FI::u8(2));
    m_bus.setValue(0, Node, 0x3404, 0, FI::u8(3));
    const SystemDiscoveryNode node = discoverBareNode();

    QCOMPARE(node.functionGroups, groups);
    QCOMPARE(int(node.zones.size()), primaryZones);
    for (int s = 1; s <= primaryZones; ++s) {
        SystemDiscoveryZone expected;
        expected.subIndex = uint8_t(s);
        // Zone records carry the ID padded to four digits, unlike the function group's 140.
        expected.functionGroupID = "0140";
        expected.functionGroupType = 7;
        expected.primary = true;
        expected.friendlyName = "DHW Primary";
        expected.rotaryButtonSetting = 0xFF; // the node has no rotary switch
        QCOMPARE(node.zones[size_t(s - 1)], expected);
    }
    QCOMPARE(int(node.producers.size()), producers);
    if (producers) {
        SystemDiscoveryProducer expected;
        expected.producerIndex = "1001";
        expected.functionGroupType = 0x62;
        QCOMPARE(node.producers.front(), expected);
    }
}

void TestIntegratedSystemDiscovery::everyZoneEntryAddsAllZones()
{
    m_bus.setValue(0, Node, 0x3019, 0, FI::u8(3));
    m_bus.setValue(0, Node, 0x3019, 1, QByteArray::fromHex("01010002"));
    m_bus.setValue(0, Node, 0x3019, 2, QByteArray::fromHex("40010007"));
    m_bus.setValue(0, Node, 0x3019, 3, QByteArray::fromHex("01010102"));
    m_bus.setValue(0, Node, 0x3404, 0, FI::u8(2));
    m_bus.setValue(0, Node, 0x365B, 0, FI::u8(1));
    const SystemDiscoveryNode node = discoverBareNode();

    QStringList zones;
    for (const SystemDiscoveryZone &zone : node.zones)
        zones << QStringLiteral("%1/%2").arg(QString::fromStdString(zone.functionGroupID)).arg(zone.subIndex);
    // Each 0101 entry adds every zone counted by 0x3404, here 1 and 2, and the 0140 entry adds the
    // single one counted by 0x365B. All of them come in table order, repeats included.
    QCOMPARE(zones, QStringList({"0101/1", "0101/2", "0140/1", "0101/1", "0101/2"}));
}

void TestIntegratedSystemDiscovery::zoneRecords_data()
{
    QTest::addColumn<QByteArray>("function"); // 0x3404 of the zone; null: unreadable
    QTest::addColumn<QByteArray>("rotary");   // 0x5097; null: unreadable
    QTest::addColumn<QByteArray>("name");     // 0x340F; null: unreadable
    QTest::addColumn<QByteArray>("openTherm"); // 0x5414; null: unreadable
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QByteArray>("friendlyName");
    QTest::addColumn<bool>("openThermPresent");

    const QByteArray empty = FI::text("");
    // The type is the function value plus one in eight bits, so 0 gives 1, 2 gives 3, 255 wraps to
    // 0, and a failed read acts as 0. An empty or unreadable name becomes Zone followed by the
    // rotary setting in hex: 10 gives Zone A, 0x1B gives Zone 1B, and 0xFF, which a failed rotary
    // read also gives, leaves plain Zone. OpenTherm bytes 1 and 7 count as present, while 0 and a
    // failed read do not.
    QTest::newRow("named zone") << FI::u8(0) << FI::u8(10) << FI::text("Kitchen") << FI::u8(0) << 1 << 10
                                << QByteArray("Kitchen") << false;
    QTest::newRow("function 2, default name and setting A")
        << FI::u8(2) << FI::u8(10) << empty << FI::u8(1) << 3 << 10 << QByteArray("Zone A") << true;
    QTest::newRow("setting 1B") << FI::u8(0) << FI::u8(0x1B) << QByteArray() << FI::u8(7) << 1 << 0x1B
                                << QByteArray("Zone 1B") << true;
    QTest::newRow("setting 0xFF") << FI::u8(0) << FI::u8(0xFF) << empty << FI::u8(0) << 1 << 0xFF
                                  << QByteArray("Zone") << false;
    QTest::newRow("nothing readable") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << 1 << 0xFF
                                      << QByteArray("Zone") << false;
    QTest::newRow("function 255 wraps") << FI::u8(255) << FI::u8(0) << empty << FI::u8(0) << 0 << 0
                                        << QByteArray("Zone 0") << false;
    // Latin-1 bytes from the bus stay as they are.
    QTest::newRow("Latin-1 name") << FI::u8(0) << FI::u8(1) << QByteArray("K\xFC" "che\0", 6) << FI::u8(0) << 1 << 1
                                  << QByteArray("K\xFC" "che") << false;
}

void TestIntegratedSystemDiscovery::zoneRecords()
{
    QFETCH(QByteArray, function);
    QFETCH(QByteArray, rotary);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, openTherm);

    m_bus.setValue(0, Node, 0x3019, 0, FI::u8(1));
    m_bus.setValue(0, Node, 0x3019, 1, QByteArray::fromHex("01010002"));
    m_bus.setValue(0, Node, 0x3404, 0, FI::u8(1));
    // Per-zone values sit at sub-index 1, the zone's own, while the rotary setting is written at
    // sub-index 0.
    const std::vector<std::pair<uint16_t, QByteArray>> values{
        {0x3404, function}, {0x340F, name}, {0x5414, openTherm}};
    for (const auto &value : values) {
        if (!value.second.isNull())
            m_bus.setValue(0, Node, value.first, 1, value.second);
    }
    if (!rotary.isNull())
        m_bus.setValue(0, Node, 0x5097, 0, rotary);
    m_bus.setValue(0, Node, 0x3410, 1, FI::text("Zone"));
    // The room-unit link loses its trailing NUL and comes out as 12AB.
    m_bus.setValue(0, Node, 0x3464, 1, QByteArray("12AB\0", 5));

    const SystemDiscoveryNode node = discoverBareNode();
    QCOMPARE(node.zones.size(), size_t(1));
    const SystemDiscoveryZone &zone = node.zones.front();
    QCOMPARE(zone.subIndex, uint8_t(1));
    QCOMPARE(zone.functionGroupID, std::string("0101"));
    QVERIFY(!zone.primary);
    QTEST(int(zone.functionGroupType), "type");
    QTEST(int(zone.rotaryButtonSetting), "setting");
    QTEST(QByteArray::fromStdString(zone.friendlyName), "friendlyName");
    QTEST(zone.openThermPresent, "openThermPresent");
    QCOMPARE(zone.linkedRoomUnit, std::string("12AB"));
    // The zone index, type and icon stay at their defaults after discovery.
    QVERIFY(zone.zoneIndex.empty());
    QCOMPARE(zone.zoneType, uint8_t(0));
    QCOMPARE(zone.zoneIcon, uint8_t(0));
}

void TestIntegratedSystemDiscovery::producerCooling_data()
{
    // 0x3012, 0x301E, 0x301F; null: unreadable
    QTest::addColumn<ByteArrays>("values");
    QTest::addColumn<bool>("cooling");
    const QByteArray none;
    // In these rows cooling is true when 0x301E and 0x301F both read 1 and 0x3012 reads 1 or
    // cannot be read; a 0 in any of them, or an unreadable 0x301F, turns it off.
    QTest::newRow("all 1") << ByteArrays{FI::u8(1), FI::u8(1), FI::u8(1)} << true;
    QTest::newRow("producer unreadable") << ByteArrays{none, FI::u8(1), FI::u8(1)} << true;
    QTest::newRow("producer 0") << ByteArrays{FI::u8(0), FI::u8(1), FI::u8(1)} << false;
    QTest::newRow("installation 0") << ByteArrays{FI::u8(1), FI::u8(0), FI::u8(1)} << false;
    QTest::newRow("enabled unreadable") << ByteArrays{FI::u8(1), FI::u8(1), none} << false;
    QTest::newRow("none readable") << ByteArrays{none, none, none} << false;
}

void TestIntegratedSystemDiscovery::producerCooling()
{
    QFETCH(ByteArrays, values);
    m_bus.setValue(0, Node, 0x3019, 0, FI::u8(1));
    // A single producer entry: group 1001, side 1, type 0x21.
    m_bus.setValue(0, Node, 0x3019, 1, QByteArray::fromHex("01100121"));
    const uint16_t indexes[] = {0x3012, 0x301E, 0x301F};
    for (int i = 0; i < 3; ++i) {
        if (!values.at(i).isNull())
            m_bus.setValue(0, Node, indexes[i], 0, values.at(i));
    }
    const SystemDiscoveryNode node = discoverBareNode();
    QCOMPARE(node.producers.size(), size_t(1));
    QTEST(node.producers.front().coolingSupported, "cooling");
    QVERIFY(!node.producers.front().electricSupported);
}

void TestIntegratedSystemDiscovery::nodesWithoutOrWithRepeatedSerialNumbers()
{
    FI::install(m_bus);
    // Node 1 of line 1 repeats the boiler's serial number; node 1 of line 0
    // is listed without a serial test and has none.
    m_bus.setValue(1, 1, 0x2001, 10, FI::u32(FI::BoilerSerial));
    m_bus.setValue(0, 5, 0x2001, 10, FI::u32(FI::BoilerSerial));
    m_bus.setValue(0, 1, 0x1F85, 0, FI::u8(5));
    {
        LogCapture log;
        const SystemDiscoveryStructure found = discover()->getSystemDiscoveryStructure();
        // Both repeats of the boiler's serial number are dropped without a failure log, leaving
        // the boiler and this unit.
        QCOMPARE(found.nodes.size(), size_t(2));
        QCOMPARE(found.nodes[0], FI::boiler());
        QCOMPARE(found.nodes[1], FI::thisUnit());
        QCOMPARE(log.count(QStringLiteral("Populated node")), 2);
        QCOMPARE(log.count(QStringLiteral("but failed")), 0);
    }

    // Node 1, listed without a serial check, now fails to populate, which is logged once as a
    // warning.
    m_bus.setValue(0, 1, 0x2001, 10, FI::u32(0));
    // Cleared so that the read count below covers only the discovery that follows.
    m_bus.clearRecords();
    LogCapture log;
    const SystemDiscoveryStructure found = discover()->getSystemDiscoveryStructure();
    // Node 5 now enters with the serial number node 1 no longer has.
    QCOMPARE(found.nodes.size(), size_t(2));
    QCOMPARE(int(found.nodes[1].nodeID), 5);
    const QStringList failed = log.linesContaining(QStringLiteral("but failed"));
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first().contains(QStringLiteral("WARNING")));
    QVERIFY(failed.first().contains(QStringLiteral("populateNode()")));
    QVERIFY(failed.first().contains(
        QStringLiteral("[Attempted to populate node in system discovery structure at line 0, node 1 but failed]")));
    // A node without serial number costs one read.
    QCOMPARE(readsOf(m_bus, 0x2001, 2), 3);
}

void TestIntegratedSystemDiscovery::removeAndRefresh()
{
    FI::install(m_bus);
    const auto discovery = discover();
    SystemDiscoveryStructure structure = discovery->getSystemDiscoveryStructure();
    const SystemDiscoveryStructure before = structure;

    LogCapture log;
    // Neither 0/2 nor 1/3 is in the structure, so both removals leave it as it was and log
    // nothing.
    IntegratedSystemDiscovery::removeNode(0, 2, structure);
    IntegratedSystemDiscovery::removeNode(1, 3, structure);
    QCOMPARE(structure, before);
    QVERIFY(log.text().isEmpty());

    // A refreshed node comes back at the end: the structure is no longer equal.
    m_bus.clearRecords();
    // refreshNode removes the node, logging the removal, and populates it again at the end, so the
    // same nodes in a new order compare unequal.
    discovery->refreshNode(0, 3, structure);
    QCOMPARE(structure.nodes.size(), size_t(3));
    QCOMPARE(structure.nodes[2], FI::thisUnit());
    QVERIFY(structure != before);
    QVERIFY(m_bus.syncReadCount > 0);
    QVERIFY(log.contains(QStringLiteral("[Removed node from system discovery structure at line 0, node 3]")));
    QVERIFY(log.contains(QStringLiteral("removeNode()")));
    // Only the structure passed in changes.
    QCOMPARE(discovery->getSystemDiscoveryStructure(), before);

    // A node that stopped answering is gone after its refresh.
    m_bus.failReadsOf(0, 1, 0x2001, 10);
    // The removal holds, but the failed serial read keeps the node from coming back, leaving the
    // heat pump first.
    discovery->refreshNode(0, 1, structure);
    QCOMPARE(structure.nodes.size(), size_t(2));
    QCOMPARE(structure.nodes[0], FI::heatPump());
}

void TestIntegratedSystemDiscovery::discoverSystemLeavesTheHeldStructure()
{
    FI::install(m_bus);
    const auto discovery = discover();
    // The new configuration number shows in the structure discoverSystem returns, while the one
    // held since construction keeps its old value.
    m_bus.setValue(0, 1, 0x3018, 0, FI::u16(9));
    const SystemDiscoveryStructure fresh = discovery->discoverSystem();
    QCOMPARE(fresh.nodes[0].configurationNumber, uint16_t(9));
    QCOMPARE(discovery->getSystemDiscoveryStructure(), FI::discovered());
}

void TestIntegratedSystemDiscovery::announcementRefreshesAndEmits()
{
    FI::install(m_bus);
    const auto discovery = discover();
    QSignalSpy updated(discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated);

    // The boiler's configuration number changes; the heat pump vanishes.
    m_bus.setValue(0, 1, 0x3018, 0, FI::u16(2));
    m_bus.failReadsOf(1, 1, 0x1F85, 0);
    m_bus.failReadsOf(1, 1, 0x2001, 10);
    LogCapture log;
    m_timers.advance(5000);
    QCOMPARE(updated.count(), 0); // announced from the event loop
    QCoreApplication::processEvents();

    // The first emission has the boiler refreshed to the end with number 2; the second also lacks
    // the heat pump and is what the discovery now holds.
    QCOMPARE(updated.count(), 2);
    const QStringList reported = log.linesContaining(QStringLiteral("reported changed configuration"));
    QCOMPARE(reported.size(), 2);
    QVERIFY(reported.at(0).contains(QStringLiteral("WARNING")));
    QVERIFY(reported.at(0).contains(QStringLiteral("[Node at lineID 0, nodeID 1 reported changed configuration]")));
    QVERIFY(reported.at(1).contains(QStringLiteral("[Node at lineID 1, nodeID 1 reported changed configuration]")));
    QVERIFY(log.contains(QStringLiteral("at line 1, node 1 but failed")));

    SystemDiscoveryNode boiler = FI::boiler();
    boiler.configurationNumber = 2;
    SystemDiscoveryStructure first;
    first.nodes = {FI::thisUnit(), FI::heatPump(), boiler};
    QCOMPARE(updated.at(0).at(0).value<SystemDiscoveryStructure>(), first);
    SystemDiscoveryStructure second;
    second.nodes = {FI::thisUnit(), boiler};
    QCOMPARE(updated.at(1).at(0).value<SystemDiscoveryStructure>(), second);
    QCOMPARE(discovery->getSystemDiscoveryStructure(), second);

    // The monitor polls the new structure: while the heat pump stays away,
    // nothing more is announced.
    m_timers.advance(5000);
    QCoreApplication::processEvents();
    QCOMPARE(updated.count(), 2);
}

void TestIntegratedSystemDiscovery::monitorTakesTheStructureFirst()
{
    FI::install(m_bus);
    const auto discovery = discover();
    // The monitor is found among the discovery's children by type.
    auto *monitor = discovery->findChild<SystemDiscoveryConfigurationMonitor *>();
    QVERIFY(monitor);
    int emissions = 0;
    // A receiver connected after construction, as the facade is, polls from
    // inside the emission: had the monitor not taken the new structure yet,
    // it would announce the vanished heat pump once more.
    connect(discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated, this,
            [&emissions, monitor](const SystemDiscoveryStructure &) {
                ++emissions;
                monitor->pollConfigurationChanges();
            });
    m_bus.failReadsOf(1, 1, 0x1F85, 0);
    m_bus.failReadsOf(1, 1, 0x2001, 10);
    monitor->pollConfigurationChanges();
    // The second pass lets any announcement queued by the nested poll arrive, so a count of 1
    // shows there was none.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(emissions, 1);
}

// The sample installation the program runs on with "--sim".
void TestIntegratedSystemDiscovery::sampleInstallationOnTheSimulation()
{
    SampleSimulation sample;
    BusQueryHandler &handler = sample.handler;
    const SimulationFiles &files = sample.files;

    LogCapture log;
    // Built directly on the sample's handler, with the same test timers.
    IntegratedSystemDiscovery discovery(&handler, nullptr, m_timers.factory());
    const SystemDiscoveryStructure found = discovery.getSystemDiscoveryStructure();
    QStringList nodes;
    for (const SystemDiscoveryNode &node : found.nodes)
        nodes << QStringLiteral("%1/%2").arg(node.lineID).arg(node.nodeID);
    QCOMPARE(nodes, QStringList({"0/1", "0/3", "0/4", "0/5", "0/6", "0/7", "1/1"}));

    const SystemDiscoveryNode &boiler = found.nodes[0];
    QStringList zones;
    for (const SystemDiscoveryZone &zone : boiler.zones)
        zones << QString::fromStdString(zone.friendlyName);
    // The boiler's zones in table order, with the primary hot-water zone last.
    QCOMPARE(zones, QStringList({"Living room", "Bedrooms", "Hot water", "Workshop", "DHW Primary"}));
    QCOMPARE(boiler.producers.size(), size_t(1));
    QStringList groups;
    for (const SystemDiscoveryFunctionGroup &group : boiler.functionGroups)
        groups << QString::fromStdString(group.functionGroupID);
    QVERIFY(groups.contains(QStringLiteral("302"))); // the outdoor sensor
    QCOMPARE(found.nodes[1].deviceType, uint16_t(0x1403)); // this unit
    QVERIFY(found.nodes[1].functionGroups.empty());
    QCOMPARE(found.nodes[2].deviceType, uint16_t(0x1B05)); // the cascade manager
    QVERIFY(found.nodes[3].functionGroups.empty()); // the zone controller
    QCOMPARE(found.nodes[4].producers.size(), size_t(1)); // the modulating oil burner
    QCOMPARE(found.nodes[4].producers[0].functionGroupType, uint8_t(0x62));
    QCOMPARE(found.nodes[5].producers.size(), size_t(1)); // the micro CHP
    QCOMPARE(found.nodes[5].producers[0].functionGroupType, uint8_t(0x81));
    QCOMPARE(found.nodes[6].producers.size(), size_t(1)); // the heat pump
    QCOMPARE(found.nodes[6].producers[0].functionGroupType, uint8_t(0x41));

    // Polling the whole sample reads nothing it lacks.
    m_timers.advance(5000);
    QCoreApplication::processEvents();
    // On failure the whole log is printed.
    QVERIFY2(!log.contains(QStringLiteral("Could not retrieve")), qPrintable(log.text()));
    QVERIFY(!log.contains(QStringLiteral("reported changed configuration")));

    // Another program raises the boiler's configuration number in the live file.
    QByteArray live = files.live();
    // The boiler's 0x3018 row in the live file, checked to be present before it is edited.
    const QByteArray row = "\n1,0x3018,0,01 00,";
    QVERIFY(live.contains(row));
    // (A longer line, so that the file's size tells the change at once.)
    live.replace(row, "\n1,0x3018,0,02 00,Changed ");
    files.writeLive(live);
    // The next poll sees the change, logs it once and refreshes the boiler to the end of the held
    // structure.
    m_timers.advance(5000);
    QCoreApplication::processEvents();
    QCOMPARE(log.count(QStringLiteral("[Node at lineID 0, nodeID 1 reported changed configuration]")), 1);
    QCOMPARE(discovery.getSystemDiscoveryStructure().nodes.back().configurationNumber, uint16_t(2));
}

TAVRINO_TEST_GUILESS_MAIN(TestIntegratedSystemDiscovery)
#include "tst_integratedsystemdiscovery.moc"
