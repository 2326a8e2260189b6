/*
 * Runs the holiday menu against a simulated bus. init() builds a fresh boiler node with two zone
 * units and a hot-water unit over a copy of the sample simulation, and registers it so the static
 * HolidayDataModel lookups can find it. The test drives the model the way the user would, through
 * the navigation manager. It then reads the values back from the simulation itself rather than
 * from the units, so only what reached the bus counts. cleanup() takes everything down in reverse
 * order, and both singletons are reset around every test so no state carries over.
 */
#include "app/holidaydatamodel.h"

#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "editors/editorscreenmodels.h"
#include "fixedlocaltime.h"
#include "foundation/makeunique.h"
#include "kvodates.h"
#include "navigationprobe.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "simulationfiles.h"
#include "system/chzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/node.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Builds the discovery record of one central-heating zone; only the sub-index and name differ
// between the two zones, so both share one function group.
SystemDiscoveryZone zoneRecord(uint8_t subIndex, const char *name)
{
    SystemDiscoveryZone record;
    record.subIndex = subIndex;
    record.functionGroupID = "0101";
    record.functionGroupType = 2;
    record.friendlyName = name;
    return record;
}

} // namespace

// The holiday of all zones on a copy of the sample installation's
// simulation: the boiler's two zones and its primary hot water.
class TestHolidaySample : public QObject
{
    Q_OBJECT

    static inline const QDateTime Now {QDate(2026, 12, 15), QTime(10, 0)};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void confirmedHolidayReachesEveryUnit();

private:
    // The value the simulation holds now.
    QByteArray simulated(uint16_t index, uint8_t subIndex);
    // Decodes the bytes that simulated() returns as a date, so date points compare as KVODate
    // values.
    KVODate simulatedDate(uint16_t index, uint8_t subIndex);

    // The sample simulation, read once per test case; each test gets its own copy through m_files,
    // so writes never reach the next test.
    QByteArray m_sample;
    std::unique_ptr<SimulationFiles> m_files;
    std::unique_ptr<BusQuerySimulation> m_simulation;
    std::unique_ptr<Node> m_boiler;
    // Raw pointers to units made in init(); they are handed to m_boiler and are not deleted here.
    FunctionUnit *m_living = nullptr;
    FunctionUnit *m_bedroom = nullptr;
    FunctionUnit *m_hotWater = nullptr;
};

void TestHolidaySample::initTestCase()
{
    QVERIFY(openSampleDictionary());
    registerEditorScreenModels();
    m_sample = SimulationFiles::sample();
}

void TestHolidaySample::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestHolidaySample::init()
{
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    m_files = std::make_unique<SimulationFiles>(m_sample);
    // The simulation serves the files of the per-test copy, which m_files keeps alive until
    // cleanup().
    m_simulation = std::make_unique<BusQuerySimulation>(m_files->directoryPath());
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    BusQueryHandler *handler = registry->getBusQueryHandler();
    // Set before the node is made and initialized, so the node's first reads already go to the
    // simulation.
    handler->setBusQuery(m_simulation.get());
    m_boiler = std::make_unique<Node>(handler, nodeRecord(0, 1, 0x1A01));
    m_boiler->initialize();
    m_living = new CHZoneFunctionUnit(m_boiler.get(), zoneRecord(1, "Living room"));
    m_bedroom = new CHZoneFunctionUnit(m_boiler.get(), zoneRecord(2, "Bedroom"));
    m_hotWater = new SimpleFunctionUnit(m_boiler.get(), 0x07000140, 1);
    for (FunctionUnit *unit : {m_living, m_bedroom, m_hotWater})
        m_boiler->addFunctionUnit(unit);
    // Registered last, once all three units are in place, so the static HolidayDataModel lookups
    // see the complete node.
    registry->addNode(m_boiler.get());
}

void TestHolidaySample::cleanup()
{
    // Detached first, so nothing still pending can reach the simulation while it is destroyed.
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
    // The registry forgets the node before it goes.
    FunctionUnitMapper::resetForTesting();
    m_boiler.reset();
    // The simulation goes before the files whose directory it reads.
    m_simulation.reset();
    m_files.reset();
    AsynchronousDataPointValue::resetForTesting();
}

QByteArray TestHolidaySample::simulated(uint16_t index, uint8_t subIndex)
{
    QByteArray value;
    // The first two arguments match those of the boiler's node record. An index the simulation
    // cannot answer gives an empty array, so the caller's comparison fails rather than this
    // helper.
    if (!m_simulation->getCanData(0, 1, index, subIndex, &value))
        return QByteArray();
    return value;
}

KVODate TestHolidaySample::simulatedDate(uint16_t index, uint8_t subIndex)
{
    return dateOfBytes(simulated(index, subIndex));
}

void TestHolidaySample::confirmedHolidayReachesEveryUnit()
{
    // Fixes the local time, so the start written on confirmation is exactly Now.
    FixedLocalTime clock(Now);
    NavigationProbe probe;
    // The lookup is expected to pick the living room, the first unit added.
    QCOMPARE(HolidayDataModel::findHolidayFunctionUnit(), m_living);
    // The sample has no holiday anywhere.
    QCOMPARE(HolidayDataModel::getCommonHolidayStart(), KVODate());
    QCOMPARE(HolidayDataModel::getCommonHolidayEnd(), KVODate());

    auto model = std::make_shared<HolidayDataModel>();
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("ListViewMenu")), NavigationRequest(10, nullptr)));
    QCOMPARE(model->menuItems().size(), 4);
    // The third item shows the living room's holiday temperature before it is changed below.
    QCOMPARE(model->menuItems().at(2)->property("value").toString(), QStringLiteral("6.0 °C"));

    // The end's editor writes the end and confirms; the living room's
    // holiday temperature was changed before.
    auto *setPoint = dynamic_cast<IMetaDataPointNumeric *>(m_living->getMetaDataPoint(0x340A, -1));
    QVERIFY(setPoint);
    QVERIFY(setPoint->setValue(7.0));
    // Item 1 opens the editor of the end; the probe records which screen model was opened.
    model->setSelectedIndex(1);
    QCOMPARE(probe.opened.last().modelClass, QStringLiteral("TimestampInputDataModel"));
    const KVODate end = kvoDate(2026, 12, 27, 18, 0);
    auto *livingEnd = dynamic_cast<IMetaDataPointTimestamp *>(m_living->getMetaDataPoint(0x3422, -1));
    QVERIFY(livingEnd);
    QVERIFY(livingEnd->setValue(end));
    // Confirming writes the period to the units and returns to the holiday menu, which must again
    // be the top model.
    NavigationManager::instance().confirmAndExit();
    QCOMPARE(probe.topModel(), model);

    for (uint8_t zone : {1, 2}) {
        // The start comes from the fixed clock and the end from the editor. Both zones get the
        // same bytes, from the living room's 7.0, so the changed temperature was copied to the
        // bedroom too.
        QCOMPARE(simulatedDate(0x3421, zone), KVODate(Now));
        QCOMPARE(simulatedDate(0x3422, zone), end);
        QCOMPARE(simulated(0x340A, zone), QByteArray::fromHex("4600"));
    }
    // The hot water keeps its period at another pair of indices, at sub-index 1 only.
    QCOMPARE(simulatedDate(0x365E, 1), KVODate(Now));
    QCOMPARE(simulatedDate(0x365F, 1), end);
    QCOMPARE(HolidayDataModel::getCommonHolidayEnd(), end);

    // The reset clears every period and keeps the temperatures.
    model->setSelectedIndex(3);
    // Item 3 resets, and the probe has seen exactly this one notification for it.
    QCOMPARE(probe.notifications(), QStringList {QStringLiteral("0 HOLIDAY_RESET_PROGRAMS_NOTIFICATION 5000")});
    for (uint8_t zone : {1, 2}) {
        QCOMPARE(simulatedDate(0x3421, zone), KVODate());
        QCOMPARE(simulatedDate(0x3422, zone), KVODate());
        QCOMPARE(simulated(0x340A, zone), QByteArray::fromHex("4600"));
    }
    QCOMPARE(simulatedDate(0x365E, 1), KVODate());
    QCOMPARE(simulatedDate(0x365F, 1), KVODate());
}

TAVRINO_TEST_MAIN(TestHolidaySample)
#include "tst_holidaysample.moc"
