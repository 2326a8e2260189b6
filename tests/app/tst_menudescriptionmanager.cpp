/*
 * Tests the registry that holds the menu descriptions and the helpers a description uses to build
 * its rows. The sample dictionary is opened once for all tests. Before each test the datapoint
 * bench is set up and the shared registry is emptied and given the real catalogue factory. A test
 * then fills the registry with createMenuDescriptions and checks the catalogue's order and fields,
 * lookups that ignore letter case, the fallback to the "Dummy" entry, and how rows are kept,
 * hidden or dropped. Datapoints made for a test are owned by the fixture and freed in cleanup,
 * before the bench is torn down.
 */
#include "app/dummymenudescription.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/obdmetadatapoint.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "menus/menudescriptioncatalogue.h"
#include "testmain.h"

#include <QPointer>
#include <QtTest>

namespace {

// A row whose isAvailable is always false, so a menu that drops unavailable rows discards it and
// one that keeps them must hide it.
class NeverAvailableRow : public MenuItemRepresentation
{
    Q_OBJECT
public:
    bool isAvailable() override { return false; }
};

// A node that hands out datapoints by address.
class PoolNode : public FakeNode
{
public:
    PoolNode() : FakeNode(Line, NodeId) {}
    QVector<IMetaDataPoint *> getParameters(int) override { return {}; }
    QVector<IMetaDataPoint *> getSignals(int) override { return {}; }
    QVector<IMetaDataPoint *> getCounters(int) override { return {}; }
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        // The key is objectIndex * 256 plus the subindex, with a negative subindex read as 0. For
        // example, 0x3043 with subindex -1 or 0 gives 0x304300, which is how the pool is filled
        // below. Unknown keys give null.
        return dataPoints.value(objectIndex * 256 + qMax(subIndex, 0));
    }
    QHash<int, IMetaDataPoint *> dataPoints;
};

// Finds a registry entry by exact, case-sensitive name with a linear scan and returns null on a
// miss. It serves as the reference against which the case-insensitive lookup is compared.
MenuDescription *named(const QString &name)
{
    for (MenuDescription *description : MenuDescriptionManager::instance().menuDescriptions()) {
        if (description->name() == name)
            return description;
    }
    return nullptr;
}

} // namespace

class TestMenuDescriptionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void catalogue_data();
    void catalogue();
    void filledOnceInCatalogueOrder();
    void lookupIgnoresLetterCase();
    void missFallsBackToDummy();
    void nothingBeforeTheRegistryIsFilled();
    void hasNameCountsLetterCase();
    void unavailableRowsDroppedUnlessKept();
    void datapointRowOfEachKind();
    void datapointRowsOfUnitsAndNodes();

private:
    MetaDataPoint *dataPoint(uint16_t index);

    // Supplies the node and handler that every datapoint made by dataPoint() and m_bench.make() is
    // bound to.
    DataPointBench m_bench{Line, NodeId};
    // Owns the datapoints made by dataPoint(). Each is held through a unique_ptr, so the raw
    // pointer returned stays valid when the vector grows, until cleanup clears it.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

void TestMenuDescriptionManager::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestMenuDescriptionManager::init()
{
    m_bench.setUp();
    // Every test starts with an empty registry. Nothing fills it here, so
    // nothingBeforeTheRegistryIsFilled can see the unfilled state, and every other test calls
    // createMenuDescriptions itself.
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(&createMenuDescriptionCatalogue);
}

void TestMenuDescriptionManager::cleanup()
{
    // The datapoints hold pointers to the bench's node and handler, so they are freed before
    // tearDown.
    m_dataPoints.clear();
    m_bench.tearDown();
    MenuDescriptionManager::instance().resetForTesting();
}

void TestMenuDescriptionManager::cleanupTestCase()
{
    closeSampleDictionary();
}

MetaDataPoint *TestMenuDescriptionManager::dataPoint(uint16_t index)
{
    // Wraps the dictionary entry at subindex 0 of index in a derived datapoint on the bench's node
    // and handler, and keeps ownership in m_dataPoints.
    m_dataPoints.emplace_back(createDerivedMetaDataPoint(
        &m_bench.node, &m_bench.handler, ObjectDictionaryHelper::getInstance()->getDataPoint(index, 0), nullptr, 0));
    return m_dataPoints.back().get();
}

void TestMenuDescriptionManager::catalogue_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("flags"); // F function-unit based, K keeps hidden rows, W wizard
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");

    const QString list = QStringLiteral("ListViewMenu");
    const QString dial = QStringLiteral("DialWrapMenu");
    // Counts up once per row, so each row's expected position is its place in this table, starting
    // from 0 for "Dummy".
    int position = 0;
    const auto row = [&](const char *name, const QString &screen, const char *flags, const char *title = "",
                         const char *description = "") {
        // The menu name doubles as the data row's tag, so a failure names the menu.
        QTest::newRow(name) << position++ << QString::fromLatin1(name) << screen << QString::fromLatin1(flags)
                            << QString::fromUtf8(title) << QString::fromUtf8(description);
    };
    row("Dummy", list, "", "Dummy menu",
        "You're seeing a dummy menu because a regular menu description could not be found");
    row("InstallerDetails", list, "", "INSTALLER_DETAILS_TITLE", "INSTALLER_DETAILS_REVIEW_DESCRIPTION");
    row("InstallerDetailsWizard", list, "W", "INSTALLER_DETAILS_TITLE", "INSTALLER_DETAILS_SET_DESCRIPTION");
    row("CostCalculation", list, "", "COST_CALCULATION_TITLE", "COST_CALCULATION_DESCRIPTION");
    row("MainMenu", dial, "", "MAIN_MENU_TITLE", "MAIN_MENU_DESCRIPTION");
    row("CommissioningMenu", dial, "", "COMMISSIONING_MENU_TITLE", "COMMISSIONING_MENU_DESCRIPTION");
    row("SystemSettingsMenu", dial, "", "SYSTEM_SETTINGS_TITLE", "SYSTEM_SETTINGS_DESCRIPTION");
    row("LicenseInformationMenu", QStringLiteral("LicenseInformationScreen"), "", "LICENSE_INFO_TITLE",
        "LICENSE_INFO_DESCRIPTION");
    row("SystemSettingsWizardMenu", dial, "W", "COMMISSIONING_WIZARD_TITLE", "COMMISSIONG_WIZARD_DESCRIPTION");
    row("AdvancedServiceMenu", dial, "", "ADVANCED_SERVICE_MENU_TITLE", "ADVANCED_SERVICE_MENU_DESCRIPTION");
    row("SystemSettingsGasSelectionMenu", dial, "W", "GAS_TYPE_SELECTION_TITLE", "EMPTY_STRING");
    row("DHWPrimarySetpoints", list, "F", "DHW_SETPOINT_TITLE", "DHW_SETPOINT_SET_DESCRIPTION");
    row("DHWSMSSetpoints", list, "F", "DHW_SETPOINT_TITLE", "DHW_SETPOINT_SET_DESCRIPTION");
    row("AntiLegionellaMenu", list, "F", "ANTI_LEGIONELLA_TITLE", "ANTI_LEGIONELLA_CONFIGURE_DESCRIPTION");
    row("ManualHeatDemandMenu", list, "F", "MANUAL_HEAT_DEMAND_TITLE", "MANUAL_HEAT_DEMAND_SET_DESCRIPTION");
    // The function-group menus take their title from the unit they show.
    for (const char *zone : {"FG0101_A_01", "FG0101_A_02", "FG0101_A_03", "FG0101_A_04", "FG0101_A_05",
                             "FG0101_A_06", "FG0101_A_07", "FG0101_A_08", "FG0101_A_09", "FG0101_A_0A",
                             "FG0101_A_0B", "FG0101_A_0C", "FG0101_A_0D", "FG0140_X_00", "FG0501_B_01",
                             "FG0501_B_02", "FG0501_B_03", "FG0302_A_00", "FG1001_B_03"})
        row(zone, list, "F");
    // The only entry with the K flag and the only one shown on "MultipleIconListViews".
    // unavailableRowsDroppedUnlessKept relies on it keeping hidden rows.
    row("FG1001_B_04", QStringLiteral("MultipleIconListViews"), "FK");
    row("CascadeGeneralSetupMenu", list, "F", "CASCADE_GENERAL_SETUP_TITLE", "CASCADE_GENERAL_SETUP_DESCRIPTION");
    row("CascadeTemperatureControlMenu", list, "F", "CASCADE_TEMP_CONTROL_TITLE", "CASCADE_TEMP_CONTROL_DESCRIPTION");
    row("CascadePumpManagementMenu", list, "F", "CASCADE_PUMP_MANAGEMENT_TITLE",
        "CASCADE_PUMP_MANAGEMENT_DESCRIPTION");
    row("CascadeOutsideTemperatureControlMenu", list, "F", "CASCADE_OUTSIDE_TEMP_CONTROL_TITLE",
        "CASCADE_OUTSIDE_TEMP_CONTROL_DESCRIPTION");
    row("CascadeProducerSwitchingMenu", list, "F", "CASCADE_PRODUCER_SWITCHING_TITLE",
        "CASCADE_PRODUCER_SWITCHING_DESCRIPTION");
    row("CascadePowerControlMenu", list, "F", "CASCADE_POWER_CONTROL_TITLE", "CASCADE_POWER_CONTROL_DESCRIPTION");
    row("CascadeManualHeatDemandMenu", list, "F", "CASCADE_HEAT_DEMAND_TITLE", "CASCADE_HEAT_DEMAND_DESCRIPTION");
    row("CascadeLowLossHeaderMenu", list, "F", "CASCADE_LOW_LOSS_HEADER_TITLE",
        "CASCADE_LOW_LOSS_HEADER_DESCRIPTION");
    // With these five producers the table holds 48 rows: 15 named menus, 19 zones, FG1001_B_04, 8
    // cascade menus and 5 producers.
    for (const char *producer : {"FG030D_X_00", "FG1001_A_61", "FG1001_A_01", "FG1001_A_62", "FG1001_A_41"})
        row(producer, list, "F");
}

void TestMenuDescriptionManager::catalogue()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, screen);
    QFETCH(QString, flags);
    QFETCH(QString, title);
    QFETCH(QString, description);
    MenuDescriptionManager::instance().createMenuDescriptions();
    const QVector<MenuDescription *> &all = MenuDescriptionManager::instance().menuDescriptions();
    // The size is checked in every row, so a menu added or removed anywhere fails the whole table
    // instead of only shifting positions.
    QCOMPARE(all.size(), 48);
    const MenuDescription *menu = all.at(position);
    QCOMPARE(menu->name(), name);
    QCOMPARE(menu->screenName(), screen);
    // Each flag letter maps to one property: F to isFunctionUnitBased, K to keepsHiddenItems and W
    // to isWizard. An empty flags string expects all three false.
    QCOMPARE(menu->isFunctionUnitBased(), flags.contains(QLatin1Char('F')));
    QCOMPARE(menu->keepsHiddenItems(), flags.contains(QLatin1Char('K')));
    QCOMPARE(menu->isWizard(), flags.contains(QLatin1Char('W')));
    // No translations are loaded here, so a title reads as its identifier.
    QCOMPARE(menu->title(), title);
    QCOMPARE(menu->description(), description);
    // Entries from the catalogue are built without a QObject parent.
    QCOMPARE(menu->parent(), nullptr);
}

void TestMenuDescriptionManager::filledOnceInCatalogueOrder()
{
    MenuDescriptionManager &registry = MenuDescriptionManager::instance();
    registry.createMenuDescriptions();
    const QVector<MenuDescription *> first = registry.menuDescriptions();
    // A second fill must leave the registry untouched: still 48 entries, the same pointers and the
    // same order.
    registry.createMenuDescriptions();
    QCOMPARE(registry.menuDescriptions().size(), 48);
    QCOMPARE(registry.menuDescriptions(), first);
}

void TestMenuDescriptionManager::lookupIgnoresLetterCase()
{
    MenuDescriptionManager &registry = MenuDescriptionManager::instance();
    registry.createMenuDescriptions();
    LogCapture log;
    // A case-insensitive hit must return the very entry found by exact name, and it must log
    // nothing.
    QCOMPARE(registry.findMenuDescription(QStringLiteral("mainmenu")), named(QStringLiteral("MainMenu")));
    QCOMPARE(registry.findMenuDescription(QStringLiteral("FG0101_A_0a")), named(QStringLiteral("FG0101_A_0A")));
    // Checks that the exact-name entry exists, so the comparison above cannot pass with null on
    // both sides.
    QVERIFY(named(QStringLiteral("FG0101_A_0A")));
    QVERIFY(log.text().isEmpty());
}

void TestMenuDescriptionManager::missFallsBackToDummy()
{
    MenuDescriptionManager &registry = MenuDescriptionManager::instance();
    registry.createMenuDescriptions();
    LogCapture log;
    // A plain lookup miss returns null and logs one error line naming the missing menu.
    QVERIFY(!registry.findMenuDescription(QStringLiteral("NoSuchMenu")));
    QCOMPARE(log.linesContaining(QStringLiteral("Menu Description NoSuchMenu was not found")).size(), 1);
    QVERIFY(log.text().contains(QStringLiteral("ERROR")));

    log.clear();
    // The miss is logged once more before the "Dummy" entry is returned. Finding "Dummy" itself
    // adds no log line, because it exists in the catalogue.
    MenuDescription *dummy = registry.findMenuDescriptionOrDummy(QStringLiteral("NoSuchMenu"));
    QVERIFY(dummy);
    QCOMPARE(dummy->name(), QStringLiteral("Dummy"));
    QCOMPARE(dummy->title(), QStringLiteral("Dummy menu"));
    QVERIFY(dummy->createMenuItems().isEmpty());
    QCOMPARE(log.count(QStringLiteral("was not found")), 1);
}

void TestMenuDescriptionManager::nothingBeforeTheRegistryIsFilled()
{
    LogCapture log;
    // With the registry still empty, neither the requested name nor the dummy can be found. The
    // call returns null and logs two misses: one for "MainMenu" and one for "dummy".
    QVERIFY(!MenuDescriptionManager::instance().findMenuDescriptionOrDummy(QStringLiteral("MainMenu")));
    QCOMPARE(log.count(QStringLiteral("Menu Description MainMenu was not found")), 1);
    QCOMPARE(log.count(QStringLiteral("Menu Description dummy was not found")), 1);
}

void TestMenuDescriptionManager::hasNameCountsLetterCase()
{
    DummyMenuDescription upper;
    upper.setName(QStringLiteral("MainMenu"));
    DummyMenuDescription lower;
    lower.setName(QStringLiteral("mainmenu"));
    DummyMenuDescription same;
    same.setName(QStringLiteral("MainMenu"));
    // Unlike the registry lookup, hasName compares case-sensitively, and a null argument gives
    // false.
    QVERIFY(!upper.hasName(&lower));
    QVERIFY(upper.hasName(&same));
    QVERIFY(!upper.hasName(nullptr));
}

void TestMenuDescriptionManager::unavailableRowsDroppedUnlessKept()
{
    MenuDescriptionManager &registry = MenuDescriptionManager::instance();
    registry.createMenuDescriptions();
    // Both menus come from the same catalogue. Only FG1001_B_04 keeps hidden items, so the two
    // show both outcomes of appendMenuItem.
    const MenuDescription *keeping = registry.findMenuDescription(QStringLiteral("FG1001_B_04"));
    const MenuDescription *dropping = registry.findMenuDescription(QStringLiteral("FG1001_B_03"));

    QList<QObject *> kept;
    auto *hidden = new NeverAvailableRow;
    // A keeping menu still appends the unavailable row but sets it invisible.
    keeping->appendMenuItem(hidden, kept);
    QCOMPARE(kept, QList<QObject *>({hidden}));
    QVERIFY(!hidden->visible());
    qDeleteAll(kept);

    QList<QObject *> rows;
    dropping->appendMenuItem(new MenuItemRepresentation, rows);
    QPointer<NeverAvailableRow> dropped = new NeverAvailableRow;
    // A dropping menu deletes the unavailable row, which the QPointer detects by turning null, and
    // it ignores a null row. Only the plain row is left.
    dropping->appendMenuItem(dropped, rows);
    dropping->appendMenuItem(nullptr, rows);
    QCOMPARE(rows.size(), 1);
    QVERIFY(dropped.isNull());
    qDeleteAll(rows);
}

void TestMenuDescriptionManager::datapointRowOfEachKind()
{
    DummyMenuDescription menu;
    ObdMetaDataPointEnum zoneIconEntry;
    // An enum entry named "ZoneIconType" is expected to produce the icon representation checked
    // below.
    zoneIconEntry.Index = 0x3463;
    zoneIconEntry.EnumName = QStringLiteral("ZoneIconType");
    auto zoneIcon = m_bench.make<MetaDataPointEnum>(&zoneIconEntry);

    QList<QObject *> rows;
    menu.appendDatapointItem(zoneIcon.get(), rows, false, QStringLiteral("Icon of zone 1"));
    menu.appendDatapointItem(dataPoint(0x3403), rows, true, QString());
    // A null datapoint adds no row, so 3 calls give 2 rows.
    menu.appendDatapointItem(nullptr, rows, false, QStringLiteral("none"));
    QCOMPARE(rows.size(), 2);

    const auto *icon = qobject_cast<MenuItemRepresentation *>(rows.at(0));
    QCOMPARE(QString::fromLatin1(icon->metaObject()->className()), QStringLiteral("MetaDataPointRepresentationIcon"));
    QCOMPARE(icon->name(), QStringLiteral("Icon of zone 1"));
    // The icon row was appended with readOnly false, so it is settable.
    QCOMPARE(icon->itemType(), MenuItemRepresentation::DATAPOINT_SETTABLE);

    // Without a name the row keeps the dictionary's; read-only as asked.
    const auto *mode = qobject_cast<MenuItemRepresentation *>(rows.at(1));
    QCOMPARE(QString::fromLatin1(mode->metaObject()->className()), QStringLiteral("MetaDataPointRepresentationEnum"));
    QCOMPARE(mode->name(), ObjectDictionaryHelper::getInstance()->getDataPointName(0x3403, 0, 1));
    QVERIFY(mode->readOnly());
    QCOMPARE(mode->itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
    // The rows are built without a parent, so qDeleteAll here is what frees them.
    QCOMPARE(mode->parent(), nullptr);
    qDeleteAll(rows);
}

void TestMenuDescriptionManager::datapointRowsOfUnitsAndNodes()
{
    DummyMenuDescription menu;
    QList<QObject *> rows;

    FakeFunctionUnit unit(&m_bench.node, &m_bench.handler);
    // The fake unit returns no datapoint for 0x3043, so that call adds nothing. The call with a
    // null unit adds nothing either, which leaves only the 0x3403 row.
    unit.missingIndexes.insert(0x3043);
    menu.appendFunctionUnitDatapoint(&unit, rows, 0x3403, -1, false, QString());
    menu.appendFunctionUnitDatapoint(&unit, rows, 0x3043, -1, false, QString());
    menu.appendFunctionUnitDatapoint(nullptr, rows, 0x3403, -1, false, QString());
    QCOMPARE(rows.size(), 1);

    PoolNode node;
    // The key 0x3043 * 256 matches PoolNode's lookup with subindex 0.
    node.dataPoints.insert(0x3043 * 256, dataPoint(0x3043));
    menu.appendInstallationDatapoint(&node, rows, 0x3043, 0, false, QStringLiteral("Summer time"));
    // 0x3403 is not in the pool, so no row is added. Together with the bench node's call below,
    // the count rises from 1 to 2.
    menu.appendInstallationDatapoint(&node, rows, 0x3403, 0, false, QString());
    menu.appendInstallationDatapoint(&m_bench.node, rows, 0x3043, 0, false, QString()); // no pool
    QCOMPARE(rows.size(), 2);
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(rows.at(1))->name(), QStringLiteral("Summer time"));
    // A setting of the whole installation: its editor names no appliance.
    QCOMPARE(qobject_cast<MetaDataPointRepresentation *>(rows.at(1))->editorTitle(), QStringLiteral("Summer time"));
    qDeleteAll(rows);
}

TAVRINO_TEST_MAIN(TestMenuDescriptionManager)
#include "tst_menudescriptionmanager.moc"
