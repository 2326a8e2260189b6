/*
 * Qt Test cases that feed discovery structures to a SystemConfigurationChangeHandler bound to the
 * FunctionUnitMapper singleton. Each case checks what the handler does to the registry's nodes,
 * which change events reach the HMI event aggregator, and which assembler log lines it writes.
 * init resets every singleton, hooks an EventRecorder and the fake bus, and builds a fresh
 * handler; cleanup undoes this and deletes the registry's nodes. Tests call
 * onSystemConfigurationChanged and then drain the results through posted(). The last two cases
 * drive a real SystemDiscovery, over a fake installation or the sample simulation, with fake
 * timers triggering rescans.
 */
#include "bus/busquerysimulation.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "eventrecorder.h"
#include "fakebusquery.h"
#include "fakeinstallation.h"
#include "faketimers.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "logcapture.h"
#include "simulationfiles.h"
#include "datapoints/idaytimeprogram.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "datapoints/iweektimeprogram.h"
#include "system/abstractproducerfunctionunit.h"
#include "system/buffertankfunctionunit.h"
#include "system/electricalfunctionunit.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/node.h"
#include "system/systemconfigurationchangehandler.h"
#include "system/systemdiscovery.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

// Registers SystemDiscoveryNode as a metatype so changedRecords_data can use it as a QFETCH
// column.
Q_DECLARE_METATYPE(SystemDiscoveryNode)

namespace {

// Builds a record with only address, serial and configuration number 1 set; every other field
// keeps its default, so a test can alter one field to cause exactly one kind of difference.
SystemDiscoveryNode device(uint8_t line, uint8_t nodeId, const char *serial)
{
    SystemDiscoveryNode record;
    record.lineID = line;
    record.nodeID = nodeId;
    record.serialNumber = serial;
    record.configurationNumber = 1;
    return record;
}

// Only the node list is set; version, change counter and discoverer stay default, which
// unchangedStructureCallsNothing varies on purpose.
SystemDiscoveryStructure structureOf(std::vector<SystemDiscoveryNode> nodes)
{
    SystemDiscoveryStructure structure;
    structure.nodes = std::move(nodes);
    return structure;
}

// Zones made here share group id and type, so two zones of one node differ only in subIndex.
SystemDiscoveryZone heatingZone(uint8_t subIndex)
{
    SystemDiscoveryZone zone;
    zone.subIndex = subIndex;
    zone.functionGroupID = "0101";
    zone.functionGroupType = 2;
    return zone;
}

} // namespace

class TestSystemConfigurationChangeHandler : public QObject
{
    Q_OBJECT

    using FI = FakeInstallation;
    using Change = QPair<DomainObject *, ConfigurationChangeType>;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstStructureAddsEveryNode();
    void unchangedStructureCallsNothing_data();
    void unchangedStructureCallsNothing();
    void deactivationsComeFirst();
    void changedRecords_data();
    void changedRecords();
    void recordsOfOneSerialMeetTheFirstHeldOne();
    void sharedInstallationThroughTheFacade();
    void sampleSimulationAtStartUp();

private:
    // What reached the hub since the last call, in order.
    QList<Change> posted();
    // getNode takes the node id before the line; the cast yields null for an entry that is not a
    // Node. An inactive node at the address can still be returned, as deactivationsComeFirst
    // relies on.
    Node *node(uint8_t line, uint8_t nodeId) const
    {
        return dynamic_cast<Node *>(FunctionUnitMapper::instance()->getNode(nodeId, line));
    }

    // Installed into the mapper's bus query handler by init, so every read the mapper makes goes
    // through it.
    FakeBusQuery m_bus;
    // Collects every event the aggregator delivers; posted() filters and clears it.
    EventRecorder m_events;
    // Recreated for every test and destroyed first in cleanup, before the mapper it works on is
    // reset.
    std::unique_ptr<SystemConfigurationChangeHandler> m_handler;
};

void TestSystemConfigurationChangeHandler::initTestCase()
{
    // The sample dictionary stays open for the whole run and is closed once in cleanupTestCase.
    QVERIFY(openSampleDictionary());
}

void TestSystemConfigurationChangeHandler::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestSystemConfigurationChangeHandler::init()
{
    // Singletons are reset first so that no node, event or value from an earlier test leaks in.
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    HMIEventAggregator::resetForTesting();
    HMIEventAggregator::addListener(&m_events);
    m_events.clear();
    m_bus.reset();
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&m_bus);
    // The handler is built last, on the mapper that now reads through m_bus.
    m_handler = std::make_unique<SystemConfigurationChangeHandler>(FunctionUnitMapper::instance());
}

void TestSystemConfigurationChangeHandler::cleanup()
{
    // Dropping the handler before the aggregator and mapper are reset leaves it no chance to act
    // on a half-reset registry.
    m_handler.reset();
    HMIEventAggregator::removeListener(&m_events);
    HMIEventAggregator::resetForTesting();
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    // The registry keeps its nodes for the whole run; the test drops them.
    qDeleteAll(registry->getActiveNodes() + registry->getInactiveNodes());
    // Clears the mapper's pointer to whichever bus query the test installed before the mapper
    // itself is reset.
    registry->getBusQueryHandler()->setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

QList<TestSystemConfigurationChangeHandler::Change> TestSystemConfigurationChangeHandler::posted()
{
    // Delivers events still waiting in the Qt queue, so the recorder holds everything posted up to
    // now.
    QCoreApplication::sendPostedEvents();
    QList<Change> changes;
    for (const auto &event : m_events.events()) {
        // Other event types that reach the recorder are skipped.
        if (int(event->type()) != SystemConfigurationChangeEvent::eventType())
            continue;
        const auto *change = static_cast<const SystemConfigurationChangeEvent *>(event.get());
        changes.append({change->getDomainObject(), change->getChangeType()});
    }
    // Clearing means the next call reports only later changes; tests call posted() alone to
    // discard the events of their setup.
    m_events.clear();
    return changes;
}

void TestSystemConfigurationChangeHandler::firstStructureAddsEveryNode()
{
    // A freshly built handler holds an empty, default structure.
    QCOMPARE(m_handler->getSystemConfiguration(), SystemDiscoveryStructure());
    SystemDiscoveryNode first = device(0, 1, "1");
    first.zones = {heatingZone(1)};
    // Three nodes on two lines, only the first carrying a zone.
    const SystemDiscoveryStructure structure = structureOf({first, device(0, 3, "3"), device(1, 1, "11")});
    LogCapture capture;
    m_handler->onSystemConfigurationChanged(structure);

    // Active nodes come back in the order of the structure's records.
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    QCOMPARE(nodes.size(), 3);
    QCOMPARE(nodes.at(0), node(0, 1));
    QCOMPARE(nodes.at(1), node(0, 3));
    QCOMPARE(nodes.at(2), node(1, 1));
    // value(0) yields null when the node has no units, which the QVERIFY below turns into a
    // failure.
    FunctionUnit *zone = node(0, 1)->getFunctionUnits(true).value(0);
    QVERIFY(zone);
    // The node is announced before its units, with the hub's priority 0.
    QCOMPARE(posted(), (QList<Change> {{nodes.at(0), ConfigurationChangeType::Added},
                                       {zone, ConfigurationChangeType::Added},
                                       {nodes.at(1), ConfigurationChangeType::Added},
                                       {nodes.at(2), ConfigurationChangeType::Added}}));
    // One "added with serial" line per node: three, with the zone not counted.
    QCOMPARE(capture.count(QStringLiteral("has been added with serial")), 3);
    // The handler stores the whole structure it was given.
    QCOMPARE(m_handler->getSystemConfiguration(), structure);
}

void TestSystemConfigurationChangeHandler::unchangedStructureCallsNothing_data()
{
    // Each row differs from the held structure only in something that must not count as a change:
    // version and counter, discoverer, or the order of the records.
    QTest::addColumn<SystemDiscoveryStructure>("next");
    const SystemDiscoveryStructure held = structureOf({device(0, 1, "1"), device(0, 3, "3")});
    SystemDiscoveryStructure next = held;
    QTest::newRow("equal") << next;
    next.version = 2;
    next.changeCounter = 7;
    QTest::newRow("version and change counter") << next;
    // Reset to the held structure so this row differs only in the discoverer.
    next = held;
    next.systemDiscoverer.deviceName = "plug-in";
    QTest::newRow("discoverer") << next;
    // The same two records swapped, so matching must go by record, not by position.
    next = structureOf({device(0, 3, "3"), device(0, 1, "1")});
    QTest::newRow("order of the nodes") << next;
}

void TestSystemConfigurationChangeHandler::unchangedStructureCallsNothing()
{
    QFETCH(SystemDiscoveryStructure, next);
    m_handler->onSystemConfigurationChanged(structureOf({device(0, 1, "1"), device(0, 3, "3")}));
    // Discards the Added events of the first structure.
    posted();
    LogCapture capture;
    m_handler->onSystemConfigurationChanged(next);
    QVERIFY(posted().isEmpty());
    // Not one assembler log line is written.
    QVERIFY(!capture.contains(QStringLiteral("systemconfigurationassembler")));
    // Even when nothing is done, the handler replaces its held structure with the new one.
    QCOMPARE(m_handler->getSystemConfiguration(), next);
}

void TestSystemConfigurationChangeHandler::deactivationsComeFirst()
{
    m_handler->onSystemConfigurationChanged(structureOf({device(0, 4, "4"), device(0, 5, "5")}));
    // Pointers kept to check object identity after the later structures.
    Node *replaced = node(0, 5);
    Node *leaving = node(0, 4);
    posted();

    // A new device at 0/5 listed before the one it replaced goes; 0/4 leaves.
    m_handler->onSystemConfigurationChanged(structureOf({device(0, 5, "55")}));
    // A new serial at an occupied address yields a new Node object, not the old one reused.
    Node *successor = dynamic_cast<Node *>(FunctionUnitMapper::instance()->getActiveNodes().value(0));
    QVERIFY(successor && successor != replaced);
    // Both departures are posted before the addition, although the new 0/5 record is the only one
    // listed.
    QCOMPARE(posted(), (QList<Change> {{leaving, ConfigurationChangeType::Deactivated},
                                       {replaced, ConfigurationChangeType::Deactivated},
                                       {successor, ConfigurationChangeType::Added}}));
    QCOMPARE(node(0, 5), replaced); // the first registered, now inactive
    QCOMPARE(FunctionUnitMapper::instance()->getActiveNodes(), (QList<INode *> {successor}));

    // The first device comes back: its own node again.
    m_handler->onSystemConfigurationChanged(structureOf({device(0, 5, "55"), device(0, 6, "4")}));
    QCOMPARE(posted(), (QList<Change> {{leaving, ConfigurationChangeType::Added}}));
    QVERIFY(leaving->isActive());
    QCOMPARE(int(leaving->getNodeId()), 6);
}

void TestSystemConfigurationChangeHandler::changedRecords_data()
{
    // Each row gives a record that replaces the held device(0, 1, "1") with one zone, the
    // assembler messages expected in order, and the number of change events.
    QTest::addColumn<SystemDiscoveryNode>("changed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("events");
    const SystemDiscoveryNode base = device(0, 1, "1");
    SystemDiscoveryNode changed = base;
    changed.configurationNumber = 2;
    QTest::newRow("configuration number")
        << changed << QStringList {"Node configuration at line 0 and node 1 has been updated"} << 1;
    changed = base;
    // Zone 1 is listed again next to a new zone 2; the row expects zone 1 reported as updated and
    // zone 2 as added.
    changed.zones = {heatingZone(1), heatingZone(2)};
    QTest::newRow("zones") << changed
                           << QStringList {"Zone configuration at line 0, node 1 and subIndex 1 has been updated",
                                           "Zone at line 0, node 1 and subIndex 2 has been added"}
                           << 2;
    changed = base;
    // A generic function group plus a new configuration number; with the held zone kept, the row
    // expects node, zone and group messages, one event each.
    changed.functionGroups = {{"302", 0, 0}};
    changed.configurationNumber = 3;
    QTest::newRow("both") << changed
                          << QStringList {"Node configuration at line 0 and node 1 has been updated",
                                          "Zone configuration at line 0, node 1 and subIndex 1 has been updated",
                                          "Generic function group at line 0, node 1 has been added"}
                          << 3;
    // Type, name and versions change but the row expects no message and no event.
    changed = base;
    changed.deviceType = 0x2C01;
    changed.deviceName = "other";
    changed.hardwareVersion = 9;
    changed.softwareVersion = "9.9";
    QTest::newRow("descriptive fields") << changed << QStringList() << 0;
    // A new address with a new configuration number: the move is logged before the configuration
    // update.
    changed = base;
    changed.lineID = 1;
    changed.nodeID = 7;
    changed.configurationNumber = 2;
    QTest::newRow("moved, new configuration")
        << changed
        << QStringList {"Node with serial 1 has moved from line 0 and node 1 to line 1 and node 7",
                        "Node configuration at line 1 and node 7 has been updated"}
        << 2;
}

void TestSystemConfigurationChangeHandler::changedRecords()
{
    QFETCH(SystemDiscoveryNode, changed);
    QFETCH(QStringList, lines);
    QFETCH(int, events);
    SystemDiscoveryNode held = device(0, 1, "1");
    held.zones = {heatingZone(1)};
    // Rows that set no zones inherit the held zone, so only the zones row alters them.
    changed.zones = changed.zones.empty() ? held.zones : changed.zones;
    m_handler->onSystemConfigurationChanged(structureOf({held}));
    Node *target = node(0, 1);
    posted();

    LogCapture capture;
    m_handler->onSystemConfigurationChanged(structureOf({changed}));
    QStringList written;
    for (const QString &line : capture.linesContaining(QStringLiteral("systemconfigurationassembler"))) {
        const QString plain = stripAnsi(line);
        written.append(plain.mid(plain.lastIndexOf(QLatin1Char('[')) + 1).chopped(1));
    }
    QCOMPARE(written, lines);
    const QList<Change> changes = posted();
    QCOMPARE(changes.size(), events);
    // The first event is checked to be an Updated on the held node only when the first message
    // concerns the node.
    if (events > 0 && lines.first().startsWith(QStringLiteral("Node")))
        QCOMPARE(changes.first(), Change(target, ConfigurationChangeType::Updated));
    // The node's own record keeps what it was made with, but for its address.
    QCOMPARE(target->getDeviceType(), held.deviceType);
    // The node id follows the record's address: 7 in the moved row, 1 in all others.
    QCOMPARE(int(target->getNodeId()), int(changed.nodeID));
    // The stored structure is the new one, whatever changed.
    QCOMPARE(m_handler->getSystemConfiguration(), structureOf({changed}));
}

void TestSystemConfigurationChangeHandler::recordsOfOneSerialMeetTheFirstHeldOne()
{
    m_handler->onSystemConfigurationChanged(structureOf({device(0, 1, "1")}));
    posted();
    SystemDiscoveryNode newConfiguration = device(0, 1, "1");
    newConfiguration.configurationNumber = 2;
    SystemDiscoveryNode newZones = device(0, 1, "1");
    newZones.zones = {heatingZone(1)};
    LogCapture capture;
    // Two records with one serial and address in the same structure, one with a new configuration
    // number, the other with a new zone.
    m_handler->onSystemConfigurationChanged(structureOf({newConfiguration, newZones}));
    // Each against the held record: the second brings no configuration
    // change of its own.
    QCOMPARE(capture.count(QStringLiteral("Node configuration at line 0 and node 1 has been updated")), 1);
    const QList<Change> changes = posted();
    // Two events in all: the node's Updated and an Added, whose object is not checked here.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0), Change(node(0, 1), ConfigurationChangeType::Updated));
    QCOMPARE(changes.at(1).second, ConfigurationChangeType::Added);
}

void TestSystemConfigurationChangeHandler::sharedInstallationThroughTheFacade()
{
    // Puts the fake installation's values on the fake bus.
    FI::install(m_bus);
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    // Must run before getOwnNode is compared with the node at the installation's own address.
    registry->updateOwnNodeId();
    FakeTimers timers;
    // Discovery reads through the mapper's bus query handler and schedules its rescans on the fake
    // timers.
    SystemDiscovery discovery(registry->getBusQueryHandler(), integratedDiscovery, nullptr, timers.factory());
    // Rescans reach the handler through this connection; the first structure is handed over
    // directly below.
    connect(&discovery, &AbstractSystemDiscovery::systemConfigurationUpdated, m_handler.get(),
            &SystemConfigurationChangeHandler::onSystemConfigurationChanged);
    m_handler->onSystemConfigurationChanged(discovery.getSystemDiscoveryStructure());

    QCOMPARE(registry->getActiveNodes().size(), 3);
    QCOMPARE(registry->getOwnNode(), node(FI::ThisUnitLine, FI::ThisUnitNode));
    // Labels each unit by class and name; any subclass of ElectricalFunctionUnit is labelled with
    // that base name.
    const auto unitsOf = [](Node *owner) {
        QStringList found;
        for (FunctionUnit *unit : owner->getFunctionUnits(true)) {
            const char *kind = dynamic_cast<ElectricalFunctionUnit *>(unit) ? "ElectricalFunctionUnit"
                                                                           : unit->metaObject()->className();
            found.append(QStringLiteral("%1 %2").arg(QLatin1String(kind), unit->getName()));
        }
        return found;
    };
    Node *boiler = node(FI::BoilerLine, FI::BoilerNode);
    Node *heatPump = node(FI::HeatPumpLine, FI::HeatPumpNode);
    const QStringList boilerUnits = unitsOf(boiler);
    QCOMPARE(boilerUnits.size(), 5);
    QVERIFY2(boilerUnits.at(0).startsWith("GenericProducerFunctionUnit "), qPrintable(boilerUnits.join('|')));
    QCOMPARE(boilerUnits.at(1), QStringLiteral("CHZoneFunctionUnit Living room"));
    QVERIFY(boilerUnits.at(2).startsWith("CHZoneFunctionUnit "));
    QVERIFY(boilerUnits.at(3).startsWith("FunctionUnit ")); // the primary circuit's own class has no meta-object
    QVERIFY(boilerUnits.at(4).startsWith("GenericFunctionUnit "));
    for (const QString &unit : boilerUnits)
        QVERIFY2(!unit.endsWith(' '), qPrintable(unit)); // every unit has a name
    QVERIFY(unitsOf(node(FI::ThisUnitLine, FI::ThisUnitNode)).isEmpty());
    QCOMPARE(unitsOf(heatPump).size(), 1);
    QVERIFY(unitsOf(heatPump).first().startsWith("HeatPumpProducerFunctionUnit "));
    // Three nodes, five boiler units and one heat pump unit give nine events; the own node adds no
    // unit.
    QCOMPARE(posted().size(), 3 + 5 + 1);

    // The heat pump leaves: nothing answers on its line any more.
    m_bus.failReadsOf(FI::HeatPumpLine, 1, 0x1F85, 0);
    m_bus.failReadsOf(FI::HeatPumpLine, FI::HeatPumpNode, 0x2001, 10);
    // Advancing fake time by 5000 ms fires discovery's rescan; processEvents lets the queued work
    // run before the events are read.
    timers.advance(5000);
    QCoreApplication::processEvents();
    // The same Node object is reported Deactivated and leaves the active list.
    QCOMPARE(posted(), (QList<Change> {{heatPump, ConfigurationChangeType::Deactivated}}));
    QCOMPARE(registry->getActiveNodes().size(), 2);

    // It returns with a new configuration: the same node, rebuilt.
    m_bus.failReadsOf(FI::HeatPumpLine, 1, 0x1F85, 0, false);
    m_bus.failReadsOf(FI::HeatPumpLine, FI::HeatPumpNode, 0x2001, 10, false);
    m_bus.setValue(FI::HeatPumpLine, FI::HeatPumpNode, 0x3018, 0, FI::u16(2));
    timers.advance(5000);
    QCoreApplication::processEvents();
    // Returning with changes gives Updated then Added on the same object, not a new Node.
    QCOMPARE(posted(), (QList<Change> {{heatPump, ConfigurationChangeType::Updated},
                                       {heatPump, ConfigurationChangeType::Added}}));
    QVERIFY(heatPump->isActive());
    QCOMPARE(registry->getActiveNodes().size(), 3);
    // The rebuilt node again carries exactly one unit.
    QCOMPARE(unitsOf(heatPump).size(), 1);

    // Its configuration changes while it stays.
    m_bus.setValue(FI::HeatPumpLine, FI::HeatPumpNode, 0x3018, 0, FI::u16(3));
    timers.advance(5000);
    QCoreApplication::processEvents();
    QCOMPARE(posted(), (QList<Change> {{heatPump, ConfigurationChangeType::Updated}}));
}

void TestSystemConfigurationChangeHandler::sampleSimulationAtStartUp()
{
    // The simulation files the build places beside the program, as the
    // application's start-up meets them.
    SimulationFiles files(SimulationFiles::sample());
    // Bus reads are answered from the simulation files' directory.
    BusQuerySimulation simulation(files.directoryPath());
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    registry->getBusQueryHandler()->setBusQuery(&simulation);
    // Computes the own node from the simulation before discovery runs.
    registry->updateOwnNodeId();
    FakeTimers timers;
    SystemDiscovery discovery(registry->getBusQueryHandler(), integratedDiscovery, nullptr, timers.factory());
    LogCapture capture;
    m_handler->onSystemConfigurationChanged(discovery.getSystemDiscoveryStructure());

    QStringList written;
    for (const QString &line : capture.linesContaining(QStringLiteral("systemconfigurationassembler"))) {
        const QString plain = stripAnsi(line);
        written.append(plain.mid(plain.lastIndexOf(QLatin1Char('[')) + 1).chopped(1));
    }
    // Each node is logged with its serial, followed by the units it carries, in the order of the
    // records.
    QCOMPARE(written, (QStringList {"Node at line 0 and node 1 has been added with serial 12345",
                                    "Producer at line 0 and node 1 has been added",
                                    "Zone at line 0, node 1 and subIndex 1 has been added",
                                    "Zone at line 0, node 1 and subIndex 2 has been added",
                                    "Zone at line 0, node 1 and subIndex 3 has been added",
                                    "Zone at line 0, node 1 and subIndex 4 has been added",
                                    "Zone at line 0, node 1 and subIndex 1 has been added",
                                    "Generic function group at line 0, node 1 has been added",
                                    "Buffer tank function group at line 0, node 1 has been added",
                                    "Generic function group at line 0, node 1 has been added",
                                    "Generic function group at line 0, node 1 has been added",
                                    "Generic function group at line 0, node 1 has been added",
                                    "Node at line 0 and node 3 has been added with serial 30003",
                                    "Node at line 0 and node 4 has been added with serial 31281",
                                    "Generic function group at line 0, node 4 has been added",
                                    "Generic function group at line 0, node 4 has been added",
                                    "Generic function group at line 0, node 4 has been added",
                                    "Node at line 0 and node 5 has been added with serial 35650",
                                    "Node at line 0 and node 6 has been added with serial 40027",
                                    "Producer at line 0 and node 6 has been added",
                                    "Node at line 0 and node 7 has been added with serial 50081",
                                    "Producer at line 0 and node 7 has been added",
                                    "Node at line 1 and node 1 has been added with serial 40004",
                                    "Producer at line 1 and node 1 has been added",
                                    "Electric function group at line 1, node 1 has been added"}));
    // Seven nodes, the own node among them.
    QCOMPARE(registry->getActiveNodes().size(), 7);
    QVERIFY(registry->getOwnNode());
    QCOMPARE(int(registry->getOwnNode()->getNodeId()), 3);
    QCOMPARE(int(registry->getOwnNode()->getLineId()), 0);

    // The boiler's buffer tank reads its Monday from the sample, with the
    // activity names of 0x5507.
    BufferTankFunctionUnit *buffer = nullptr;
    // Keeps the first buffer tank among all of the registry's units.
    for (FunctionUnit *unit : registry->getFunctionUnits(false)) {
        if (!buffer)
            buffer = dynamic_cast<BufferTankFunctionUnit *>(unit);
    }
    QVERIFY(buffer);
    QCOMPARE(buffer->getFunctionGroupType(), 0x02020501u);
    QCOMPARE(buffer->getName(), QStringLiteral("Buffer tank"));
    QVERIFY(buffer->getTimeProgram());
    // Week program 0, day program 0 is the Monday named above.
    IDayTimeProgram *monday = buffer->getTimeProgram()->getWeekTimeProgram(0)->getDayTimeProgram(0);
    // The day program must be read from the simulation before its switch points are listed.
    QVERIFY(monday->read());
    QStringList points;
    for (ITimeProgramSwitchPoint *point : monday->getSwitchPoints())
        points << QStringLiteral("%1:%2 %3").arg(point->hour()).arg(point->minute()).arg(point->activityName());
    // Minutes are not padded, so 22:00 appears as "22:0".
    QCOMPARE(points, (QStringList {"5:30 Comfort", "22:0 Economy"}));
    // Points the mapper back at m_bus before the local simulation is destroyed at the end of the
    // scope.
    registry->getBusQueryHandler()->setBusQuery(&m_bus);
}

TAVRINO_TEST_MAIN(TestSystemConfigurationChangeHandler)
#include "tst_systemconfigurationchangehandler.moc"
