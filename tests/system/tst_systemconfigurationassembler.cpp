/*
 * Tests how SystemConfigurationAssembler turns discovery records into nodes and function units in
 * the FunctionUnitMapper registry. init resets the shared singletons, wires the registry's bus
 * handler to a FakeBusQuery, and records every systemConfigurationChanged signal. cleanup destroys
 * the assembler before deleting the registry's nodes and detaching the bus. The cases check which
 * unit kind each producer, zone and function group yields, and that later passes update units in
 * place. They also check that a deactivated device seen again is revived as the same Node, that
 * calls for inactive or absent nodes do nothing, and that an address move redirects data point
 * reads.
 */
#include "bus/busqueryhandler.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/imetadatapoint.h"
#include "fakebusquery.h"
#include "logcapture.h"
#include "system/abstractproducerfunctionunit.h"
#include "system/buffertankfunctionunit.h"
#include "system/chzonefunctionunit.h"
#include "system/dhwprimaryfunctionunit.h"
#include "system/dhwzonefunctionunit.h"
#include "system/electricalfunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/genericfunctionunit.h"
#include "system/genericproducerfunctionunit.h"
#include "system/heatpumpproducerfunctionunit.h"
#include "system/modulatingburnerproducerfunctionunit.h"
#include "system/node.h"
#include "system/systemconfigurationassembler.h"
#include "testmain.h"

#include <QtTest>

#include <memory>
#include <typeinfo>

namespace {

SystemDiscoveryNode typedDevice(uint8_t line, uint8_t nodeId, const char *serial)
{
    // Device type 0x1A01 and configuration number 1 are fixed, so each test changes only the
    // fields it is about; moveFollowsTheDevice checks that 0x1A01 survives a move.
    SystemDiscoveryNode record;
    record.lineID = line;
    record.nodeID = nodeId;
    record.serialNumber = serial;
    record.deviceType = 0x1A01;
    record.configurationNumber = 1;
    return record;
}

SystemDiscoveryProducer producer(uint8_t type)
{
    SystemDiscoveryProducer record;
    // Every producer gets index 1001, so within one record all producers name the same group.
    record.producerIndex = "1001";
    record.functionGroupType = type;
    return record;
}

SystemDiscoveryZone zone(uint8_t subIndex, uint8_t type, bool primary = false)
{
    SystemDiscoveryZone record;
    record.subIndex = subIndex;
    // Primary zones get group ID 0140 and others 0101; the functionGroupPass rows show that groups
    // with these IDs make no unit of their own.
    record.functionGroupID = primary ? "0140" : "0101";
    record.functionGroupType = type;
    record.primary = primary;
    return record;
}

// The log lines of the assembler, without time and source.
QStringList changeLines(const LogCapture &capture)
{
    QStringList lines;
    for (const QString &line : capture.linesContaining(QStringLiteral("systemconfigurationassembler"))) {
        // stripAnsi removes colour codes first. lastIndexOf finds the last opening bracket and
        // chopped(1) drops the final character; a line without '[' gives -1, so the whole plain
        // line minus its last character is kept.
        const QString plain = stripAnsi(line);
        const int start = plain.lastIndexOf(QLatin1Char('['));
        lines.append(plain.mid(start + 1).chopped(1));
    }
    return lines;
}

// The class of the unit (two kinds have no meta-object of their own).
QString kindOf(FunctionUnit *unit)
{
    // Returning none for null lets callers pass made.value(0) on an empty list.
    if (!unit)
        return QStringLiteral("none");
    // These three classes are tested before className(), which for them would report a base class.
    if (dynamic_cast<ElectricalFunctionUnit *>(unit))
        return QStringLiteral("ElectricalFunctionUnit");
    if (dynamic_cast<DHWPrimaryFunctionUnit *>(unit))
        return QStringLiteral("DHWPrimaryFunctionUnit");
    if (dynamic_cast<BufferTankFunctionUnit *>(unit))
        return QStringLiteral("BufferTankFunctionUnit");
    return QString::fromLatin1(unit->metaObject()->className());
}

} // namespace

class TestSystemConfigurationAssembler : public QObject
{
    Q_OBJECT

    using Change = QPair<DomainObject *, ConfigurationChangeType>;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newNodeWithoutGroups();
    void producerKinds_data();
    void producerKinds();
    void zoneKinds();
    void functionGroupPass_data();
    void functionGroupPass();
    void hiddenGroupMadeOnceThenUpdated();
    void unitsUpdatedInPlace();
    void foundUnitOfAnotherKindGetsANewOne();
    void resurrection_data();
    void resurrection();
    void operationsOnUnknownNodesDoNothing();
    void moveFollowsTheDevice();

private:
    Node *node(uint8_t line, uint8_t nodeId) const
    {
        // dynamic_cast yields null when no node is registered there or the node is not a Node.
        return dynamic_cast<Node *>(FunctionUnitMapper::instance()->getNode(nodeId, line));
    }
    // true includes hidden units, which getFunctionUnits(false) leaves out. The node must exist,
    // because node() is dereferenced unchecked.
    QList<FunctionUnit *> units(uint8_t line, uint8_t nodeId) const { return node(line, nodeId)->getFunctionUnits(true); }

    // One fake bus serves every case; init clears it with reset() instead of making a new one.
    FakeBusQuery m_bus;
    // Owned here so cleanup can destroy it before the nodes it made are deleted.
    std::unique_ptr<SystemConfigurationAssembler> m_assembler;
    // Every signal in emission order; init clears it, and cases clear it again when they want only
    // later changes.
    QList<Change> m_changes;
};

void TestSystemConfigurationAssembler::initTestCase()
{
    // Opened once for the whole run and closed in cleanupTestCase; a failure here aborts every
    // case.
    QVERIFY(openSampleDictionary());
}

void TestSystemConfigurationAssembler::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestSystemConfigurationAssembler::init()
{
    // Both singletons are reset before the fake bus is attached, so nothing from an earlier case
    // remains.
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    m_bus.reset();
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&m_bus);
    m_assembler = std::make_unique<SystemConfigurationAssembler>(FunctionUnitMapper::instance());
    m_changes.clear();
    // The connection has this as context and goes away when the assembler is destroyed in cleanup.
    connect(m_assembler.get(), &SystemConfigurationAssembler::systemConfigurationChanged, this,
            [this](DomainObject *object, ConfigurationChangeType type) { m_changes.append({object, type}); });
}

void TestSystemConfigurationAssembler::cleanup()
{
    // The assembler is destroyed before the nodes are deleted.
    m_assembler.reset();
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    // The registry keeps its nodes for the whole run; the test drops them.
    qDeleteAll(registry->getActiveNodes() + registry->getInactiveNodes());
    registry->getBusQueryHandler()->setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

void TestSystemConfigurationAssembler::newNodeWithoutGroups()
{
    LogCapture capture;
    // A record without producers, zones or function groups makes an active node with no units and
    // exactly one Added change, logged at WARNING level.
    m_assembler->addNode(typedDevice(0, 5, "777"));

    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    QCOMPARE(registry->getActiveNodes().size(), 1);
    Node *added = node(0, 5);
    QVERIFY(added);
    QVERIFY(added->isActive());
    QCOMPARE(added->getDiscoveryRecord(), typedDevice(0, 5, "777"));
    QCOMPARE(added->getBusQueryHandler(), registry->getBusQueryHandler());
    QVERIFY(added->getFunctionUnits(true).isEmpty());
    QCOMPARE(m_changes, (QList<Change> {{added, ConfigurationChangeType::Added}}));
    QCOMPARE(changeLines(capture), QStringList {"Node at line 0 and node 5 has been added with serial 777"});
    QVERIFY(capture.linesContaining(QStringLiteral("systemconfigurationassembler")).first().contains("WARNING"));
}

void TestSystemConfigurationAssembler::producerKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("kind");
    // 0x21 and 0x41 both give a heat pump; 0x00, like 0x01, gives the generic producer.
    QTest::newRow("0x01") << 0x01 << "GenericProducerFunctionUnit";
    QTest::newRow("0x21") << 0x21 << "HeatPumpProducerFunctionUnit";
    QTest::newRow("0x41") << 0x41 << "HeatPumpProducerFunctionUnit";
    QTest::newRow("0x62") << 0x62 << "ModulatingBurnerProducerFunctionUnit";
    QTest::newRow("0x00") << 0x00 << "GenericProducerFunctionUnit";
}

void TestSystemConfigurationAssembler::producerKinds()
{
    QFETCH(int, type);
    QFETCH(QString, kind);
    SystemDiscoveryNode record = typedDevice(0, 1, "1");
    // Only the first record makes a unit.
    record.producers = {producer(uint8_t(type)), producer(type == 0x62 ? 0x21 : 0x62)};
    LogCapture capture;
    m_assembler->addNode(record);

    const QList<FunctionUnit *> made = units(0, 1);
    QCOMPARE(made.size(), 1);
    QCOMPARE(kindOf(made.first()), kind);
    QCOMPARE(dynamic_cast<AbstractProducerFunctionUnit *>(made.first())->getProducer(), record.producers.front());
    // Two changes: the node Added first, then its one unit.
    QCOMPARE(m_changes.size(), 2);
    QCOMPARE(m_changes.at(1), Change(made.first(), ConfigurationChangeType::Added));
    QCOMPARE(changeLines(capture).last(), QStringLiteral("Producer at line 0 and node 1 has been added"));
}

void TestSystemConfigurationAssembler::zoneKinds()
{
    SystemDiscoveryNode record = typedDevice(0, 1, "1");
    SystemDiscoveryZone odd = zone(4, 9);
    odd.functionGroupID = "no number"; // counts as group 0
    record.zones = {zone(1, 2), zone(2, 7), zone(1, 7, true), zone(3, 1), odd};
    LogCapture capture;
    m_assembler->addNode(record);

    const QList<FunctionUnit *> made = units(0, 1);
    QStringList kinds;
    for (FunctionUnit *unit : made)
        kinds.append(kindOf(unit));
    // Types 1, 2 and 9 all give CHZone. Type 7 gives DHWZone, except the primary zone, which gives
    // DHWPrimary, though it shares subIndex 1 with the first zone.
    QCOMPARE(kinds, (QStringList {"CHZoneFunctionUnit", "DHWZoneFunctionUnit", "DHWPrimaryFunctionUnit",
                                  "CHZoneFunctionUnit", "CHZoneFunctionUnit"}));
    // mid(1) skips the node's line; the primary zone is logged with the same Zone wording as the
    // others.
    QCOMPARE(changeLines(capture).mid(1),
             (QStringList {"Zone at line 0, node 1 and subIndex 1 has been added",
                           "Zone at line 0, node 1 and subIndex 2 has been added",
                           "Zone at line 0, node 1 and subIndex 1 has been added",
                           "Zone at line 0, node 1 and subIndex 3 has been added",
                           "Zone at line 0, node 1 and subIndex 4 has been added"}));

    // A second pass finds every one of them, the primary circuit too.
    capture.clear();
    m_changes.clear();
    m_assembler->updateNodeFunctionGroups(record);
    // Same units in the same order: nothing new is made, although two zones share subIndex 1.
    QCOMPARE(units(0, 1), made);
    QCOMPARE(m_changes.size(), 5);
    for (const Change &change : qAsConst(m_changes))
        QCOMPARE(change.second, ConfigurationChangeType::Updated);
    // Log order follows the records, so index 0 is the first plain zone and index 2 the primary
    // one.
    QCOMPARE(changeLines(capture).at(2),
             QStringLiteral("DHW primary configuration at line 0, node 1 and subIndex 1 has been updated"));
    QCOMPARE(changeLines(capture).at(0),
             QStringLiteral("Zone configuration at line 0, node 1 and subIndex 1 has been updated"));
}

void TestSystemConfigurationAssembler::functionGroupPass_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    // Columns: group ID text, type, side, the expected unit kind (none when no unit is made) and
    // its creation log line.
    const QString generic = QStringLiteral("Generic function group at line 0, node 1 has been added");
    QTest::newRow("electrical, side B") << "1001" << 5 << 2 << "ElectricalFunctionUnit"
                                        << "Electric function group at line 0, node 1 has been added";
    QTest::newRow("electrical type, side X") << "1001" << 5 << 0 << "GenericFunctionUnit" << generic;
    // Group 1001 with a producer type makes no unit on side 1, but becomes generic on side 2.
    QTest::newRow("producer, side A") << "1001" << 0x21 << 1 << "none" << "";
    QTest::newRow("producer, side B") << "1001" << 0x21 << 2 << "GenericFunctionUnit" << generic;
    // Zone and hot-water primary groups make no unit here, and the leading zero of the ID text
    // makes no difference.
    QTest::newRow("zone") << "0101" << 2 << 0 << "none" << "";
    QTest::newRow("zone, short text") << "101" << 2 << 0 << "none" << "";
    QTest::newRow("hot-water primary") << "140" << 7 << 0 << "none" << "";
    QTest::newRow("outdoor sensor") << "302" << 0 << 0 << "GenericFunctionUnit" << generic;
    const QString buffer = QStringLiteral("Buffer tank function group at line 0, node 1 has been added");
    // Group 501 on side 2 gives a buffer tank for type 2 and for type 1; on side 1 it is generic.
    QTest::newRow("buffer tank, one sensor") << "501" << 2 << 2 << "BufferTankFunctionUnit" << buffer;
    QTest::newRow("buffer tank, disabled, long text") << "0501" << 1 << 2 << "BufferTankFunctionUnit" << buffer;
    QTest::newRow("buffer group, side A") << "501" << 2 << 1 << "GenericFunctionUnit" << generic;
}

void TestSystemConfigurationAssembler::functionGroupPass()
{
    QFETCH(QString, id);
    QFETCH(int, type);
    QFETCH(int, side);
    QFETCH(QString, kind);
    QFETCH(QString, line);
    SystemDiscoveryNode record = typedDevice(0, 1, "1");
    record.functionGroups = {{id.toStdString(), uint8_t(type), uint8_t(side)}};
    LogCapture capture;
    m_assembler->addNode(record);

    const QList<FunctionUnit *> made = units(0, 1);
    QCOMPARE(made.size(), kind == "none" ? 0 : 1);
    QCOMPARE(kindOf(made.value(0)), kind);
    QCOMPARE(changeLines(capture).mid(1), line.isEmpty() ? QStringList() : QStringList {line});
    // One change for the node plus one for each unit made.
    QCOMPARE(m_changes.size(), made.size() + 1);
    // A buffer tank brings its time program; the other groups have none.
    if (!made.isEmpty())
        QCOMPARE(made.first()->getTimeProgram() != nullptr, kind == "BufferTankFunctionUnit");
}

void TestSystemConfigurationAssembler::hiddenGroupMadeOnceThenUpdated()
{
    SystemDiscoveryNode record = typedDevice(0, 1, "1");
    // Group 0202 with type 0 and side 0 makes one unit that only the hidden-inclusive query
    // returns.
    record.functionGroups = {{"0202", 0, 0}};
    m_assembler->addNode(record);
    const QList<FunctionUnit *> made = units(0, 1);
    QCOMPARE(made.size(), 1);
    QVERIFY(node(0, 1)->getFunctionUnits(false).isEmpty()); // hidden from the ordinary queries

    LogCapture capture;
    m_changes.clear();
    // Each of the two passes reports one update of that same unit and makes no second one.
    m_assembler->updateNodeFunctionGroups(record);
    m_assembler->updateNodeFunctionGroups(record);
    QCOMPARE(units(0, 1), made);
    QCOMPARE(changeLines(capture), (QStringList {"Generic function group at line 0, node 1 has been updated",
                                                "Generic function group at line 0, node 1 has been updated"}));
    QCOMPARE(m_changes, (QList<Change> {{made.first(), ConfigurationChangeType::Updated},
                                        {made.first(), ConfigurationChangeType::Updated}}));
}

void TestSystemConfigurationAssembler::unitsUpdatedInPlace()
{
    SystemDiscoveryNode record = typedDevice(1, 1, "1");
    record.producers = {producer(0x01)};
    record.zones = {zone(1, 2)};
    record.functionGroups = {{"1001", 5, 2}, {"302", 0, 0}, {"501", 1, 2}};
    m_assembler->addNode(record);
    const QList<FunctionUnit *> made = units(1, 1);
    // Units come out as producer, zone, then the function groups in listed order; the indices
    // below rely on this order.
    QCOMPARE(made.size(), 5);
    // Kept to show the update reuses the buffer tank's time program object instead of making a new
    // one.
    ITimeProgram *bufferProgram = made.at(4)->getTimeProgram();

    // The zone turns into a hot-water zone and the producer into a heat pump:
    // both keep the kind they were made with and take the new records.
    record.zones.front().functionGroupType = 7;
    record.producers.front().functionGroupType = 0x21;
    LogCapture capture;
    m_changes.clear();
    m_assembler->updateNodeFunctionGroups(record);

    QCOMPARE(units(1, 1), made);
    // Still a CHZoneFunctionUnit although the zone is now type 7, and it holds the new zone
    // record.
    auto *zoneUnit = dynamic_cast<CHZoneFunctionUnit *>(made.at(1));
    QVERIFY(zoneUnit);
    QCOMPARE(zoneUnit->getZone(), record.zones.front());
    // Still generic although the producer is now 0x21, with the new type stored.
    auto *producerUnit = dynamic_cast<GenericProducerFunctionUnit *>(made.at(0));
    QVERIFY(producerUnit);
    QCOMPARE(producerUnit->getProducer().functionGroupType, uint8_t(0x21));
    auto *bufferUnit = dynamic_cast<BufferTankFunctionUnit *>(made.at(4));
    QVERIFY(bufferUnit);
    QCOMPARE(bufferUnit->getFunctionGroupType(), 0x01020501u);
    QCOMPARE(bufferUnit->getTimeProgram(), bufferProgram);
    // Five Updated changes in unit order, one per unit, with one log line each.
    QCOMPARE(m_changes.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_changes.at(i), Change(made.at(i), ConfigurationChangeType::Updated));
    QCOMPARE(changeLines(capture), (QStringList {"Producer at line 1 and node 1 has been updated",
                                                 "Zone configuration at line 1, node 1 and subIndex 1 has been updated",
                                                 "Electrical function group at line 1, node 1 has been updated",
                                                 "Generic function group at line 1, node 1 has been updated",
                                                 "Buffer tank function group at line 1, node 1 has been updated"}));
}

void TestSystemConfigurationAssembler::foundUnitOfAnotherKindGetsANewOne()
{
    SystemDiscoveryNode record = typedDevice(0, 1, "1");
    m_assembler->addNode(record);
    Node *target = node(0, 1);
    // A plain unit of the producer's group and side.
    auto *plain = new GenericFunctionUnit(target, {"1001", 1, 1});
    target->addFunctionUnit(plain);

    record.producers = {producer(0x62)};
    // The plain unit matches the producer's group and side but not its kind. The pass keeps it and
    // adds a ModulatingBurnerProducerFunctionUnit after it.
    m_assembler->updateNodeFunctionGroups(record);
    const QList<FunctionUnit *> made = units(0, 1);
    QCOMPARE(made.size(), 2);
    QCOMPARE(made.first(), plain);
    QCOMPARE(kindOf(made.last()), QStringLiteral("ModulatingBurnerProducerFunctionUnit"));
}

void TestSystemConfigurationAssembler::resurrection_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("configurationChanged");
    QTest::addColumn<bool>("listsChanged");
    // Rows vary the returning record's address, configuration number and zone list; deviceName
    // changes in every row.
    QTest::newRow("unchanged") << false << false << false;
    QTest::newRow("at another address") << true << false << false;
    QTest::newRow("new configuration") << false << true << false;
    QTest::newRow("new configuration, moved") << true << true << false;
    QTest::newRow("new zones") << false << false << true;
}

void TestSystemConfigurationAssembler::resurrection()
{
    QFETCH(bool, moved);
    QFETCH(bool, configurationChanged);
    QFETCH(bool, listsChanged);
    SystemDiscoveryNode record = typedDevice(0, 4, "4711");
    record.zones = {zone(1, 2)};
    m_assembler->addNode(record);
    Node *original = node(0, 4);
    FunctionUnit *zoneUnit = units(0, 4).first();
    // Deactivation keeps the Node in the registry's inactive list, which is where addNode finds it
    // again, even at another address.
    m_assembler->deactivateNode(record);
    QVERIFY(!original->isActive());

    SystemDiscoveryNode back = record;
    back.deviceName = "back";
    if (moved) {
        back.lineID = 1;
        back.nodeID = 6;
    }
    if (configurationChanged)
        back.configurationNumber = 2;
    if (listsChanged)
        back.zones.push_back(zone(2, 3));
    LogCapture capture;
    m_changes.clear();
    m_assembler->addNode(back);

    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    // The same Node object is active again, no inactive node remains, and it carries the new
    // record and address.
    QCOMPARE(registry->getActiveNodes(), (QList<INode *> {original}));
    QVERIFY(registry->getInactiveNodes().isEmpty());
    QCOMPARE(original->getDiscoveryRecord(), back);
    QCOMPARE(int(original->getLineId()), int(back.lineID));
    QCOMPARE(int(original->getNodeId()), int(back.nodeID));

    const QString at = QStringLiteral("at line %1 and node %2").arg(back.lineID).arg(back.nodeID);
    QStringList lines {QStringLiteral("Node %1 with serial 4711 has been ressurected").arg(at)};
    QList<Change> changes;
    // A new configuration number adds one Updated change for the node. A new zone list updates the
    // old zone unit and adds a unit for the new zone.
    if (configurationChanged) {
        lines << QStringLiteral("Node configuration %1 has been updated").arg(at)
              << QStringLiteral("Configuration of ressurected node %1 has been updated").arg(at);
        changes << Change(original, ConfigurationChangeType::Updated);
    }
    if (listsChanged) {
        lines << QStringLiteral("Zone configuration at line 0, node 4 and subIndex 1 has been updated")
              << QStringLiteral("Zone at line 0, node 4 and subIndex 2 has been added")
              << QStringLiteral("Function groups of ressurected node %1 has been updated").arg(at);
        changes << Change(zoneUnit, ConfigurationChangeType::Updated)
                << Change(units(0, 4).last(), ConfigurationChangeType::Added);
    }
    // Every revival ends with the properties line and an Added change for the node, even when
    // nothing else changed.
    lines << QStringLiteral("Node properties of ressurected node %1 has been updated").arg(at);
    changes << Change(original, ConfigurationChangeType::Added);
    QCOMPARE(changeLines(capture), lines);
    QCOMPARE(m_changes, changes);
}

void TestSystemConfigurationAssembler::operationsOnUnknownNodesDoNothing()
{
    SystemDiscoveryNode record = typedDevice(0, 4, "4711");
    record.zones = {zone(1, 2)};
    m_assembler->addNode(record);
    m_assembler->deactivateNode(record);

    // Inactive at that address, or nobody there at all.
    SystemDiscoveryNode elsewhere = record;
    elsewhere.nodeID = 9;
    LogCapture capture;
    m_changes.clear();
    // Each operation runs on the inactive node's address and on an empty one. None logs or emits,
    // and the inactive node stays inactive.
    for (const SystemDiscoveryNode &target : {record, elsewhere}) {
        m_assembler->deactivateNode(target);
        m_assembler->updateNodeDatapointConfiguration(target);
        m_assembler->updateNodeFunctionGroups(target);
        m_assembler->updateNodeAddress(target, typedDevice(1, 1, "4711"));
        m_assembler->updateNodeProperties(target);
    }
    QVERIFY(changeLines(capture).isEmpty());
    QVERIFY(m_changes.isEmpty());
    QCOMPARE(FunctionUnitMapper::instance()->getInactiveNodes().size(), 1);
}

void TestSystemConfigurationAssembler::moveFollowsTheDevice()
{
    SystemDiscoveryNode record = typedDevice(0, 4, "4711");
    m_assembler->addNode(record);
    Node *moving = node(0, 4);
    IMetaDataPoint *dataPoint = moving->findMandatoryMetaDataPoint(0x3018, 0);
    QVERIFY(dataPoint);
    // Different values at the old and new address show where a read goes.
    m_bus.setValue(0, 4, 0x3018, 0, QByteArray::fromHex("0100"));
    m_bus.setValue(1, 6, 0x3018, 0, QByteArray::fromHex("0200"));

    SystemDiscoveryNode moved = record;
    moved.lineID = 1;
    moved.nodeID = 6;
    // The moved record also carries a new device type, which the node does not take.
    moved.deviceType = 0x2C01;
    LogCapture capture;
    m_assembler->updateNodeAddress(record, moved);

    QCOMPARE(int(moving->getLineId()), 1);
    QCOMPARE(int(moving->getNodeId()), 6);
    // The rest of the identity stays.
    QCOMPARE(moving->getDeviceType(), uint16_t(0x1A01));
    QCOMPARE(m_changes.last(), Change(moving, ConfigurationChangeType::Updated));
    QCOMPARE(changeLines(capture),
             QStringList {"Node with serial 4711 has moved from line 0 and node 4 to line 1 and node 6"});

    // Reads, waited for or not, go to the new address.
    bool ok = false;
    // A blocking read returns 0200, the value at the new address.
    QCOMPARE(dataPoint->readRaw(&ok, 0), QByteArray::fromHex("0200"));
    QVERIFY(ok);
    // Clearing the records leaves the asynchronous read as the only address to check.
    m_bus.clearRecords();
    dataPoint->readAsync();
    // QTRY_VERIFY runs the event loop until the asynchronous read reaches the fake.
    QTRY_VERIFY(!m_bus.reads.isEmpty());
    QCOMPARE(m_bus.reads.last(), (FakeBusQuery::Address {1, 6, 0x3018, 0}));

    // Nothing answers at the old address any more.
    m_assembler->updateNodeAddress(record, moved);
    QCOMPARE(m_changes.size(), 2);
}

TAVRINO_TEST_MAIN(TestSystemConfigurationAssembler)
#include "tst_systemconfigurationassembler.moc"
