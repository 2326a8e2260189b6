/*
 * Checks OperatingModeDataPoint, the read-only operating mode, and OperatingModeSettingDatapoint,
 * which also writes it, against four enumeration inputs of one node: on, two cooling
 * availabilities and a cooling selection. install gives PoolNode an enumeration datapoint for each
 * input unless it is Absent, and puts its byte on the bench bus unless it is Unreadable. The mode
 * datapoints are then built on that node and find their inputs through findMandatoryMetaDataPoint.
 * Data-driven tests tabulate the derived mode (0 heating, 1 off, 2 automatic, 3 cooling, 255
 * none), the writes a setting makes, the offered range and the names. The last test reads the mode
 * from the sample simulation files through the registry's bus handler.
 */
#include "appliance/operatingmodedatapoint.h"
#include "appliance/operatingmodesettingdatapoint.h"
#include "benchaddress.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/obdmetadatapoint.h"
#include "scriptednode.h"
#include "simulationfiles.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <map>

namespace {

// Input indices, all read and written at subindex 0.
constexpr uint16_t On = 0x3012;
constexpr uint16_t FirstAvailability = 0x301E;
constexpr uint16_t SecondAvailability = 0x301F;
constexpr uint16_t CoolingSelection = 0x3011;
// This order is shared by Readings, the expected Writes and the data column comments.
const uint16_t Inputs[] = {On, FirstAvailability, SecondAvailability, CoolingSelection};

// Readings of the four inputs in the order above; Absent: the node has no
// such datapoint, Unreadable: it has one that cannot be read.
constexpr int Absent = -1;
// Both are negative, so neither can be mistaken for a byte reading.
constexpr int Unreadable = -2;
using Readings = QVector<int>;
using Writes = QList<QPair<uint16_t, int>>;

// One-byte payload, used both for bus values and for pushing a new input value through onNewValue.
QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// A node that hands out the enumeration datapoints it was given.
class PoolNode : public FakeNode
{
public:
    PoolNode() : FakeNode(Line, NodeId, QStringLiteral("Boiler - 1A")) {}
    // Gives only subindex 0 and returns null for any other subindex or for an index not installed,
    // which is how Absent inputs look to the mode datapoints.
    IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t index, int subIndex) override
    {
        auto it = dataPoints.find(index);
        return subIndex == 0 && it != dataPoints.end() ? it->second.get() : nullptr;
    }
    // Owns the input datapoints; cleanup clears it before the bench is torn down.
    std::map<uint16_t, std::unique_ptr<MetaDataPointEnum>> dataPoints;
};

} // namespace

class TestOperatingModeDataPoint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void initialMode_data();
    void initialMode();
    void followsItsInputs();
    void settingWritesTheInputs_data();
    void settingWritesTheInputs();
    void theReadOnlyModeWritesNothing();
    void settingRange_data();
    void settingRange();
    void namesAndDescriptions();
    void theSampleInstallation_data();
    void theSampleInstallation();

private:
    // Gives the node its inputs with these readings.
    void install(const Readings &readings);
    // at throws for an index not installed, so callers pass only installed inputs.
    MetaDataPointEnum *input(uint16_t index) { return m_node.dataPoints.at(index).get(); }
    // Reduces each recorded bus write to its index and its first byte read as unsigned, for
    // comparison with the Writes column.
    Writes busWrites() const
    {
        Writes list;
        for (const FakeBusQuery::Write &write : m_bench.bus.writes)
            list.append({write.address.index, int(uint8_t(write.value.at(0)))});
        return list;
    }

    // Its handler is the bus query handler every input datapoint is built with.
    DataPointBench m_bench {Line, NodeId};
    PoolNode m_node;
};

void TestOperatingModeDataPoint::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestOperatingModeDataPoint::init()
{
    m_bench.setUp();
}

void TestOperatingModeDataPoint::cleanup()
{
    // Inputs go before the bench, since they were built on its handler.
    m_node.dataPoints.clear();
    m_bench.tearDown();
}

void TestOperatingModeDataPoint::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestOperatingModeDataPoint::install(const Readings &readings)
{
    for (int i = 0; i < 4; ++i) {
        // Absent: no datapoint, so the node answers null for this index.
        if (readings.at(i) == Absent)
            continue;
        // The dictionary entry must be an enumeration; QVERIFY fails the test otherwise.
        const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(
            qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(Inputs[i], 0));
        QVERIFY(entry);
        m_node.dataPoints[Inputs[i]] = std::make_unique<MetaDataPointEnum>(&m_node, &m_bench.handler, entry, nullptr, 0);
        // Unreadable: the datapoint exists but the bus has no value for it.
        if (readings.at(i) != Unreadable)
            m_bench.bus.setValue(Line, NodeId, Inputs[i], 0, byte(readings.at(i)));
    }
}

void TestOperatingModeDataPoint::initialMode_data()
{
    QTest::addColumn<Readings>("readings"); // 0x3012, 0x301E, 0x301F, 0x3011
    QTest::addColumn<int>("mode");          // 255: none
    QTest::addColumn<QString>("text");

    // Across the rows, on must be exactly 1. Both availabilities at exactly 1 make cooling
    // possible, and then the selection picks cooling for 1 and automatic for 0 or when absent;
    // otherwise the mode is heating.
    QTest::newRow("all 1: cooling") << Readings {1, 1, 1, 1} << 3 << "OPERATING_MODE_COOLING";
    QTest::newRow("selection 0: automatic") << Readings {1, 1, 1, 0} << 2 << "OPERATING_MODE_AUTO_HEATING_COOLING";
    // The selection is not looked at while cooling is not available.
    QTest::newRow("one availability 0: heating") << Readings {1, 1, 0, 1} << 0 << "OPERATING_MODE_HEATING";
    QTest::newRow("availability 2: heating") << Readings {1, 2, 1, 1} << 0 << "OPERATING_MODE_HEATING";
    QTest::newRow("on 2: off") << Readings {2, 1, 1, 1} << 1 << "OPERATING_MODE_OFF";
    QTest::newRow("all 0: off") << Readings {0, 0, 0, 0} << 1 << "OPERATING_MODE_OFF";
    QTest::newRow("no on input: off") << Readings {Absent, 1, 1, 1} << 1 << "OPERATING_MODE_OFF";
    QTest::newRow("no selection input: automatic") << Readings {1, 1, 1, Absent} << 2
                                                   << "OPERATING_MODE_AUTO_HEATING_COOLING";
    // With no input present or readable, the value is 255, ok is false and the description is
    // empty.
    QTest::newRow("none of the inputs") << Readings {Absent, Absent, Absent, Absent} << 255 << "";
    QTest::newRow("no input readable") << Readings {Unreadable, Unreadable, Unreadable, Unreadable} << 255 << "";
}

void TestOperatingModeDataPoint::initialMode()
{
    QFETCH(Readings, readings);
    QFETCH(int, mode);
    QFETCH(QString, text);
    install(readings);

    // Both classes must derive the same mode from the same inputs.
    OperatingModeDataPoint shown(&m_node);
    OperatingModeSettingDatapoint setting(&m_node);
    for (IMetaDataPointEnum *dataPoint : {static_cast<IMetaDataPointEnum *>(&shown),
                                          static_cast<IMetaDataPointEnum *>(&setting)}) {
        bool ok = true;
        QCOMPARE(int(dataPoint->getValue(&ok, 1)), mode);
        // ok is cleared exactly when the mode is 255.
        QCOMPARE(ok, mode != 255);
        QCOMPARE(dataPoint->getValueDescription(1), text);
    }
}

void TestOperatingModeDataPoint::followsItsInputs()
{
    install({1, 1, 1, 1});
    OperatingModeDataPoint mode(&m_node);
    // valueUpdated is expected only when the mode actually changes, as counted in changes.
    QSignalSpy updated(&mode, &VirtualMetaDataPoint::valueUpdated);

    // Each step: an input's new value, the mode after it.
    const struct
    {
        uint16_t index;
        int value;
        int mode;
    } steps[] = {
        {On, 0, 1},                // off
        {On, 1, 3},                // on again: down to cooling by the inputs
        {CoolingSelection, 0, 2},  // automatic
        {On, 2, 2},                // neither 0 nor 1: stays
        {On, 1, 2},
        {FirstAvailability, 0, 0}, // cooling no longer available: heating
        {CoolingSelection, 1, 0},  // not looked at in heating
        {FirstAvailability, 1, 3}, // available again, selection 1: cooling
    };
    // Unlike initialMode, where an on value of 2 reads as off, an on value of 2 arriving later
    // leaves the mode as it was.
    int changes = 0;
    // The starting mode, cooling, from all inputs at 1.
    int previous = 3;
    for (const auto &step : steps) {
        // Pushes the value straight into the input datapoint as if it came from the bus, without a
        // bus read.
        input(step.index)->onNewValue(byte(step.value));
        QCOMPARE(mode.stateValue(), step.mode);
        if (step.mode != previous)
            ++changes;
        previous = step.mode;
        QCOMPARE(updated.count(), changes);
    }
}

void TestOperatingModeDataPoint::settingWritesTheInputs_data()
{
    QTest::addColumn<Readings>("readings");
    QTest::addColumn<int>("written");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<int>("mode");

    // The availability inputs are written unchanged, in registration order.
    QTest::newRow("heating") << Readings {0, 1, 0, 1} << 0
                             << Writes {{On, 1}, {FirstAvailability, 1}, {SecondAvailability, 0}, {CoolingSelection, 1}}
                             << 0;
    // Off writes on 0 and selection 0 and leaves the availabilities as read.
    QTest::newRow("off") << Readings {1, 1, 1, 1} << 1
                         << Writes {{On, 0}, {FirstAvailability, 1}, {SecondAvailability, 1}, {CoolingSelection, 0}}
                         << 1;
    // Automatic and cooling differ only in the selection written, 0 or 1.
    QTest::newRow("automatic") << Readings {0, 1, 1, 1} << 2
                               << Writes {{On, 1}, {FirstAvailability, 1}, {SecondAvailability, 1},
                                          {CoolingSelection, 0}}
                               << 2;
    QTest::newRow("cooling") << Readings {0, 1, 1, 0} << 3
                             << Writes {{On, 1}, {FirstAvailability, 1}, {SecondAvailability, 1},
                                        {CoolingSelection, 1}}
                             << 3;
    // An input that could not be read keeps its value on the appliance.
    QTest::newRow("heating, availability unreadable")
        << Readings {0, 1, Unreadable, 1} << 0 << Writes {{On, 1}, {FirstAvailability, 1}, {CoolingSelection, 1}}
        << 0;
    // In off, an unreadable selection is still written as 0, unlike the unreadable availability
    // above, which is left out.
    QTest::newRow("off, selection unreadable")
        << Readings {1, 0, 0, Unreadable} << 1
        << Writes {{On, 0}, {FirstAvailability, 0}, {SecondAvailability, 0}, {CoolingSelection, 0}} << 1;
    // Without the selection input cooling cannot be chosen; the mode shows so.
    QTest::newRow("cooling, no selection input")
        << Readings {1, 1, 1, Absent} << 3 << Writes {{On, 1}, {FirstAvailability, 1}, {SecondAvailability, 1}} << 2;
    // The out-of-range 4 and the none value 255 write nothing.
    QTest::newRow("no such mode") << Readings {1, 1, 1, 1} << 4 << Writes {} << 3;
    QTest::newRow("none") << Readings {1, 1, 1, 1} << 255 << Writes {} << 3;
}

void TestOperatingModeDataPoint::settingWritesTheInputs()
{
    QFETCH(Readings, readings);
    QFETCH(int, written);
    QFETCH(Writes, writes);
    QFETCH(int, mode);
    install(readings);
    OperatingModeSettingDatapoint setting(&m_node);
    // Drops any writes made during construction, so only setValue's writes are compared.
    m_bench.bus.clearRecords();

    // setValue is expected to succeed exactly when some write is made.
    QCOMPARE(setting.setValue(uint8_t(written)), !writes.isEmpty());
    QCOMPARE(busWrites(), writes);
    // The mode recomputed after the writes; 4 and 255 leave the cooling mode 3 read at
    // construction.
    QCOMPARE(setting.stateValue(), mode);
}

void TestOperatingModeDataPoint::theReadOnlyModeWritesNothing()
{
    install({1, 1, 1, 1});
    OperatingModeDataPoint mode(&m_node);
    m_bench.bus.clearRecords();
    // The read-only mode refuses both setValue and writeRaw and puts nothing on the bus, while its
    // range still spans 0 to 3.
    QVERIFY(!mode.setValue(uint8_t(0)));
    QVERIFY(!mode.writeRaw(byte(1)));
    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(mode.getMinValue(), 0);
    QCOMPARE(mode.getMaxValue(), 3);
}

void TestOperatingModeDataPoint::settingRange_data()
{
    QTest::addColumn<int>("first");  // 0x301E
    QTest::addColumn<int>("second"); // 0x301F
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("mode");

    const QStringList heatingAndOff {"OPERATING_MODE_HEATING", "OPERATING_MODE_OFF"};
    // Unless both availabilities read 1, only heating and off are offered, in the range 0 to 1,
    // and with selection 0 the mode is heating.
    QTest::newRow("no cooling") << 0 << 0 << 0 << 1 << heatingAndOff << 0;
    QTest::newRow("installation only") << 1 << 0 << 0 << 1 << heatingAndOff << 0;
    QTest::newRow("enabled only") << 0 << 1 << 0 << 1 << heatingAndOff << 0;
    const QStringList withCooling {"OPERATING_MODE_OFF", "OPERATING_MODE_AUTO_HEATING_COOLING",
                                   "OPERATING_MODE_COOLING"};
    // Both at 1 give the range 1 to 3 without heating, and selection 0 gives automatic, 2.
    QTest::newRow("cooling") << 1 << 1 << 1 << 3 << withCooling << 2;
    // The machine compares with exactly 1 and heats; the range does not.
    QTest::newRow("installation 2") << 2 << 1 << 1 << 3 << withCooling << 0;
}

void TestOperatingModeDataPoint::settingRange()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QStringList, offered);
    QFETCH(int, mode);
    install({1, first, second, 0});
    OperatingModeSettingDatapoint setting(&m_node);
    QCOMPARE(setting.stateValue(), mode);
    QCOMPARE(setting.getMinValue(), minimum);
    QCOMPARE(setting.getMaxValue(), maximum);
    QCOMPARE(setting.getValueDescriptions(false), offered);
    // With true, all four descriptions come back whatever the range.
    QCOMPARE(setting.getValueDescriptions(true).size(), 4);
}

void TestOperatingModeDataPoint::namesAndDescriptions()
{
    // The on input is absent here, which decides getObdMetaDataPoint and getBusQuery below.
    install({Absent, 1, 1, 1});
    OperatingModeDataPoint shown(&m_node);
    OperatingModeSettingDatapoint setting(&m_node);
    const QStringList kinds {"SHORT", "MEDIUM", "LONG"};
    // Kinds 1 to 3 map to SHORT, MEDIUM and LONG; 0 and 4 give an empty name.
    for (int kind = 1; kind <= 3; ++kind) {
        QCOMPARE(shown.getName(kind), QStringLiteral("OPERATING_MODE_%1_DESCRIPTION").arg(kinds.at(kind - 1)));
        QCOMPARE(setting.getName(kind),
                 QStringLiteral("OPERATING_MODE_SETTING_%1_DESCRIPTION").arg(kinds.at(kind - 1)));
    }
    QCOMPARE(shown.getName(0), QString());
    QCOMPARE(setting.getName(4), QString());

    // Without the on input: an empty enumeration entry of its own, or none.
    const ObdMetaDataPoint *own = shown.getObdMetaDataPoint();
    // Index 0 and an empty Name mark the shown mode's own entry.
    QVERIFY(dynamic_cast<const ObdMetaDataPointEnum *>(own));
    QCOMPARE(own->dataType, uint32_t(ObdDataType::Enumeration));
    QCOMPARE(own->Index, 0u);
    QVERIFY(own->Name.isEmpty());
    // The setting has no entry, and neither datapoint has a bus query without the on input.
    QVERIFY(!setting.getObdMetaDataPoint());
    QVERIFY(!shown.getBusQuery());
    QVERIFY(!setting.getBusQuery());

    // install replaces the inputs in m_node, this time including the on datapoint.
    install({1, 1, 1, 1});
    OperatingModeDataPoint withOn(&m_node);
    OperatingModeSettingDatapoint settingWithOn(&m_node);
    // With the on input, both share its dictionary entry and the bench's handler.
    QCOMPARE(withOn.getObdMetaDataPoint(), input(On)->getObdMetaDataPoint());
    QCOMPARE(settingWithOn.getObdMetaDataPoint(), input(On)->getObdMetaDataPoint());
    QCOMPARE(withOn.getBusQuery(), &m_bench.handler);
    QCOMPARE(settingWithOn.getBusQuery(), &m_bench.handler);
}

void TestOperatingModeDataPoint::theSampleInstallation_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("nodeId");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("mode");
    QTest::newRow("boiler") << 0 << 1 << 0x1A01 << 0;
    QTest::newRow("heat pump on line 1") << 1 << 1 << 0x2C01 << 3;
}

void TestOperatingModeDataPoint::theSampleInstallation()
{
    QFETCH(int, line);
    QFETCH(int, nodeId);
    QFETCH(int, deviceType);
    QFETCH(int, mode);

    SimulationFiles files(SimulationFiles::sample());
    BusQuerySimulation simulation(files.directoryPath());
    // A fresh registry whose handler reads from the simulation.
    FunctionUnitMapper::resetForTesting();
    BusQueryHandler *handler = FunctionUnitMapper::instance()->getBusQueryHandler();
    handler->setBusQuery(&simulation);
    {
        // The node and both mode datapoints live in this block, so they are gone before the
        // handler is detached.
        Node node(handler, nodeRecord(uint8_t(line), uint8_t(nodeId), uint16_t(deviceType)));
        // Called before the mode datapoints are constructed, since they read their inputs from the
        // node.
        node.initialize();
        OperatingModeDataPoint shown(&node);
        OperatingModeSettingDatapoint setting(&node);
        QCOMPARE(shown.stateValue(), mode);
        QCOMPARE(setting.stateValue(), mode);
    }
    // Detaches the simulation, then resets the registry and the asynchronous values so later tests
    // start empty.
    handler->setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

TAVRINO_TEST_GUILESS_MAIN(TestOperatingModeDataPoint)
#include "tst_operatingmodedatapoint.moc"
