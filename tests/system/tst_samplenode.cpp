#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/itrendingstringmonitor.h"
#include "datapoints/iweektimeprogram.h"
#include "fixedlocaltime.h"
#include "logcapture.h"
#include "simulationfiles.h"
#include "foundation/hmieventaggregator.h"
#include "system/appliancetessavangastypeselectionevent.h"
#include "system/applianceeventlistener.h"
#include "system/functionunitmapper.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "datapoints/imetadatapointnumeric.h"
#include "system/chzonefunctionunit.h"
#include "system/electricalfunctionunit.h"
#include "system/genericproducerfunctionunit.h"
#include "system/heatpumpproducerfunctionunit.h"
#include "system/dhwprimaryactivity.h"
#include "system/errorentry.h"
#include "system/errortrendlogentry.h"
#include "system/ierrorstate.h"
#include "system/ioutputtestobject.h"
#include "system/iwaterpressureservice.h"
#include "system/node.h"
#include "system/timeprogramcentralheating.h"
#include "system/timeprogramzonedhwprimary.h"
#include "testmain.h"

#include <QtTest>

namespace {

struct Row
{
    uint16_t index;
    uint8_t subIndex;
};

// The rows of one node of the sample simulation file (key: line × 128 + node).
QList<Row> rowsOf(const QByteArray &file, int nodeKey)
{
    QList<Row> rows;
    for (const QByteArray &line : file.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 4 || fields.at(0) != QByteArray::number(nodeKey))
            continue;
        bool ok = false;
        const uint16_t index = uint16_t(fields.at(1).toUInt(&ok, 16));
        rows.append(Row {index, uint8_t(fields.at(2).toUInt())});
    }
    return rows;
}

// The properties queries logged for datapoints other than the installation's
// water pressures: every node's water-pressure service looks those up whether
// the device has them or not, and a node without them asks the device once.
QStringList unexpectedPropertiesQueries(const LogCapture &capture)
{
    QStringList unexpected;
    for (const QString &line : capture.linesContaining(QStringLiteral("Datapoint Properties"))) {
        // The command's own line names no datapoint; the node's line after it does.
        if (line.contains(QStringLiteral("command was unsuccessfull")))
            continue;
        bool pressure = false;
        for (const char *id : {"datapoint 5016.0", "datapoint 3006.0", "datapoint 304c.0"})
            pressure = pressure || line.contains(QLatin1String(id));
        if (!pressure)
            unexpected << line;
    }
    return unexpected;
}

// Zone 1 of the boiler as discovery reads it.
SystemDiscoveryZone zoneRecord()
{
    SystemDiscoveryZone record;
    record.subIndex = 1;
    record.functionGroupID = "0101";
    record.functionGroupType = 2;
    record.friendlyName = "Living room";
    return record;
}

} // namespace

// The sample's nodes on the simulation, with their real services: a device's
// menus and the node's hidden group must give it every datapoint the sample
// holds for it, since the simulation answers no service-tool command.
class TestSampleNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everySampleDatapointIsListed_data();
    void everySampleDatapointIsListed();
    void boilerMenus();
    void boilerDynamicMenus();
    void identityAndStatus();
    void unlistedDatapointIsRefusedOnce();
    void functionUnitsFindTheirDatapoints();
    void registryOverTheSample();
    void zoneAndHotWaterActivities();
    void producersAndElectricalHeater();
    void boilerErrorsAndWaterPressure();

private:
    QByteArray m_sample;
    std::unique_ptr<SimulationFiles> m_files;
    std::unique_ptr<BusQuerySimulation> m_simulation;
    std::unique_ptr<Node> m_node;
};

void TestSampleNode::initTestCase()
{
    QVERIFY(openSampleDictionary());
    // The simulation files the build places beside the program.
    m_sample = SimulationFiles::sample();
}

void TestSampleNode::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestSampleNode::init()
{
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    m_files = std::make_unique<SimulationFiles>(m_sample);
    m_simulation = std::make_unique<BusQuerySimulation>(m_files->directoryPath());
    BusQueryHandler *handler = FunctionUnitMapper::instance()->getBusQueryHandler();
    handler->setBusQuery(m_simulation.get());
    m_node = std::make_unique<Node>(handler, nodeRecord(0, 1, 0x1A01));
    m_node->initialize();
}

void TestSampleNode::cleanup()
{
    m_node.reset();
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
    m_simulation.reset();
    m_files.reset();
    FunctionUnitMapper::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

void TestSampleNode::everySampleDatapointIsListed_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("nodeId");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("rows"); // at least
    QTest::addColumn<bool>("loadTest"); // its menus list the load-test mode
    QTest::newRow("boiler") << 0 << 1 << 0x1A01 << 60 << true;
    QTest::newRow("this unit") << 0 << 3 << 0x1403 << 5 << false;
    QTest::newRow("cascade manager") << 0 << 4 << 0x1B05 << 6 << false;
    QTest::newRow("zone controller") << 0 << 5 << 0x1A05 << 6 << false;
    QTest::newRow("modulating oil burner") << 0 << 6 << 0x1802 << 20 << true;
    QTest::newRow("heat pump on line 1") << 1 << 1 << 0x2C01 << 10 << false;
}

void TestSampleNode::everySampleDatapointIsListed()
{
    QFETCH(int, line);
    QFETCH(int, nodeId);
    QFETCH(int, deviceType);
    QFETCH(int, rows);
    Node node(FunctionUnitMapper::instance()->getBusQueryHandler(),
              nodeRecord(uint8_t(line), uint8_t(nodeId), uint16_t(deviceType)));
    LogCapture capture;
    node.initialize();
    int found = 0;
    for (const Row &row : rowsOf(m_sample, line * 128 + nodeId)) {
        // Rows for what the dictionary does not describe are read by other
        // means than the node.
        if (!ObjectDictionaryHelper::getInstance()->getDataPoint(row.index, row.subIndex))
            continue;
        QVERIFY2(node.getMetaDataPoint(row.index, row.subIndex),
                 qPrintable(QStringLiteral("%1.%2").arg(row.index, 0, 16).arg(row.subIndex)));
        ++found;
    }
    QVERIFY(found >= rows);
    QVERIFY2(unexpectedPropertiesQueries(capture).isEmpty(), qPrintable(capture.text()));
    QVERIFY(!node.getSignals(3).isEmpty());

    // The load-test list takes the appliances that hold the load-test mode;
    // the others are asked for it and refuse it.
    QFETCH(bool, loadTest);
    QCOMPARE(node.getMetaDataPoint(0x50AC, 0) != nullptr, loadTest);
}

void TestSampleNode::boilerMenus()
{
    // The menus of every level list something of each kind.
    for (int level = 1; level <= 3; ++level) {
        QVERIFY(!m_node->getParameters(level).isEmpty());
        QVERIFY(!m_node->getSignals(level).isEmpty());
        QVERIFY(!m_node->getCounters(level).isEmpty());
    }
    QVERIFY(m_node->getParameters(1).size() < m_node->getParameters(3).size());
}

void TestSampleNode::boilerDynamicMenus()
{
    // Tables 18 and 20 list datapoints of the boiler's level menus; the node
    // answers those it has made.
    const auto keys = [](const QVector<IMetaDataPoint *> &dataPoints) {
        QSet<int> result;
        for (IMetaDataPoint *dataPoint : dataPoints)
            result.insert(Node::dataPointKey(dataPoint->getIndex(), dataPoint->getSubIndex()));
        return result;
    };
    for (const Row &row : {Row {0x3400, 1}, Row {0x5601, 0}, Row {0x3420, 1}, Row {0x501E, 0}})
        QVERIFY(m_node->getMetaDataPoint(row.index, row.subIndex));
    QCOMPARE(keys(m_node->getDynamicMenu18()), (QSet<int> {0x340001, 0x560100}));
    QCOMPARE(keys(m_node->getInputTestDataPoints()), (QSet<int> {0x501E00, 0x560100}));
    QVERIFY(m_node->getDynamicMenu17().isEmpty());
    QCOMPARE(m_node->getDynamicMenu16().size(), size_t(4)); // the trend-log layout

    // The output test: a pump and the 3-way valve of zone 1, named after the
    // zone and the rotary switch, and the fan (untranslated here).
    IOutputTestObject *outputTest = m_node->getOutputTestObject();
    QVERIFY(outputTest);
    QStringList names;
    QList<int> valueCounts;
    for (const std::shared_ptr<IOutputTestEntry> &entry : outputTest->entries()) {
        names << entry->getName();
        valueCounts << entry->getCommandValues().size();
    }
    QCOMPARE(names, (QStringList {"PUMPNAME_PUMP Zone 11A", "VALVENAME_3_WAY_VALVE Zone 11A", "FANNAMES_FANSPEED"}));
    QCOMPARE(valueCounts, (QList<int> {2, 2, 101}));
}

void TestSampleNode::identityAndStatus()
{
    QCOMPARE(m_node->getDisplayName(), QStringLiteral("Boiler - 1A"));
    QCOMPARE(m_node->getXelbusNodeId(), 2);
    ITrendingStringMonitor *monitor = m_node->getTrendingStringMonitor();
    QVERIFY(monitor);
    const HmiTrendingString record = monitor->getTrendingString();
    QCOMPARE(record.currentError, uint16_t(0xFFFF));
    QCOMPARE(record.currentErrorPriority, uint8_t(0xFF));
    QVERIFY(monitor->isWaterPressureAvailable());
    QVERIFY(m_node->getMetaDataPoint(0x50AC, 0));
}

void TestSampleNode::unlistedDatapointIsRefusedOnce()
{
    // The serial-number object is in the dictionary but in no menu of the boiler.
    LogCapture capture;
    QCOMPARE(m_node->getMetaDataPoint(0x2005, 0), nullptr);
    QCOMPARE(m_node->getMetaDataPoint(0x2005, 0), nullptr);
    QCOMPARE(capture.count(QStringLiteral("No Datapoint Properties could be retrieved for datapoint 2005.0")), 1);
}

void TestSampleNode::functionUnitsFindTheirDatapoints()
{
    // The units the boiler's function groups and zones give.
    auto *zone1 = new SimpleFunctionUnit(m_node.get(), 0x02010101, 1);
    auto *zone2 = new SimpleFunctionUnit(m_node.get(), 0x02010101, 2);
    auto *tankZone = new SimpleFunctionUnit(m_node.get(), 0x07010101, 3);
    auto *primary = new SimpleFunctionUnit(m_node.get(), 0x07000140, 1);
    auto *producer = new SimpleProducerUnit(m_node.get(), 0x01);
    auto *outdoor = new SimpleFunctionUnit(m_node.get(), 0x00010302);
    for (FunctionUnit *unit : QList<FunctionUnit *> {zone1, zone2, tankZone, primary, producer, outdoor})
        m_node->addFunctionUnit(unit);

    LogCapture capture;
    for (SimpleFunctionUnit *zone : {zone1, zone2}) {
        for (uint16_t index : {0x5404, 0x5405, 0x3401, 0x3403, 0x340F, 0x3463, 0x341F, 0x3464}) {
            IMetaDataPoint *dataPoint = zone->getMetaDataPoint(index, -1);
            QVERIFY2(dataPoint, qPrintable(QString::number(index, 16)));
            QCOMPARE(dataPoint->getSubIndex(), zone->subIndex);
        }
        // The boiler's own flow sensor of the zone is no datapoint of the zone.
        QCOMPARE(zone->getMetaDataPoint(0x3400, -1), nullptr);
        QVERIFY(zone->getFriendlyNameDataPoint(-1));
        QVERIFY(zone->hasDataPoints());
        QVERIFY(!zone->getParameters(1).isEmpty());
    }
    QCOMPARE(zone1->getFriendlyNameDataPoint(-1)->getValueAsString(0), QStringLiteral("Living room"));
    // A zone kind without a group of its own (the hot-water tank) finds what
    // every zone reads in the shared group.
    for (uint16_t index : {0x340F, 0x3463, 0x5405, 0x5408, 0x5401, 0x341F, 0x5414, 0x3421, 0x3422, 0x5413, 0x5419}) {
        IMetaDataPoint *dataPoint = tankZone->getMetaDataPoint(index, -1);
        QVERIFY2(dataPoint, qPrintable(QString::number(index, 16)));
        QCOMPARE(dataPoint->getSubIndex(), 3);
    }
    QCOMPARE(tankZone->getMetaDataPoint(0x3403, -1), nullptr);
    QCOMPARE(tankZone->getFriendlyNameDataPoint(-1)->getValueAsString(0), QStringLiteral("Hot water"));
    QVERIFY(primary->getMetaDataPoint(0x3654, -1));
    QVERIFY(primary->getMetaDataPoint(0x3655, -1));
    QVERIFY(primary->getMetaDataPoint(0x5601, 0));
    // The circuit's own element beside the one the tile reads at 0.
    QVERIFY(primary->getMetaDataPoint(0x5601, -1));
    QCOMPARE(primary->getMetaDataPoint(0x5601, -1)->getSubIndex(), 1);
    QVERIFY(outdoor->getMetaDataPoint(0x501E, 0));
    QVERIFY(outdoor->getMetaDataPoint(0x5E01, 0));
    QVERIFY(producer->getMetaDataPoint(0x503F, -1));
    QVERIFY(producer->getMetaDataPoint(0x3420, 1));
    QVERIFY(producer->getMetaDataPoint(0x5E00, -1));
    QVERIFY(!producer->isModulatingBurner());
    QVERIFY(m_node->isLoadTestSupported());
    QVERIFY2(unexpectedPropertiesQueries(capture).isEmpty(), qPrintable(capture.text()));
}

void TestSampleNode::registryOverTheSample()
{
    // This unit (node 3) is the own node and alone listens to its event log;
    // the boiler holds the activity names, one of them empty, and a progress
    // structure.
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    registry->setOwnNodeIdPause([](int) { QFAIL("the simulation knows its own node"); });
    registry->updateOwnNodeId();
    QCOMPARE(int(registry->getOwnNodeId()), 3);
    BusQueryHandler *handler = registry->getBusQueryHandler();
    Node boiler(handler, nodeRecord(0, 1, 0x1A01));
    Node unit(handler, nodeRecord(0, 3, 0x1403));
    LogCapture capture;
    registry->addNode(&boiler);
    registry->addNode(&unit);
    QCOMPARE(registry->getOwnNode(), static_cast<INode *>(&unit));
    QVERIFY(unit.getApplianceEventListener());
    QCOMPARE(boiler.getApplianceEventListener(), nullptr);
    // Its log holds one gas-type selection step of the boiler.
    HMIEventAggregator::resetForTesting();
    unit.getApplianceEventListener()->handleEventLogPolling();
    const auto *logged = dynamic_cast<const ApplianceTessavanGasTypeSelectionEvent *>(
        HMIEventAggregator::lastEvent(ApplianceTessavanGasTypeSelectionEvent::eventType()));
    QVERIFY(logged);
    QCOMPARE(logged->getNode(), static_cast<INode *>(&boiler));
    QCOMPARE(logged->toString(), QStringLiteral("HMIEvent, type=ApplianceTessavanGasTypeSelectionEvent, "
                                                "TessavanGasTypeSelectionEventType=2, gasTypeSelection=0"));
    HMIEventAggregator::resetForTesting();
    QVERIFY(boiler.getProgressState());
    QVERIFY(boiler.getErrorState());

    const QVector<IMetaDataPointString *> heating = registry->getHeatingActivityNameDataPoints();
    QCOMPARE(heating.size(), 6);
    QCOMPARE(heating.at(0)->getValueAsString(0), QStringLiteral("Night"));
    QCOMPARE(heating.at(1)->getValueAsString(0), QStringLiteral("At home"));
    // No translation is installed here: the default is its identifier.
    QCOMPARE(heating.at(4)->getValueAsString(0), QStringLiteral("ACTIVITY_EVENING"));
    const QVector<IMetaDataPointString *> cooling = registry->getCoolingActivityNameDataPoints();
    QCOMPARE(cooling.size(), 6);
    QCOMPARE(cooling.at(5)->getValueAsString(0), QStringLiteral("Cool weekend"));

    // The boiler's zones show these names in their time programs.
    TimeProgramCentralHeating::resetForTesting();
    auto *zone = new CHZoneFunctionUnit(&boiler, zoneRecord());
    boiler.addFunctionUnit(zone);
    zone->getTimeProgram()->refresh();
    QCOMPARE(zone->getTimeProgram()->getActivityNames(0),
             QStringList({"Night", "At home", "Out", "Wake up", "ACTIVITY_EVENING", "Weekend"}));
    QCOMPARE(zone->getTimeProgram()->getActivityNames(3).value(5), QStringLiteral("Cool weekend"));
    QVERIFY2(unexpectedPropertiesQueries(capture).isEmpty(), qPrintable(capture.text()));
}

void TestSampleNode::zoneAndHotWaterActivities()
{
    // Zone 1 and the primary hot-water circuit of the boiler, as the sample
    // has them: following their first schedules, the zone heating.
    FixedLocalTime clock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
    TimeProgramCentralHeating::resetForTesting();
    auto *zone = new CHZoneFunctionUnit(m_node.get(), zoneRecord());
    auto *primary = new SimpleFunctionUnit(m_node.get(), 0x07000140, 1);
    m_node->addFunctionUnit(zone);
    m_node->addFunctionUnit(primary);
    LogCapture capture;

    IConsumerActivity *activity = zone->getConsumerActivity();
    QCOMPARE(activity->getCurrentModeText(), QStringLiteral("Scheduling"));
    QCOMPARE(activity->getCurrentProgramName(), QStringLiteral("Schedule 1"));
    QCOMPARE(activity->getCurrentSetPointText(), QStringLiteral("20.5 °C"));
    QCOMPARE(activity->getDemandState(), 1);
    QVERIFY(activity->getNextSwitchPoint());
    QVERIFY(zone->isCoolingSupported());
    zone->getTimeProgram()->refresh();
    QCOMPARE(zone->getTimeProgram()->getWeekTimeProgram(0)->activitySetPoints(),
             (QList<double> {16.0, 20.0, 15.0, 21.0, 21.5, 19.0}));
    QCOMPARE(zone->getTimeProgram()->getWeekTimeProgram(3)->activitySetPoints(),
             (QList<double> {26.0, 24.0, 28.0, 24.5, 24.0, 25.0}));

    TimeProgramZoneDHWPrimary program(primary);
    DHWPrimaryActivity hotWater(primary, &program);
    QCOMPARE(hotWater.getCurrentActivityName(), QStringLiteral("Comfort"));
    QCOMPARE(hotWater.getCurrentSetPointText(), QStringLiteral("55.0 °C"));
    QCOMPARE(hotWater.getDemandState(), 0);
    QCOMPARE(program.getActivityNames(0), (QStringList {"Reduced", "Comfort"}));
    QCOMPARE(program.getWeekTimeProgram(0)->activitySetPoints(), (QList<double> {40.0, 55.0}));
    QVERIFY(hotWater.getNextSwitchPoint());
    QVERIFY2(unexpectedPropertiesQueries(capture).isEmpty(), qPrintable(capture.text()));
    TimeProgramCentralHeating::resetForTesting();
}

void TestSampleNode::producersAndElectricalHeater()
{
    // The boiler offers three of its four load-test texts; the heat pump on
    // line 1 names none, so it offers the translated modes and cooling.
    SystemDiscoveryProducer boilerRecord;
    boilerRecord.functionGroupType = 0x01;
    auto *boiler = new GenericProducerFunctionUnit(m_node.get(), boilerRecord);
    m_node->addFunctionUnit(boiler);
    LogCapture capture;
    QCOMPARE(boiler->getName(), QStringLiteral("Boiler"));
    QCOMPARE(boiler->getLoadTest()->availableModes(),
             (QStringList {"Chimney sweep off", "Low load", "Full load hot water"}));
    QCOMPARE(boiler->getServiceObject()->getServiceStatus(), 0);
    QCOMPARE(boiler->getCombustionLoadTest(), boiler->getLoadTest());

    Node heatPumpNode(FunctionUnitMapper::instance()->getBusQueryHandler(), nodeRecord(1, 1, 0x2C01));
    heatPumpNode.initialize();
    SystemDiscoveryProducer heatPumpRecord;
    heatPumpRecord.functionGroupType = 0x41;
    heatPumpRecord.coolingSupported = true;
    auto *heatPump = new HeatPumpProducerFunctionUnit(&heatPumpNode, heatPumpRecord);
    SystemDiscoveryFunctionGroup heaterRecord;
    heaterRecord.functionGroupID = "1001";
    heaterRecord.functionGroupType = 5;
    heaterRecord.connectionSide = 2;
    auto *heater = new ElectricalFunctionUnit(&heatPumpNode, heaterRecord);
    heatPumpNode.addFunctionUnit(heatPump);
    heatPumpNode.addFunctionUnit(heater);
    QCOMPARE(heatPump->getLoadTest()->availableModes(),
             (QStringList {"MODE_OFF", "MODE_MINIMUM_POWER", "MODE_MAXIMUM_POWER_CH", "MODE_MAXIMUM_POWER_DHW",
                           "COOLING"}));
    QCOMPARE(heatPump->getServiceObject()->getServiceNotificationState(), 0);
    QCOMPARE(heater->getName(), QStringLiteral("Electric"));
    QCOMPARE(heater->getDemandTimeProgram()->getCurrentProgramName(), QStringLiteral("Electrical program 1"));
    const auto levels = heater->getDemandTimeProgram()->getActivitySetPoints(0);
    QCOMPARE(levels.size(), size_t(4));
    for (IMetaDataPointNumeric *level : levels)
        QVERIFY(level);
    QVERIFY(heater->getDemandTimeProgram()->getPowerWeekTimeProgram()->getActiveSwitchPoint(
        QDateTime(QDate(2026, 12, 1), QTime(12, 0))));
    QVERIFY(heater->getPowerTimeProgram()->getWeekTimeProgram(0)->getNextSwitchPoint(
        QDateTime(QDate(2026, 12, 1), QTime(12, 0))));
    QVERIFY2(unexpectedPropertiesQueries(capture).isEmpty(), qPrintable(capture.text()));
}

void TestSampleNode::boilerErrorsAndWaterPressure()
{
    // Two errors in the history, newest first, each with its trend log.
    QList<ErrorEntry *> history = m_node->getErrorState()->getErrorHistory();
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0)->kvoErrorCode(), QStringLiteral("H.02.10"));
    QCOMPARE(history.at(0)->shortName(), QStringLiteral("Water pressure low"));
    QCOMPARE(history.at(0)->occurenceCount(), 2);
    QCOMPARE(history.at(0)->timestamp(), QDateTime(QDate(2026, 11, 28), QTime(6, 15)));
    QCOMPARE(history.at(1)->kvoErrorCode(), QStringLiteral("A.04.03"));
    QCOMPARE(history.at(1)->description(), QStringLiteral("The outdoor temperature sensor is not connected"));

    QList<ErrorTrendLogEntry *> log;
    history.at(0)->getErrorTrendLog(log);
    QStringList values;
    for (const ErrorTrendLogEntry *entry : qAsConst(log))
        values << entry->value();
    QCOMPARE(values, QStringList({"45.2 °C", "50 °C", "0.35 bar", "Off "}));
    qDeleteAll(log);
    qDeleteAll(history);

    IWaterPressureService *pressure = m_node->getWaterPressureService();
    bool ok = false;
    QCOMPARE(pressure->getCurrentWaterPressure(&ok), 1.52);
    QVERIFY(ok);
    QCOMPARE(pressure->getCurrentMinimumWaterPressure(&ok), 0.8);
    QCOMPARE(pressure->getOperationalWaterPressure(&ok), 1.8);
    QVERIFY(ok);
    QCOMPARE(pressure->getGaugeMinimumValue(), 0.0);
    QCOMPARE(pressure->getGaugeMaximumValue(), 4.0);
    QCOMPARE(pressure->getCurrentMaximumWaterPressure(), 2.5);
}

TAVRINO_TEST_GUILESS_MAIN(TestSampleNode)
#include "tst_samplenode.moc"
