/*
 * Tests the menu rows that open a menu description for a function unit. It checks which rows are
 * available under each access mode and set of datapoint values, and the order they sort into. It
 * also checks their icons, what selecting a row opens, the manual heat demand value text and when
 * the cost calculation row appears. Before each test, `init` builds a fresh bench and fake unit,
 * rebuilds the menu descriptions from the catalogue, registers the bench node with the mapper,
 * clears appliance state, enters installer mode and invalidates the rules engine. `cleanup` undoes
 * these steps in reverse. A test writes values to the bench bus, or marks indexes missing on the
 * unit, and must invalidate the rules engine before asking a row whether it is available.
 */
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "appliance/appliancestate.h"
#include "appliance/rulesengine.h"
#include "benchaddress.h"
#include "foundation/installermode.h"
#include "menus/activitysetpointsdhwprimary.h"
#include "menus/activitysetpointsdhwsms.h"
#include "menus/antilegionella.h"
#include "menus/cascadegeneralsetup.h"
#include "menus/cascadelowlossheader.h"
#include "menus/cascademanualheatdemand.h"
#include "menus/cascadeoutsidetemperaturecontrol.h"
#include "menus/cascadepowercontrol.h"
#include "menus/cascadeproducerswitching.h"
#include "menus/cascadepumpmanagement.h"
#include "menus/cascadetemperaturecontrol.h"
#include "menus/costcalculationmenurepresentation.h"
#include "menus/manualheatdemand.h"
#include "menus/menudescriptioncatalogue.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fakeinstallation.h"
#include "navigationprobe.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The rows of the cascade manager's algorithm C menu, as its builder makes
// them.
std::vector<std::unique_ptr<MenuDescriptionWidgetRepresentation>> cascadeRows(IFunctionUnit *unit)
{
    // The caller owns the returned rows, and every row is built on the same unit, so each one
    // reads the same bench datapoints.
    std::vector<std::unique_ptr<MenuDescriptionWidgetRepresentation>> rows;
    rows.emplace_back(new CascadeGeneralSetup(unit));
    rows.emplace_back(new CascadeTemperatureControl(unit));
    rows.emplace_back(new CascadePumpManagement(unit));
    rows.emplace_back(new CascadeOutsideTemperatureControl(unit));
    rows.emplace_back(new CascadeProducerSwitching(unit));
    rows.emplace_back(new CascadePowerControl(unit));
    rows.emplace_back(new CascadeManualHeatDemand(unit));
    rows.emplace_back(new CascadeLowLossHeader(unit));
    return rows;
}

} // namespace

class TestMenuDescriptionWidgets : public QObject
{
    Q_OBJECT

    static inline const QString BrandingBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/branding.rcc");
    static inline const QString TranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cascadeRowsInOrder_data();
    void cascadeRowsInOrder();
    void cascadeIcons();
    void rowsOpenTheirMenuForTheUnit();
    void hotWaterRows_data();
    void hotWaterRows();
    void manualHeatDemand_data();
    void manualHeatDemand();
    void costCalculationNeedsAHeatPump();

private:
    // A negative value marks the index as missing on the fake unit instead of writing a byte. For
    // example, `setEnum(0x3044, -1)` adds 0x3044 to `missingIndexes` and writes nothing to the
    // bus.
    void setEnum(uint16_t index, int value, int subIndex = 0);

    // Installed for the whole test case so `qtTrId` returns en_GB text; the expected order of rows
    // whose orders are equal depends on these translated titles.
    QTranslator m_translator;
    DataPointBench m_bench {Line, NodeId, QStringLiteral("Boiler - 1A")};
    // Recreated in every `init` and released in `cleanup` before the bench it points into is torn
    // down.
    std::unique_ptr<FakeFunctionUnit> m_unit;
};

void TestMenuDescriptionWidgets::initTestCase()
{
    QVERIFY(openSampleDictionary());
    QVERIFY(QResource::registerResource(TranslationBundle));
    QVERIFY(QResource::registerResource(BrandingBundle));
    // The .qm file lies inside the translation bundle, so that bundle must be registered on the
    // line above before this load can succeed.
    QVERIFY(m_translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestMenuDescriptionWidgets::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
    QResource::unregisterResource(BrandingBundle);
    QResource::unregisterResource(TranslationBundle);
    closeSampleDictionary();
}

void TestMenuDescriptionWidgets::init()
{
    // The bench must be set up first because the unit keeps pointers to the bench's node and
    // handler.
    m_bench.setUp();
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Cascade"));
    // Reset, then catalogue, then create: after this, the rows' `menuDescription()` and
    // `findMenuDescription` can resolve names against freshly built descriptions.
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(&createMenuDescriptionCatalogue);
    MenuDescriptionManager::instance().createMenuDescriptions();
    // The status records come from the registry's node over its bus.
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&m_bench.bus);
    FunctionUnitMapper::instance()->addNode(&m_bench.node);
    ApplianceState::instance().clear();
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // Drops any verdict cached by the previous test, so availability is judged again from this
    // test's values.
    RulesEngine::instance().invalidate();
}

void TestMenuDescriptionWidgets::cleanup()
{
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    ApplianceState::instance().clear();
    // Clears the answers that `costCalculationNeedsAHeatPump` installs, so its lambda, which
    // captures that test's locals, does not outlive them.
    setInstallationAnswers({});
    FunctionUnitMapper::resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
    // Released before `tearDown` because the unit holds pointers into the bench.
    m_unit.reset();
    m_bench.tearDown();
}

void TestMenuDescriptionWidgets::setEnum(uint16_t index, int value, int subIndex)
{
    if (value < 0)
        m_unit->missingIndexes << index;
    else
        m_bench.bus.setValue(Line, NodeId, index, uint8_t(subIndex), QByteArray(1, char(value)));
}

void TestMenuDescriptionWidgets::cascadeRowsInOrder_data()
{
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<int>("busMaster"); // 0x3044; -1: missing
    QTest::addColumn<int>("cascadeType");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QStringList>("menus");

    const QString pump = qtTrId("CASCADE_PUMP_MANAGEMENT_TITLE");
    const QString switching = qtTrId("CASCADE_PRODUCER_SWITCHING_TITLE");
    // Equal orders go by the name text.
    const QStringList sameOrder = pump < switching
        ? QStringList {"CascadePumpManagementMenu", "CascadeProducerSwitchingMenu"}
        : QStringList {"CascadeProducerSwitchingMenu", "CascadePumpManagementMenu"};
    const int installer = InstallerModeType::Installer;
    // Installer on the bus master with type 1 and algorithm 1: all eight rows are expected, listed
    // in their sorted order.
    QTest::newRow("installer on the bus master")
        << installer << 1 << 1 << 1
        << QStringList {"CascadeGeneralSetupMenu", "CascadeOutsideTemperatureControlMenu", "CascadePowerControlMenu",
                        "CascadeTemperatureControlMenu"}
               + sameOrder + QStringList {"CascadeLowLossHeaderMenu", "CascadeManualHeatDemandMenu"};
    // With type 0 and algorithm 0, the outside temperature and power control rows drop out,
    // leaving six.
    QTest::newRow("flow temperature, temperature led")
        << installer << 1 << 0 << 0
        << QStringList {"CascadeGeneralSetupMenu", "CascadeTemperatureControlMenu"} + sameOrder
               + QStringList {"CascadeLowLossHeaderMenu", "CascadeManualHeatDemandMenu"};
    // In this row and the two after it, only the general setup row is expected to stay available.
    QTest::newRow("user") << int(InstallerModeType::User) << 1 << 1 << 1
                          << QStringList {"CascadeGeneralSetupMenu"};
    QTest::newRow("not the bus master") << installer << 0 << 1 << 1 << QStringList {"CascadeGeneralSetupMenu"};
    QTest::newRow("no bus master datapoint") << installer << -1 << 1 << 1
                                             << QStringList {"CascadeGeneralSetupMenu"};
}

void TestMenuDescriptionWidgets::cascadeRowsInOrder()
{
    QFETCH(int, accessMode);
    QFETCH(int, busMaster);
    QFETCH(int, cascadeType);
    QFETCH(int, algorithm);
    QFETCH(QStringList, menus);
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(accessMode));
    setEnum(0x3044, busMaster);
    setEnum(0x3706, cascadeType);
    setEnum(0x370B, algorithm);
    // Must come after the writes above, or availability could be judged from stale values.
    RulesEngine::instance().invalidate();

    auto rows = cascadeRows(m_unit.get());
    std::vector<MenuItemRepresentation *> shown;
    for (const auto &row : rows) {
        // Every cascade row must be a `WIDGET` item before its availability is checked.
        QCOMPARE(row->itemType(), MenuItemRepresentation::WIDGET);
        if (row->isAvailable())
            shown.push_back(row.get());
    }
    // Rows are sorted with `menuItemLargerThan`, the comparator whose result the expected lists
    // describe.
    std::sort(shown.begin(), shown.end(), menuItemLargerThan);
    QStringList names;
    for (MenuItemRepresentation *row : shown)
        names << static_cast<MenuDescriptionWidgetRepresentation *>(row)->menuDescription()->name();
    QCOMPARE(names, menus);
}

void TestMenuDescriptionWidgets::cascadeIcons()
{
    CascadeGeneralSetup general(m_unit.get());
    QCOMPARE(general.iconSelected(),
             QStringLiteral("qrc:/resources/images/selected/30x30/Cascade_general_setup.png"));
    QCOMPARE(general.icon(), QStringLiteral("qrc:/resources/images/unselected/30x30/Cascade_general_setup.png"));

    // Every row's two pictures are in the branding bundle.
    for (const auto &row : cascadeRows(m_unit.get())) {
        // `icon` is a copy, so the `remove` below does not change the row's own string.
        for (QString icon : {row->icon(), row->iconSelected()}) {
            QVERIFY(icon.startsWith(QStringLiteral("qrc:/resources/images/")));
            // Removing the first three characters turns a URL into a resource path:
            // "qrc:/resources/images/x.png" becomes ":/resources/images/x.png", which `QFile` can
            // open.
            QVERIFY2(QFile::exists(icon.remove(0, 3)), qPrintable(icon));
        }
    }
    QVERIFY(QFile::exists(QStringLiteral(":/resources/images/selected/Magnifying_glass.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/resources/images/unselected/Magnifying_glass.png")));

    // The hot-water rows have none.
    QVERIFY(AntiLegionella(m_unit.get()).icon().isEmpty());
}

void TestMenuDescriptionWidgets::rowsOpenTheirMenuForTheUnit()
{
    // The rows and the two arrays below run in parallel; entry i of each describes the same row.
    std::unique_ptr<MenuDescriptionWidgetRepresentation> rows[] = {
        std::make_unique<AntiLegionella>(m_unit.get()),
        std::make_unique<ActivitySetpointsDHWSMS>(m_unit.get()),
        std::make_unique<ActivitySetpointsDHWPrimary>(m_unit.get()),
        std::make_unique<CascadeLowLossHeader>(m_unit.get()),
    };
    const char *menus[] = {"AntiLegionellaMenu", "DHWSMSSetpoints", "DHWPrimarySetpoints",
                           "CascadeLowLossHeaderMenu"};
    // Orders are compared as floats; the two hot-water set point rows share 0.79.
    const float orders[] = {0.41F, 0.79F, 0.79F, 0.38F};
    for (int i = 0; i < 4; ++i) {
        MenuDescriptionWidgetRepresentation &row = *rows[i];
        QCOMPARE(row.menuDescription()->name(), QString::fromLatin1(menus[i]));
        QCOMPARE(row.name(), row.menuDescription()->title());
        QCOMPARE(row.description(), row.menuDescription()->description());
        QCOMPARE(row.order(), orders[i]);
        QCOMPARE(row.functionUnit(), m_unit.get());

        // Created anew for each row, so `requests` and `opened` hold only that row's selection.
        NavigationProbe probe;
        row.onSelected();
        // Selecting a row makes exactly one request and opens one `ListViewMenu` page backed by
        // `FunctionUnitWidgetDataModel`.
        QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
        QCOMPARE(probe.opened.size(), 1);
        QCOMPARE(probe.opened.first().page, QStringLiteral("ListViewMenu"));
        QCOMPARE(probe.opened.first().modelClass, QStringLiteral("FunctionUnitWidgetDataModel"));
    }
    // The row's name is the translated menu title.
    QCOMPARE(rows[0]->name(), qtTrId("ANTI_LEGIONELLA_TITLE"));
}

void TestMenuDescriptionWidgets::hotWaterRows_data()
{
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<int>("openTherm");  // 0x5414 of the zone
    QTest::addColumn<bool>("dhwOpenTherm"); // the status record's flag
    QTest::addColumn<bool>("antiLegionella");
    QTest::addColumn<bool>("setpoints");
    const int installer = InstallerModeType::Installer;
    // Expected: installer mode and a zone without OpenTherm show every row. User mode or zone
    // OpenTherm hide only anti-legionella. The hot-water OpenTherm flag hides only the two set
    // point rows.
    QTest::newRow("installer") << installer << 0 << false << true << true;
    QTest::newRow("user") << int(InstallerModeType::User) << 0 << false << false << true;
    QTest::newRow("zone OpenTherm") << installer << 1 << false << false << true;
    QTest::newRow("hot-water OpenTherm") << installer << 0 << true << true << false;
}

void TestMenuDescriptionWidgets::hotWaterRows()
{
    QFETCH(int, accessMode);
    QFETCH(int, openTherm);
    QFETCH(bool, dhwOpenTherm);
    QFETCH(bool, antiLegionella);
    QFETCH(bool, setpoints);
    // Sets the unit's own subindex to 1 so the 0x5414 value written at subindex 1 belongs to this
    // unit's zone.
    m_unit->ownSubIndex = 1;
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(accessMode));
    setEnum(0x5414, openTherm, 1);
    // Byte 3 bit 4: a hot-water OpenTherm device.
    FakeInstallation::setStatusByte(m_bench.bus, Line, NodeId, 3, dhwOpenTherm ? 0x10 : 0);
    RulesEngine::instance().invalidate();
    // These temporaries are constructed after the invalidation, so each row reads this data row's
    // values.
    QCOMPARE(AntiLegionella(m_unit.get()).isAvailable(), antiLegionella);
    QCOMPARE(ActivitySetpointsDHWSMS(m_unit.get()).isAvailable(), setpoints);
    QCOMPARE(ActivitySetpointsDHWPrimary(m_unit.get()).isAvailable(), setpoints);
}

void TestMenuDescriptionWidgets::manualHeatDemand_data()
{
    QTest::addColumn<QByteArray>("demand");   // 0x3002; empty: unreadable
    QTest::addColumn<bool>("demandMissing");
    QTest::addColumn<bool>("setpointMissing"); // 0x301C is 60.0 otherwise
    QTest::addColumn<QString>("value");
    const QString set = qtTrId("SET");
    const QString notSet = qtTrId("NOT_SET");
    // Expected: a number appears only when the demand is on and its set point exists. Demand on
    // without a set point gives SET. Demand off, an unreadable demand or a missing switch give
    // NOT_SET.
    QTest::newRow("off, with set point") << QByteArray(1, 0) << false << false << notSet;
    QTest::newRow("on, without set point") << QByteArray(1, 1) << false << true << set;
    QTest::newRow("on, with set point") << QByteArray(1, 1) << false << false << "60.0";
    QTest::newRow("unreadable") << QByteArray() << false << false << notSet;
    QTest::newRow("no switch") << QByteArray(1, 1) << true << false << notSet;
}

void TestMenuDescriptionWidgets::manualHeatDemand()
{
    QFETCH(QByteArray, demand);
    QFETCH(bool, demandMissing);
    QFETCH(bool, setpointMissing);
    QFETCH(QString, value);
    // An empty `demand` means reads of 0x3002 fail instead of returning a value.
    if (demand.isEmpty())
        m_bench.bus.failReadsOf(Line, NodeId, 0x3002, 0);
    else
        m_bench.bus.setValue(Line, NodeId, 0x3002, 0, demand);
    // The set point is always on the bus; its absence is simulated only through `missingIndexes`.
    m_bench.bus.setValue(Line, NodeId, 0x301C, 0, QByteArray::fromHex("5802"));
    if (demandMissing)
        m_unit->missingIndexes << 0x3002;
    if (setpointMissing)
        m_unit->missingIndexes << 0x301C;

    ManualHeatDemand row(m_unit.get());
    QCOMPARE(row.menuDescription()->name(), QStringLiteral("ManualHeatDemandMenu"));
    // The value stays empty until `refreshValueText` runs.
    QVERIFY(row.value().isEmpty());
    row.refreshValueText();
    // `startsWith` allows the row to add text after the expected value.
    QVERIFY2(row.value().startsWith(value), qPrintable(row.value()));

    // The menu's value refresh leaves it.
    const QString shown = row.value();
    // The demand is now readable and off, so re-reading it would produce NOT_SET. `updateValue`
    // must keep the text that `refreshValueText` set.
    m_bench.bus.setValue(Line, NodeId, 0x3002, 0, QByteArray(1, 0));
    m_bench.bus.failReadsOf(Line, NodeId, 0x3002, 0, false);
    row.updateValue();
    QCOMPARE(row.value(), shown);
}

void TestMenuDescriptionWidgets::costCalculationNeedsAHeatPump()
{
    FakeFunctionUnit heatPump;
    QList<QVector<int>> asked;
    bool installed = false;
    InstallationAnswers answers;
    // Records every query and returns the heat pump only while `installed` is true. Flipping the
    // flag therefore changes the row's availability without rebuilding the row.
    answers.functionUnitByType = [&](uint16_t id, int variant, int subtype) -> IFunctionUnit * {
        asked << QVector<int> {id, variant, subtype};
        return installed ? &heatPump : nullptr;
    };
    setInstallationAnswers(answers);

    // The unit a builder hands in plays no part.
    CostCalculationMenuRepresentation row(m_unit.get());
    // The row keeps no unit, even though one is passed in.
    QCOMPARE(row.functionUnit(), nullptr);
    QCOMPARE(row.menuDescription()->name(), QStringLiteral("CostCalculation"));
    QCOMPARE(row.name(), qtTrId("COST_CALCULATION_TITLE"));
    QVERIFY(!row.isAvailable());
    installed = true;
    // Availability is asked again on each call, so it follows `installed`.
    QVERIFY(row.isAvailable());
    // The last query is expected to ask for type 0x1001, variant 1 and subtype 0x41.
    QCOMPARE(asked.last(), (QVector<int> {0x1001, 1, 0x41}));

    // Dropped from an ordinary menu without one.
    installed = false;
    // The lookup succeeds only because `init` created the menu descriptions.
    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("CostCalculation"));
    QList<QObject *> list;
    // With no heat pump installed, `appendMenuItem` drops the row instead of adding it to `list`.
    menu->appendMenuItem(new CostCalculationMenuRepresentation(), list);
    QVERIFY(list.isEmpty());
}

TAVRINO_TEST_MAIN(TestMenuDescriptionWidgets)
#include "tst_menudescriptionwidgets.moc"
