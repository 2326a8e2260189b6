/*
 * Checks which rows the menu descriptions build for the boiler, auto filling, heat pump and
 * cascade units of a sample installation running on a simulated bus. Before each test, init copies
 * the sample simulation files, gives the registry's bus query handler a fresh simulation, creates
 * three nodes with their function units, registers them, and resets access to user. Cleanup takes
 * this down in the opposite order. A case sets the access mode, writes one-byte datapoint values
 * through setByte, then calls build. build looks the menu up by name, creates its rows for one
 * unit and keeps them in m_built for deletion. Results are compared by the class names classesOf
 * reports for the rows, and some cases also check visibility, read-only flags, values or the
 * datapoint behind a row.
 */
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/imetadatapoint.h"
#include "foundation/installermode.h"
#include "menus/layeredfunctiongroupdatamodel.h"
#include "samplemenus.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "simulationfiles.h"
#include "system/functionunitmapper.h"
#include "system/node.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The eight cascade settings menus. cascadeMenusWithoutBusMaster expects rows only from first(),
// so the general setup menu must stay at the front.
const QStringList CascadeMenus{"CascadeGeneralSetupMenu",      "CascadeTemperatureControlMenu",
                               "CascadePumpManagementMenu",    "CascadeOutsideTemperatureControlMenu",
                               "CascadeProducerSwitchingMenu", "CascadePowerControlMenu",
                               "CascadeManualHeatDemandMenu",  "CascadeLowLossHeaderMenu"};

// Bytes a case writes before the build: object index -> value.
using Values = QMap<int, int>;

// Which unit of the sample a case builds its menu for.
enum UnitKind { Boiler, AutoFilling, HeatPump, Cascade3, Cascade4, Cascade5 };

// The visible flag of each row, in row order.
QList<bool> visibilityOf(const QList<QObject *> &rows)
{
    // Precondition: every row is a MenuItemRepresentation, because the cast result is used without
    // a check.
    QList<bool> visible;
    for (QObject *row : rows)
        visible << qobject_cast<MenuItemRepresentation *>(row)->visible();
    return visible;
}

} // namespace

// Lets UnitKind serve as a QTest data column type through addColumn<UnitKind> and QFETCH.
Q_DECLARE_METATYPE(UnitKind)

// The parameter menus of the producers, the cascade manager and the auto
// filling, and the cascade settings menus the cascade manager opens, built
// for the units of the sample installation on its simulation: the boiler's
// producer and auto filling, the heat pump on line 1, and the cascade
// manager's cascades (subtypes 3 and 4) and low-loss header.
class TestProducerMenus : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs initTestCase once before everything and runs init and cleanup around each test
    // function and each data row, so every row starts from a fresh simulation in user mode.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Cascade menu tests: user mode, missing bus master, null unit, the data-driven rows, and the
    // pump rows that come from the low-loss header.
    void cascadeMenusShowNothingToUsers();
    void cascadeMenusWithoutBusMaster();
    void cascadeMenusWithoutUnit();
    void cascadeMenus_data();
    void cascadeMenus();
    void pumpRowsAreTheHeaders();
    void pumpRowsNeedAHeader();

    // Parameter menus of the units, the eight entries of FG1001_B_04, its layered second list, and
    // the manual heat demand value.
    void parameterMenus_data();
    void parameterMenus();
    void algorithmCKeepsEveryEntry_data();
    void algorithmCKeepsEveryEntry();
    void algorithmCFillsTheSecondList();
    void manualHeatDemandKeepsItsBuiltValue();

private:
    // Maps a data column value to its unit. The header has no UnitKind, so tests reach it only
    // through m_header.
    IFunctionUnit *unit(UnitKind kind);
    // Every row returned here is also kept in m_built, so callers must not delete rows themselves
    // except as pumpRowsNeedAHeader does.
    QList<QObject *> build(const QString &menuName, IFunctionUnit *unit);
    // Writes a one-byte value to the unit's datapoint on the simulation.
    void setByte(IFunctionUnit *unit, uint16_t index, uint8_t value);
    // The access mode lives in a singleton, so it outlives each test; init and cleanup both set it
    // back to User.
    void setAccess(InstallerModeType::InstallerModeEnum access) { InstallerMode::instance().setAccessMode(access); }

    // Set up once in initTestCase and torn down once in cleanupTestCase; it is shared by all
    // tests.
    SampleMenus m_menus;
    // Sample simulation bytes, read once and copied into new files for each test.
    QByteArray m_sample;
    // Recreated by init and destroyed by cleanup. The simulation reads from the directory of
    // m_files, so m_files must outlive it.
    std::unique_ptr<SimulationFiles> m_files;
    std::unique_ptr<BusQuerySimulation> m_simulation;
    // The boiler node carries the boiler and the auto filling; the cascade node carries the three
    // cascades and the low-loss header.
    std::unique_ptr<Node> m_boilerNode;
    std::unique_ptr<Node> m_cascadeNode;
    std::unique_ptr<Node> m_heatPumpNode;
    // Created with new in init and handed to their nodes with addFunctionUnit. This class never
    // deletes them; the next init overwrites the pointers.
    FunctionUnit *m_boiler = nullptr;
    FunctionUnit *m_filling = nullptr;
    FunctionUnit *m_heatPump = nullptr;
    FunctionUnit *m_cascade3 = nullptr;
    FunctionUnit *m_cascade4 = nullptr;
    FunctionUnit *m_cascade5 = nullptr;
    FunctionUnit *m_header = nullptr;
    // Rows from every build in the current test, deleted in cleanup while the units and nodes
    // still exist.
    QList<QObject *> m_built;
};

void TestProducerMenus::initTestCase()
{
    // A failure here stops the whole test run, since no menu could be found without it.
    QVERIFY(m_menus.setUp());
    m_sample = SimulationFiles::sample();
}

void TestProducerMenus::cleanupTestCase()
{
    m_menus.tearDown();
}

void TestProducerMenus::init()
{
    // Shared singleton state is cleared first, so nothing from an earlier row or test carries over
    // into this one.
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    // Fresh file copies and a fresh simulation for each row, so bytes written by setByte in one
    // row are not seen by the next.
    m_files = std::make_unique<SimulationFiles>(m_sample);
    m_simulation = std::make_unique<BusQuerySimulation>(m_files->directoryPath());
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    BusQueryHandler *handler = registry->getBusQueryHandler();
    // The handler gets the simulation before the nodes are created with it and initialized.
    handler->setBusQuery(m_simulation.get());

    m_boilerNode = std::make_unique<Node>(handler, nodeRecord(0, 1, 0x1A01));
    m_cascadeNode = std::make_unique<Node>(handler, nodeRecord(0, 4, 0x1B05));
    m_heatPumpNode = std::make_unique<Node>(handler, nodeRecord(1, 1, 0x2C01));
    for (Node *node : {m_boilerNode.get(), m_cascadeNode.get(), m_heatPumpNode.get()})
        node->initialize();
    m_boiler = new SimpleFunctionUnit(m_boilerNode.get(), 0x01011001, 0, QStringLiteral("Boiler"));
    m_filling = new SimpleFunctionUnit(m_boilerNode.get(), 0x0000030D, 0, QStringLiteral("Auto filling"));
    m_heatPump = new SimpleFunctionUnit(m_heatPumpNode.get(), 0x41011001, 0, QStringLiteral("Heat pump"));
    m_cascade3 = new SimpleFunctionUnit(m_cascadeNode.get(), 0x03021001, 0, QStringLiteral("Cascade"));
    m_cascade4 = new SimpleFunctionUnit(m_cascadeNode.get(), 0x04021001, 0, QStringLiteral("Cascade"));
    // A cascade of a subtype neither menu table knows.
    m_cascade5 = new SimpleFunctionUnit(m_cascadeNode.get(), 0x05021001, 0, QStringLiteral("Cascade"));
    m_header = new SimpleFunctionUnit(m_cascadeNode.get(), 0x00000314, 0, QStringLiteral("Header"));
    // Units are attached before the nodes are registered, so the registry receives complete nodes.
    m_boilerNode->addFunctionUnit(m_boiler);
    m_boilerNode->addFunctionUnit(m_filling);
    m_heatPumpNode->addFunctionUnit(m_heatPump);
    for (FunctionUnit *cascadeUnit : {m_cascade3, m_cascade4, m_cascade5, m_header})
        m_cascadeNode->addFunctionUnit(cascadeUnit);
    for (Node *node : {m_boilerNode.get(), m_cascadeNode.get(), m_heatPumpNode.get()})
        registry->addNode(node);
    setAccess(InstallerModeType::User);
}

void TestProducerMenus::cleanup()
{
    // Rows are deleted first, while the units, nodes and simulation they may refer to are still
    // alive.
    qDeleteAll(m_built);
    m_built.clear();
    setAccess(InstallerModeType::User);
    // Detaches the simulation from the handler before m_simulation is destroyed below.
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
    // The registry forgets the nodes before they go.
    FunctionUnitMapper::resetForTesting();
    m_boilerNode.reset();
    m_cascadeNode.reset();
    m_heatPumpNode.reset();
    // The simulation goes before its files, since it points into their directory.
    m_simulation.reset();
    m_files.reset();
    AsynchronousDataPointValue::resetForTesting();
}

IFunctionUnit *TestProducerMenus::unit(UnitKind kind)
{
    switch (kind) {
    case Boiler:
        return m_boiler;
    case AutoFilling:
        return m_filling;
    case HeatPump:
        return m_heatPump;
    case Cascade3:
        return m_cascade3;
    case Cascade4:
        return m_cascade4;
    case Cascade5:
        return m_cascade5;
    }
    // Reached only for a value outside the enum, which yields a null unit.
    return nullptr;
}

QList<QObject *> TestProducerMenus::build(const QString &menuName, IFunctionUnit *unit)
{
    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(menuName);
    if (!menu)
        qFatal("no menu %s", qPrintable(menuName));
    // Rows are kept even when the list is empty; a null unit is passed on to createMenuItems
    // unchanged.
    const QList<QObject *> rows = menu->createMenuItems(unit);
    m_built += rows;
    return rows;
}

void TestProducerMenus::setByte(IFunctionUnit *unit, uint16_t index, uint8_t value)
{
    // A failed check returns from this helper only, so the caller keeps running, but the test is
    // already marked failed. The message shows the index in hex.
    IMetaDataPoint *dataPoint = unit->getMetaDataPoint(index, -1);
    QVERIFY2(dataPoint, qPrintable(QString::number(index, 16)));
    QVERIFY(dataPoint->writeRaw(QByteArray(1, char(value))));
}

void TestProducerMenus::cascadeMenusShowNothingToUsers()
{
    // init leaves access at User, so both cascade subtypes must give an empty list for every
    // cascade menu.
    for (IFunctionUnit *cascade : {m_cascade3, m_cascade4}) {
        for (const QString &menu : CascadeMenus)
            QVERIFY2(build(menu, cascade).isEmpty(), qPrintable(menu));
    }
}

void TestProducerMenus::cascadeMenusWithoutBusMaster()
{
    setAccess(InstallerModeType::Installer);
    // The byte is written through m_cascade4 only, yet both subtypes are checked for the same
    // result below.
    setByte(m_cascade4, 0x3044, 0);
    for (IFunctionUnit *cascade : {m_cascade3, m_cascade4}) {
        QCOMPARE(classesOf(build(CascadeMenus.first(), cascade)),
                 (QStringList{"CascadeMasterEnabled", "GenericFunctionGroup"}));
        // The auto-detection entry of producer switching too.
        for (const QString &menu : CascadeMenus.mid(1))
            QVERIFY2(build(menu, cascade).isEmpty(), qPrintable(menu));
    }
}

void TestProducerMenus::cascadeMenusWithoutUnit()
{
    setAccess(InstallerModeType::Installer);
    // With a null unit, every cascade menu is empty even in installer mode.
    for (const QString &menu : CascadeMenus)
        QVERIFY(build(menu, nullptr).isEmpty());
}

void TestProducerMenus::cascadeMenus_data()
{
    // The rows column holds the expected class names, in the order the menu builds them.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<UnitKind>("cascade");
    // Bytes written before the build: object index -> value.
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("rows");

    // The sample: bus master, led by the outdoor temperature, no cooling,
    // producers ordered by burning hours.
    const QStringList generalSetup{"CascadeMasterEnabled", "CascadeType", "CascadeAlgorithmType", "CascadeMode",
                                   "GenericFunctionGroup"};
    // An empty Values leaves the sample unchanged.
    QTest::newRow("general setup 3") << "CascadeGeneralSetupMenu" << Cascade3 << Values() << generalSetup;
    QTest::newRow("general setup 4") << "CascadeGeneralSetupMenu" << Cascade4 << Values() << generalSetup;

    QTest::newRow("temperature control 3")
        << "CascadeTemperatureControlMenu" << Cascade3 << Values()
        << QStringList{"CascadeNeutralBandHysteresisHigh", "CascadeNeutralBandHysteresisLow"};
    QTest::newRow("temperature control 4")
        << "CascadeTemperatureControlMenu" << Cascade4 << Values()
        << QStringList{"CascadeNeutralBandHysteresisHigh", "CascadeNeutralBandHysteresisLow", "CascadeTsetpointOffset"};

    QTest::newRow("pump management 3") << "CascadePumpManagementMenu" << Cascade3 << Values()
                                       << QStringList{"CascadeProducerPumpPostRunTime", "CascadePrimaryPumpMustStop"};
    QTest::newRow("pump management 4") << "CascadePumpManagementMenu" << Cascade4 << Values()
                                       << QStringList{"CascadeProducerPumpPostRunTime", "CascadePrimaryPumpMustStop",
                                                      "CascadeSystemPumpSeizureTime",   "CascadeSystemPumpInstalled",
                                                      "CascadeCascadePumpInstalled",    "CascadeFlowSpeed",
                                                      "CascadeSystemPumpSpeed",         "CascadeCascadePumpFlowSpeed",
                                                      "CascadeCascadePumpSpeed"};

    const QStringList outsideTail{"CascadeOutsideTemperatureConnected", "CascadeOutsideTemperature"};
    QTest::newRow("outside temperature, heating only") << "CascadeOutsideTemperatureControlMenu" << Cascade3 << Values()
                                                       << QStringList{"CascadeHeatingTemperatureTrigger"} + outsideTail;
    // Writing 1 to 0x5724 adds the cooling trigger after the heating trigger.
    QTest::newRow("outside temperature, cooling: both triggers in append order")
        << "CascadeOutsideTemperatureControlMenu" << Cascade3 << Values{{0x5724, 1}}
        << QStringList{"CascadeHeatingTemperatureTrigger", "CascadeCoolingTemperatureTrigger"} + outsideTail;
    // Adding 0 at 0x3706 drops both triggers, leaving only the outside temperature rows.
    QTest::newRow("outside temperature, led by the flow temperature")
        << "CascadeOutsideTemperatureControlMenu" << Cascade3 << Values{{0x3706, 0}, {0x5724, 1}} << outsideTail;

    const QString reset = QStringLiteral("ResetXelbusRepresentation");
    QTest::newRow("producer switching 3")
        << "CascadeProducerSwitchingMenu" << Cascade3 << Values()
        << QStringList{"CascadePermutation",       "CascadeInterStageTime",         "CascadeNumberProducerFirstStart",
                       "CascadeTempoBetweenStage", "CascadeNumberProducersPresent", reset};
    const QStringList switching4{"CascadeSwitchingCycleDelay", "CascadePermutationType", "CascadePermutationFixedFirst",
                                 "CascadePermutationFixedLast"};
    const QStringList switching4Tail{"CascadeNumberProducerFirstStart", "CascadeCtrBurnHoursStartProducer", reset};
    QTest::newRow("producer switching 4, by burning hours")
        << "CascadeProducerSwitchingMenu" << Cascade4 << Values()
        << switching4 + QStringList{"CascadeSequencePermutationBurningHours"} + switching4Tail;
    // Writing 0 to 0x373A removes only the burning hours row from the list above.
    QTest::newRow("producer switching 4, fixed order")
        << "CascadeProducerSwitchingMenu" << Cascade4 << Values{{0x373A, 0}} << switching4 + switching4Tail;
    // The cascade of an unknown subtype still gets the reset row, and nothing else.
    QTest::newRow("producer switching, another subtype")
        << "CascadeProducerSwitchingMenu" << Cascade5 << Values() << QStringList{reset};

    // Both bands have the same order; they stay as appended.
    QTest::newRow("power control") << "CascadePowerControlMenu" << Cascade4 << Values()
                                   << QStringList{"CascadeUpperPowerBand", "CascadeLowerPowerBand",
                                                  "CascadeSwitchingStrategy"};
    QTest::newRow("manual heat demand") << "CascadeManualHeatDemandMenu" << Cascade4 << Values()
                                        << QStringList{"CascadeMinimalPower", "CascadeManualTemperatureSetpoint",
                                                       "CascadeManualHeatDemandOutsideTempTriggerValue",
                                                       "CascadeOutsideTemperature"};
    QTest::newRow("low-loss header") << "CascadeLowLossHeaderMenu" << Cascade4 << Values()
                                     << QStringList{"CascadeLLHeaderThresholdTemp", "CascadeLLHeaderProtectionTime"};
}

// The rows of cascadeMenus_data run here in installer mode.
void TestProducerMenus::cascadeMenus()
{
    QFETCH(QString, menu);
    QFETCH(UnitKind, cascade);
    QFETCH(Values, values);
    QFETCH(QStringList, rows);

    setAccess(InstallerModeType::Installer);
    // QMap iterates in ascending key order, so {0x3706, 0} is written before {0x5724, 1} whatever
    // order the literal lists them in.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setByte(unit(cascade), uint16_t(it.key()), uint8_t(it.value()));
    QCOMPARE(classesOf(build(menu, unit(cascade))), rows);
}

void TestProducerMenus::pumpRowsAreTheHeaders()
{
    setAccess(InstallerModeType::Installer);
    const QList<QObject *> rows = build(QStringLiteral("CascadePumpManagementMenu"), m_cascade4);
    // Nine rows: three datapoints of the cascade itself, then six of the low-loss header.
    QCOMPARE(rows.size(), 9);
    // The expected header indexes for rows 3 to 8 in order; for example, row 3 must be 0x3776 and
    // row 8 must be 0x5747.
    const QList<int> headerIndexes{0x3776, 0x3775, 0x573A, 0x573B, 0x5748, 0x5747};
    for (int i = 0; i < rows.size(); ++i) {
        IMetaDataPoint *dataPoint = qobject_cast<MetaDataPointRepresentation *>(rows.at(i))->getMetaDataPoint();
        IFunctionUnit *owner = i < 3 ? static_cast<IFunctionUnit *>(m_cascade4) : m_header;
        // Compares pointers, so the row must show the very datapoint object its owner returns for
        // that index, not an equal copy.
        QCOMPARE(dataPoint, owner->getMetaDataPoint(dataPoint->getIndex(), -1));
        if (i >= 3)
            QCOMPARE(int(dataPoint->getIndex()), headerIndexes.at(i - 3));
    }
    // The read-outs are read-only, the pump switches are not.
    QVERIFY(!qobject_cast<MenuItemRepresentation *>(rows.at(3))->readOnly());
    for (int i = 5; i < 9; ++i)
        QVERIFY(qobject_cast<MenuItemRepresentation *>(rows.at(i))->readOnly());
}

void TestProducerMenus::pumpRowsNeedAHeader()
{
    setAccess(InstallerModeType::Installer);
    // A cascade manager without a low-loss header.
    Node node(FunctionUnitMapper::instance()->getBusQueryHandler(), nodeRecord(0, 4, 0x1B05));
    node.initialize();
    auto *cascade = new SimpleFunctionUnit(&node, 0x04021001, 0, QStringLiteral("Cascade"));
    node.addFunctionUnit(cascade);
    // Without a header, only the three rows backed by the cascade's own datapoints remain.
    QCOMPARE(
        classesOf(build(QStringLiteral("CascadePumpManagementMenu"), cascade)),
        (QStringList{"CascadeProducerPumpPostRunTime", "CascadePrimaryPumpMustStop", "CascadeSystemPumpSeizureTime"}));
    // The rows are deleted here because node is destroyed when this function returns, and cleanup
    // would delete them only after that.
    qDeleteAll(m_built);
    m_built.clear();
}

void TestProducerMenus::parameterMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<UnitKind>("kind");
    // Access is an int column and is cast back to InstallerModeEnum in parameterMenus.
    QTest::addColumn<int>("access");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("rows");

    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    const QStringList boilerUser{"BurningHoursDHWCounter", "ConsumptionDHWCounter", "ConsumptionHeatingCounter",
                                 "EnableCentralHeating"};
    const QStringList boilerInstaller{"BurningHoursDHWCounter", "ConsumptionDHWCounter", "ConsumptionHeatingCounter",
                                      "ManualHeatDemand",       "EnableCentralHeating",  "GenericFunctionGroup"};
    QTest::newRow("gas boiler, user") << "FG1001_A_01" << Boiler << user << Values() << boilerUser;
    // The gas, oil and modulating oil boiler menus are all expected to give the same installer
    // list.
    QTest::newRow("gas boiler, installer") << "FG1001_A_01" << Boiler << installer << Values() << boilerInstaller;
    QTest::newRow("oil boiler, installer") << "FG1001_A_61" << Boiler << installer << Values() << boilerInstaller;
    QTest::newRow("modulating oil boiler, installer")
        << "FG1001_A_62" << Boiler << installer << Values() << boilerInstaller;

    const QStringList heatPump{"HoursSinceLastServiceCounter", "BurningHoursDHWCounter",      "BurningHoursCHCounter",
                               "BurningHoursCoolingCounter",   "ConsumptionCoolingCounter",   "ConsumptionDHWCounter",
                               "ConsumptionHeatingCounter",    "ResetCountersRepresentation", "EnableCentralHeating"};
    // For the heat pump, user and installer differ only by the trailing GenericFunctionGroup.
    QTest::newRow("heat pump, user") << "FG1001_A_41" << HeatPump << user << Values() << heatPump;
    QTest::newRow("heat pump, installer")
        << "FG1001_A_41" << HeatPump << installer << Values() << heatPump + QStringList{"GenericFunctionGroup"};

    // In user mode the FG1001_B_03 menu builds no rows at all.
    QTest::newRow("algorithm B, user") << "FG1001_B_03" << Cascade3 << user << Values() << QStringList();
    QTest::newRow("algorithm B, installer, no bus master")
        << "FG1001_B_03" << Cascade3 << installer << Values{{0x3044, 0}}
        << QStringList{"CascadeMasterEnabled", "GenericFunctionGroup"};
    const QStringList algorithmBHead{"CascadeMasterEnabled", "CascadeType", "CascadeAlgorithmType", "CascadeMode"};
    const QStringList algorithmBTail{"CascadeTemperatureControl", "CascadeProducerSwitching", "CascadePumpManagement",
                                     "GenericFunctionGroup"};
    QTest::newRow("algorithm B, installer")
        << "FG1001_B_03" << Cascade3 << installer << Values()
        << algorithmBHead + QStringList{"CascadeOutsideTemperatureControl"} + algorithmBTail;
    QTest::newRow("algorithm B, installer, led by the flow temperature")
        << "FG1001_B_03" << Cascade3 << installer << Values{{0x3706, 0}} << algorithmBHead + algorithmBTail;

    // Writing 0 to 0x304D leaves two rows; the sample's own value shown in the last row gives the
    // long list.
    QTest::newRow("auto filling off, user") << "FG030D_X_00" << AutoFilling << user << Values{{0x304D, 0}}
                                            << QStringList{"AutoFillingMode", "AutoFillingWaterPressure"};
    QTest::newRow("auto filling off, installer")
        << "FG030D_X_00" << AutoFilling << installer << Values{{0x304D, 0}}
        << QStringList{"AutoFillingMode", "AutoFillingWaterPressure", "GenericFunctionGroup"};
    QTest::newRow("auto filling automatic, installer") << "FG030D_X_00" << AutoFilling << installer << Values()
                                                       << QStringList{"AutoFillingMode",
                                                                      "AutoFillingMinimumWaterPressure",
                                                                      "AutoFillingOperationalWaterPressure",
                                                                      "AutoFillingInterval",
                                                                      "AutoFillingInstallationTimeOut",
                                                                      "AutoFillingInstallationMaxTimeOut",
                                                                      "AutoFillingTopUpTimeOut",
                                                                      "AutoFillingActive",
                                                                      "AutoFillingWaterPressure",
                                                                      "AutoFillingCounter",
                                                                      "GenericFunctionGroup"};
}

void TestProducerMenus::parameterMenus()
{
    QFETCH(QString, menu);
    QFETCH(UnitKind, kind);
    QFETCH(int, access);
    QFETCH(Values, values);
    QFETCH(QStringList, rows);

    // Access is set before any write or build, so the rows are built for that mode.
    setAccess(InstallerModeType::InstallerModeEnum(access));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setByte(unit(kind), uint16_t(it.key()), uint8_t(it.value()));
    QCOMPARE(classesOf(build(menu, unit(kind))), rows);
}

void TestProducerMenus::algorithmCKeepsEveryEntry_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<Values>("values");
    // Visibility in the shown order: general setup, outside temperature
    // control, power control, temperature control, producer switching, pump
    // management, low-loss header, manual heat demand.
    QTest::addColumn<QList<bool>>("visible");

    const int installer = InstallerModeType::Installer;
    // In user mode only the first entry, general setup, is visible.
    QTest::newRow("user") << int(InstallerModeType::User) << Values()
                          << QList<bool>{true, false, false, false, false, false, false, false};
    QTest::newRow("installer, led by power")
        << installer << Values{{0x370B, 1}} << QList<bool>{true, true, true, true, true, true, true, true};
    // With 0x370B written as 0, only the third entry, power control, becomes hidden.
    QTest::newRow("installer, led by temperature")
        << installer << Values{{0x370B, 0}} << QList<bool>{true, true, false, true, true, true, true, true};
    // Adding 0 at 0x3706 hides the second entry, outside temperature control, instead.
    QTest::newRow("installer, flow temperature, led by power")
        << installer << Values{{0x370B, 1}, {0x3706, 0}}
        << QList<bool>{true, false, true, true, true, true, true, true};
    // With 0 at 0x3044, the same flags as the user row apply even in installer mode.
    QTest::newRow("installer, no bus master") << installer << Values{{0x370B, 1}, {0x3044, 0}}
                                              << QList<bool>{true, false, false, false, false, false, false, false};
}

void TestProducerMenus::algorithmCKeepsEveryEntry()
{
    QFETCH(int, access);
    QFETCH(Values, values);
    QFETCH(QList<bool>, visible);

    setAccess(InstallerModeType::InstallerModeEnum(access));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setByte(m_cascade4, uint16_t(it.key()), uint8_t(it.value()));
    const QList<QObject *> rows = build(QStringLiteral("FG1001_B_04"), m_cascade4);
    // The eight entries and their order never change across the rows; only their visibility does.
    QCOMPARE(classesOf(rows),
             (QStringList{"CascadeGeneralSetup", "CascadeOutsideTemperatureControl", "CascadePowerControl",
                          "CascadeTemperatureControl", "CascadeProducerSwitching", "CascadePumpManagement",
                          "CascadeLowLossHeader", "CascadeManualHeatDemand"}));
    QCOMPARE(visibilityOf(rows), visible);
}

void TestProducerMenus::algorithmCFillsTheSecondList()
{
    setAccess(InstallerModeType::Installer);
    // The model is a stack local; it builds its own top list and second list for the unit, outside
    // build and m_built.
    LayeredFunctionGroupDataModel model(m_cascade4);
    // onEntry fills the top list; onExit at the end is its counterpart.
    model.onEntry();
    const QStringList top = classesOf(model.menuItems());
    // indexOf gives -1 when the entry is missing; the check for > 0 also fails if it is the first
    // entry.
    const int temperatureControl = top.indexOf(QStringLiteral("CascadeTemperatureControl"));
    QVERIFY(temperatureControl > 0);
    model.setHighlightedIndex(temperatureControl);
    // The second list is read right after this call, with no event loop turn in between.
    model.asyncLoadSubMenuItems();
    QCOMPARE(
        classesOf(model.subMenuItems()),
        (QStringList{"CascadeNeutralBandHysteresisHigh", "CascadeNeutralBandHysteresisLow", "CascadeTsetpointOffset"}));
    model.onExit();
}

void TestProducerMenus::manualHeatDemandKeepsItsBuiltValue()
{
    setAccess(InstallerModeType::Installer);
    // Each call builds the menu anew, adds its rows to m_built, and returns the first
    // ManualHeatDemand row, or null if there is none.
    const auto demandRow = [this]() -> MenuItemRepresentation * {
        for (QObject *row : build(QStringLiteral("FG1001_A_01"), m_boiler)) {
            if (classesOf({row}).first() == QLatin1String("ManualHeatDemand"))
                return qobject_cast<MenuItemRepresentation *>(row);
        }
        return nullptr;
    };

    // The sample's demand is off.
    MenuItemRepresentation *row = demandRow();
    QVERIFY(row);
    QCOMPARE(row->value(), qtTrId("NOT_SET"));
    // QCOMPARE on floats compares fuzzily, so 0.7F matches within float precision.
    QCOMPARE(row->order(), 0.7F);

    // Switched on: the shown menu's refresh keeps the text, a new build
    // shows the set point.
    setByte(m_boiler, 0x3002, 1);
    // The earlier row is refreshed in place; it stays in m_built and is deleted in cleanup along
    // with the rebuilt rows.
    row->updateValue();
    QCOMPARE(row->value(), qtTrId("NOT_SET"));
    MenuItemRepresentation *rebuilt = demandRow();
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->value(), QStringLiteral("60.0 °C"));
}

TAVRINO_TEST_MAIN(TestProducerMenus)
#include "tst_producermenus.moc"
