/*
 * Checks the service-menu entries with Qt Test: their texts, when each counts as available given
 * the nodes, units and bus values, and which screen and model each opens when selected. init()
 * builds a bench node and a pool unit. It points the installation lookups at m_units and resets
 * the menu, access and screen-model singletons. It registers screen-model makers that record
 * "<model> <argument>" in m_made instead of building real models. Each test adds units through
 * unitOf or producerOf, writes bus bytes with setByte, and selects entries under a
 * NavigationProbe, then compares m_made and the opened pages. cleanup() undoes every singleton
 * change and checks that no deaeration object outlived its test.
 */
#include "app/accesshelper.h"
#include "app/activitynamescoolingrepresentation.h"
#include "app/activitynamesheatingrepresentation.h"
#include "app/advancedservicemenudescription.h"
#include "app/autofillingrepresentation.h"
#include "app/configurationnumberrepresentation.h"
#include "app/datamodel.h"
#include "app/deairationrepresentation.h"
#include "app/enablemanualheatdemand.h"
#include "app/errorhistoryrepresentation.h"
#include "app/factoryresetrepresentation.h"
#include "app/firmwareupdaterepresentation.h"
#include "app/functiongroupmenus.h"
#include "app/gascalibrationrepresentation.h"
#include "app/gastypeselectionrepresentation.h"
#include "app/holidayrepresentation.h"
#include "app/homescreenselection.h"
#include "app/inputtestrepresentation.h"
#include "app/installeroverview.h"
#include "app/installeroverviewrepresentation.h"
#include "app/loadtestrepresentation.h"
#include "app/manualheatdemandsetpoint.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/outputtestrepresentation.h"
#include "app/resetcanrepresentation.h"
#include "app/revertcommissioningrepresentation.h"
#include "app/savecommissioningrepresentation.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "app/servicenotificationrepresentation.h"
#include "app/showversionrepresentation.h"
#include "app/specializedfunctiongrouprepresentation.h"
#include "app/staticmenurepresentation.h"
#include "app/subindexselectionrepresentation.h"
#include "app/systemoverviewrepresentation.h"
#include "app/zoneconfigurationrepresentation.h"
#include "appliance/rulesengine.h"
#include "benchaddress.h"
#include "datapoints/imetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/iconpaths.h"
#include "foundation/installermode.h"
#include "foundation/makeunique.h"
#include "home/quickselectsequence.h"
#include "home/sequencerepresentation.h"
#include "menus/menudescriptioncatalogue.h"
#include "service/servicescreenmodels.h"
#include "system/ideairobject.h"
#include "system/igascalibrationservice.h"
#include "system/installationanswers.h"
#include "system/iproducer.h"
#include "system/systemconfigurationhelper.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fakenodeprovider.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "simplefunctionunits.h"
#include "testmain.h"

#include <QResource>
#include <QtTest>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// Stand for services the entries only hand on; never dereferenced.
char progressToken;
char waterPressureToken;
// Only the addresses matter: the deaeration and gas-calibration makers registered in init()
// compare the pointers they receive against these two to write "progress" and "water".
IProgressState *const Progress = reinterpret_cast<IProgressState *>(&progressToken);
IWaterPressureService *const WaterPressure = reinterpret_cast<IWaterPressureService *>(&waterPressureToken);

// Reports calibration as inactive and enabled, with availability taken from the public field;
// starting and stopping always return false.
class FakeGasCalibration : public IGasCalibrationService
{
public:
    bool isCalibrationActive() override { return false; }
    bool isCalibrationAvailable() override { return available; }
    bool isCalibrationEnabled() override { return true; }
    bool startCalibration() override { return false; }
    bool stopCalibration() override { return false; }
    // Read by isCalibrationAvailable; unitRules switches it on to make
    // GasCalibrationRepresentation available.
    bool available = false;
};

// Counts live instances through the shared counter: the constructor increments it and the
// destructor decrements it, so cleanup() can detect an object that was never deleted.
class FlaggedDeair : public IDeairObject
{
public:
    FlaggedDeair(bool flag, int *alive)
        : flag(flag)
        , alive(alive)
    {
        ++*alive;
    }
    ~FlaggedDeair() override { --*alive; }
    bool isDeairationActive() override { return false; }
    bool isDeairationAvailable() override { return true; }
    // Returns the flag copied from the producer at creation; deaerationOffer shows the deaeration
    // entry following it.
    bool isStatusByte0Bit5Set() override { return flag; }
    IProgressState *getDeairationProgress() override { return nullptr; }
    bool startDeairation() override { return false; }
    bool stopDeairation() override { return false; }
    bool flag;
    int *alive;
};

// A node whose datapoints are those of a unit on the bench, as far as it
// offers them, with the services the entries ask for.
class ServiceNode : public FakeNode
{
public:
    ServiceNode(uint8_t nodeId, IFunctionUnit *pool)
        : FakeNode(Line, nodeId)
        , pool(pool)
    {}
    // Records every request in asked as hex index and subindex, so index 0x5016 with subIndex -1
    // gives "5016/-1". Entries in fixed win over the pool. Otherwise the pool's datapoint is
    // returned only when the index is in offered, and null for everything else.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        asked.append(QStringLiteral("%1/%2").arg(objectIndex, 0, 16).arg(subIndex));
        if (fixed.contains(objectIndex))
            return fixed.value(objectIndex);
        return offered.contains(objectIndex) ? pool->getMetaDataPoint(objectIndex, subIndex) : nullptr;
    }
    // A forced query always gets false; only an unforced one sees the cooling field.
    bool isCoolingSupported(bool force) override { return !force && cooling; }
    IOutputTestObject *getOutputTestObject() override { return outputTest; }
    QVector<IMetaDataPoint *> getInputTestDataPoints() override { return inputTest; }
    // When serviceTokens is off both service getters return null, which the real screen models in
    // deaerationWizardRegistered expect.
    IProgressState *getProgressState() override { return serviceTokens ? Progress : nullptr; }
    IWaterPressureService *getWaterPressureService() override { return serviceTokens ? WaterPressure : nullptr; }
    IGasCalibrationService *getGasCalibrationService() override { return gasCalibration; }

    // Not owned; in init() it is m_pool, whose datapoints live on the bench node.
    IFunctionUnit *pool;
    // Off for a real screen model, which uses the services.
    bool serviceTokens = true;
    // Indexes forwarded to the pool; left empty, the node offers no datapoints except those in
    // fixed.
    QSet<int> offered;
    // Datapoints the dictionary does not know, by object index.
    QHash<int, IMetaDataPoint *> fixed;
    // Never cleared, but init() builds a new node for each test, so it only holds the current
    // test's requests.
    QStringList asked;
    bool cooling = false;
    IOutputTestObject *outputTest = nullptr;
    QVector<IMetaDataPoint *> inputTest;
    IGasCalibrationService *gasCalibration = nullptr;
};

// A unit of a type that can make deaeration objects.
class CountingProducerUnit : public FakeFunctionUnit, public IProducer
{
public:
    // The counter pointer is handed to every FlaggedDeair this unit creates, so cleanup() sees
    // them all.
    CountingProducerUnit(INode *node, BusQueryHandler *bus, uint32_t type, int *alive)
        : FakeFunctionUnit(node, bus)
        , alive(alive)
    {
        functionGroupType = type;
    }
    ILoadTest *getLoadTest() override { return nullptr; }
    ILoadTest *getCombustionLoadTest() override { return nullptr; }
    bool isModulatingBurner() override { return false; }
    IServiceObject *getServiceObject() override { return nullptr; }
    // Each call makes a new object carrying the flag's current value; the caller takes it over and
    // must delete it, or the count checked in cleanup() stays above zero.
    IDeairObject *createDeairObject() override { return new FlaggedDeair(deaerationFlag, alive); }
    bool deaerationFlag = false;
    int *alive;
};

// Group id, variant and subtype of a function-group type.
std::tuple<int, int, int> typeOf(uint32_t type)
{
    // Low 16 bits are the group id, bits 16 to 23 the variant and the top byte the subtype:
    // 0x05001020 gives (0x1020, 0, 5) and 0x00010318 gives (0x0318, 1, 0).
    return std::make_tuple(int(type & 0xFFFF), int((type >> 16) & 0xFF), int(type >> 24));
}

// A sequence whose commit always succeeds and counts calls, with exactly two editor screens titled
// "First" and "Second".
class TwoStepSequence : public QuickSelectSequence
{
public:
    TwoStepSequence()
        : QuickSelectSequence(nullptr)
    {}
    bool commit() override
    {
        ++commits;
        return true;
    }
    void populateScreens() override
    {
        // Appends to mScreens on each call; sequenceEntry relies on the resulting count of two.
        for (const char *title : {"First", "Second"}) {
            mScreens.push_back(std::make_unique<Screen>(
                std::make_shared<DataModel>(QString::fromLatin1(title), QString()), QStringLiteral("EditorScreen")));
        }
    }
    int commits = 0;
};

// Returns the class name of each item in order, so tests can compare the rows a menu builds.
QStringList classes(const QList<QObject *> &items)
{
    QStringList names;
    for (QObject *item : items)
        names.append(QString::fromLatin1(item->metaObject()->className()));
    return names;
}

// Casts without checking, so every item must be a MenuItemRepresentation.
QStringList names(const QList<QObject *> &items)
{
    QStringList result;
    for (QObject *item : items)
        result.append(static_cast<MenuItemRepresentation *>(item)->name());
    return result;
}

} // namespace

// Qt Test runs init() before and cleanup() after every slot and every data row, so units, nodes
// and singleton settings start fresh each time.
class TestServiceEntries : public QObject
{
    Q_OBJECT

    static inline const QString BrandingBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/branding.rcc");

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void entriesOpenTheirScreen_data();
    void entriesOpenTheirScreen();
    void nodeRules();
    void autoFilling_data();
    void autoFilling();
    void unitRules();
    void firmwareUpdate_data();
    void firmwareUpdate();
    void deaerationOffer();
    void deaerationWizard();
    void deaerationWizardRegistered();
    void gasCalibrationWizard();
    void gasTypeSelection();
    void sequenceEntry();
    void mainMenu_data();
    void mainMenu();
    void advancedServiceMenu();
    void costCalculation();
    void antiLegionella();
    void manualHeatDemand();
    void installerAccessEntry_data();
    void installerAccessEntry();
    void installerAccessTile();
    void tileOpensItsMenu_data();
    void tileOpensItsMenu();

private:
    // Units are searched in insertion order by the lookup installed in init(), and the first match
    // wins.
    void addUnit(IFunctionUnit *unit) { m_units.append(unit); }
    FakeFunctionUnit *unitOf(uint32_t type);
    CountingProducerUnit *producerOf(uint32_t type);
    void setByte(uint16_t index, int subIndex, int value);
    // The access dialogs, as stand-ins that note their page's name.
    void recordAccessDialogs(QStringList *dialogs);

    // The bench supplies the bus handler and node that the pool unit reads datapoint values
    // through.
    DataPointBench m_bench {Line, NodeId, QStringLiteral("Boiler - 1A")};
    FakeNodeProvider m_nodes;
    QList<IFunctionUnit *> m_units;
    // Owns every unit made by unitOf and producerOf; cleared in cleanup() before the node they
    // point at is released.
    std::vector<std::unique_ptr<FakeFunctionUnit>> m_owned;
    std::unique_ptr<FakeFunctionUnit> m_pool;
    std::unique_ptr<ServiceNode> m_node;
    // Number of FlaggedDeair objects alive right now; must be back to zero at cleanup().
    int m_deairObjects = 0;
    // What the makers were asked for: "<model> <argument>".
    QStringList m_made;
    // Keeps the object handed to the recording deaeration maker alive, so a test can see the count
    // at one before releasing it.
    std::unique_ptr<IDeairObject> m_handedDeair;
};

// Both steps must succeed: the dictionary gives datapoint names, and the bundle holds the icon
// files mainMenu checks for.
void TestServiceEntries::initTestCase()
{
    QVERIFY(openSampleDictionary());
    QVERIFY(QResource::registerResource(BrandingBundle));
}

void TestServiceEntries::cleanupTestCase()
{
    QResource::unregisterResource(BrandingBundle);
    closeSampleDictionary();
}

void TestServiceEntries::init()
{
    m_bench.setUp();
    // The pool sits on the bench node, not on ServiceNode, so its datapoints read the values
    // setByte writes.
    m_pool = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler);
    m_node = std::make_unique<ServiceNode>(NodeId, m_pool.get());
    // The only node listed unless a test adds one, as nodeRules does.
    m_nodes.nodes = {m_node.get()};
    m_units.clear();
    m_made.clear();
    InstallationAnswers answers;
    // A negative variant or subtype matches any value. A request for id 0x0318 with variant 0
    // skips a unit typed 0x00010318, whose variant is 1.
    answers.functionUnitByType = [this](uint16_t id, int variant, int subtype) -> IFunctionUnit * {
        for (IFunctionUnit *unit : qAsConst(m_units)) {
            int unitId = 0;
            int unitVariant = 0;
            int unitSubtype = 0;
            std::tie(unitId, unitVariant, unitSubtype) = typeOf(unit->getFunctionGroupType());
            if (unitId == id && (variant < 0 || variant == unitVariant) && (subtype < 0 || subtype == unitSubtype))
                return unit;
        }
        return nullptr;
    };
    answers.nodes = &m_nodes;
    setInstallationAnswers(answers);

    // Descriptions are rebuilt for each test, so one that a test alters, as tileOpensItsMenu does
    // to the main menu's screen name, is fresh in the next.
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(&createMenuDescriptionCatalogue);
    MenuDescriptionManager::instance().createMenuDescriptions();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    RulesEngine::instance().invalidate();

    ScreenModelFactory &factory = ScreenModelFactory::instance();
    factory.resetForTesting();
    // These makers take no argument and record just the model name; their models carry the title
    // "Title".
    for (const char *name : {"ErrorHistoryDataModel", "ActivityNamesHeatingDataModel", "ActivityNamesCoolingDataModel",
                             "ShowVersionDataModel", "SubIndexSelectionDataModel", "OutputTestDataModel",
                             "FirmwareUpdateDataModel", "ResetCANDataModel", "SaveCommissioningDataModel",
                             "RevertCommissioningDataModel", "FactoryResetDataModel", "InstallerOverviewDataModel",
                             "MainScreenDataModel"}) {
        const QString model = QString::fromLatin1(name);
        factory.registerModel(model, [this, model] {
            m_made.append(model);
            return std::make_shared<DataModel>(QStringLiteral("Title"), QString());
        });
    }
    // Node makers record " node" or " null" after the name; entries built without a node give "
    // null".
    for (const char *name :
         {"ServiceNotificationDataModel", "ConfigurationNumberDataModel", "AutoFillingDataModel", "LoadTestDataModel",
          "InputTestDataModel"}) {
        const QString model = QString::fromLatin1(name);
        factory.registerNodeModel(model, [this, model](INode *node) {
            m_made.append(model + (node ? QStringLiteral(" node") : QStringLiteral(" null")));
            return std::make_shared<DataModel>(QString(), QString());
        });
    }
    // The unit maker dereferences its unit to record the unit's name.
    factory.registerUnitModel(QStringLiteral("SpecializedFunctionGroupDataModel"), [this](IFunctionUnit *unit) {
        m_made.append(QStringLiteral("SpecializedFunctionGroupDataModel ") + unit->getName());
        return std::make_shared<DataModel>(QString(), QString());
    });
    factory.registerMenuModel(QStringLiteral("GenericSequenceMenuDataModel"), [this](MenuDescription *menu) {
        m_made.append(QStringLiteral("GenericSequenceMenuDataModel ") + menu->name());
        return std::make_shared<DataModel>(QString(), QString());
    });
    // Records five words in order: deaeration object or null, progress service, pressure datapoint
    // index in hex, water service, and manual or event. deaerationWizard expects "deair progress
    // 5013 water manual".
    factory.registerDeairationWizard([this](std::unique_ptr<IDeairObject> deair, IProgressState *progress,
                                            IMetaDataPoint *pressure, IWaterPressureService *water, bool manual) {
        m_made.append(QStringLiteral("DeairationWizardDataModel %1 %2 %3 %4 %5")
                          .arg(deair ? "deair" : "null", progress == Progress ? "progress" : "other",
                               pressure ? QString::number(pressure->getIndex(), 16) : QStringLiteral("null"),
                               water == WaterPressure ? "water" : "other", manual ? "manual" : "event"));
        // Taking the object here keeps it alive after the maker returns, which deaerationWizard
        // checks.
        m_handedDeair = std::move(deair);
        return std::make_shared<DataModel>(QString(), QString());
    });
    // Same five-word record as the deaeration maker, except the first word says whether the node's
    // own calibration service was passed.
    factory.registerGasCalibrationWizard([this](IGasCalibrationService *service, IProgressState *progress,
                                                IMetaDataPoint *pressure, IWaterPressureService *water, bool manual) {
        m_made.append(QStringLiteral("GasCalibrationWizardDataModel %1 %2 %3 %4 %5")
                          .arg(service == m_node->gasCalibration ? "service" : "other",
                               progress == Progress ? "progress" : "other",
                               pressure ? QString::number(pressure->getIndex(), 16) : QStringLiteral("null"),
                               water == WaterPressure ? "water" : "other", manual ? "manual" : "event"));
        return std::make_shared<DataModel>(QString(), QString());
    });
}

// Undoes the singleton settings first, then releases units before the node they reference, and
// tears the bench down last.
void TestServiceEntries::cleanup()
{
    ScreenModelFactory::instance().resetForTesting();
    AdvancedServiceMenuDescription::setCommissioningSettingsTest(nullptr);
    AccessHelper::instance().setDialogFactories(nullptr, nullptr);
    setHomeScreenInstallation({});
    setInstallationAnswers({});
    FirmwareUpdateManager::instance().getFirmwareFiles().clear();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
    m_handedDeair.reset();
    m_owned.clear();
    m_node.reset();
    m_pool.reset();
    m_bench.tearDown();
    // Any FlaggedDeair still alive fails the test here, after every owner has been released.
    QCOMPARE(m_deairObjects, 0);
}

// Both access dialogs append their page name and return a Screen whose page and title are that
// name. The confirm dialog ignores the callback it is given, so confirming ends nothing.
void TestServiceEntries::recordAccessDialogs(QStringList *dialogs)
{
    const auto dialog = [dialogs](const QString &page) {
        dialogs->append(page);
        return tavrino::make_unique<Screen>(std::make_shared<DataModel>(page, QString()), page);
    };
    AccessHelper::instance().setDialogFactories([dialog] { return dialog(QStringLiteral("CodeEntry")); },
                                                [dialog](std::function<void()>) {
                                                    return dialog(QStringLiteral("ConfirmScreen"));
                                                });
}

// The new unit lives on m_node, is named "Unit " plus its type in hex, and is registered for the
// type lookup.
FakeFunctionUnit *TestServiceEntries::unitOf(uint32_t type)
{
    m_owned.push_back(std::make_unique<FakeFunctionUnit>(m_node.get(), &m_bench.handler));
    FakeFunctionUnit *unit = m_owned.back().get();
    unit->functionGroupType = type;
    unit->name = QStringLiteral("Unit %1").arg(type, 0, 16);
    addUnit(unit);
    return unit;
}

CountingProducerUnit *TestServiceEntries::producerOf(uint32_t type)
{
    // Made with new so it can be stored as the FakeFunctionUnit base in m_owned, which then
    // deletes it.
    auto *unit = new CountingProducerUnit(m_node.get(), &m_bench.handler, type, &m_deairObjects);
    m_owned.emplace_back(unit);
    addUnit(unit);
    return unit;
}

void TestServiceEntries::setByte(uint16_t index, int subIndex, int value)
{
    // Writes one byte at the given subindex of the bench node; the value is cut to a char.
    m_bench.bus.setValue(Line, NodeId, index, uint8_t(subIndex), QByteArray(1, char(value)));
}

using EntryMaker = std::function<MenuItemRepresentation *()>;
// Registers the maker type so a std::function can be a data column.
Q_DECLARE_METATYPE(EntryMaker)

void TestServiceEntries::entriesOpenTheirScreen_data()
{
    QTest::addColumn<EntryMaker>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("page");

    // Each row gives the maker, the expected texts, the recorded model (empty when none is
    // expected) and the page that should open.
    auto row = [](const char *tag, EntryMaker make, const char *title, const char *description, const char *model,
                  const char *page) {
        QTest::newRow(tag) << make << title << description << model << page;
    };
    row("error history", [] { return new ErrorHistoryRepresentation; }, "ERROR_HISTORY_TITLE",
        "ERROR_HISTORY_DESCRIPTION", "ErrorHistoryDataModel", "ErrorHistoryScreen");
    row("service notification", [] { return new ServiceNotificationRepresentation; }, "SERVICE_NOTIFICATION_TITLE",
        "SERVICE_NOTIFICATION_DESCRIPTION", "ServiceNotificationDataModel null", "MultipleListViews");
    row("heating names", [] { return new ActivityNamesHeatingRepresentation; }, "ACTIVITY_NAMES_HEATING_TITLE",
        "ACTIVITY_NAMES_HEATING_SET_DESCRIPTION", "ActivityNamesHeatingDataModel", "ListViewMenu");
    row("cooling names", [] { return new ActivityNamesCoolingRepresentation; }, "ACTIVITY_NAMES_COOLING_TITLE",
        "ACTIVITY_NAMES_COOLING_SET_DESCRIPTION", "ActivityNamesCoolingDataModel", "ListViewMenu");
    row("versions", [] { return new ShowVersionRepresentation; }, "VERSION_INFO_TITLE", "VERSION_INFO_DESCRIPTION",
        "ShowVersionDataModel", "MultipleListViews");
    row("configuration numbers", [] { return new ConfigurationNumberRepresentation; }, "CN_NUMBERS_TITLE",
        "CN_NUMBERS_SET_DESCRIPTION", "ConfigurationNumberDataModel null", "ConfigurationNumberScreen");
    row("auto filling", [] { return new AutoFillingRepresentation; }, "AUTO_FILLING_TITLE",
        "AUTO_FILLING_CONFIGURE_DESCRIPTION", "AutoFillingDataModel null", "WaterPressureFillingScreen");
    row("load test", [] { return new LoadTestRepresentation; }, "LOAD_TEST_TITLE", "LOAD_TEST_DESCRIPTION",
        "LoadTestDataModel null", "LoadTestMenuScreen");
    row("burner grid", [] { return new SubIndexSelectionRepresentation; }, "MODULATION_BURNER_CONFIGURE_TITLE",
        "MODULATION_BURNER_CONFIGURE_DESCRIPTION", "SubIndexSelectionDataModel", "ModulatingBurnerGridView");
    row("output test", [] { return new OutputTestRepresentation; }, "OUTPUT_TEST_TITLE", "OUTPUT_TEST_DESCRIPTION",
        "OutputTestDataModel", "OutputTestMenuScreen");
    row("input test", [] { return new InputTestRepresentation; }, "INPUT_TEST_TITLE", "INPUT_TEST_DESCRIPTION",
        "InputTestDataModel null", "MultipleListViews");
    // The holiday entry gets no recorded model; its row is checked through the opened model class
    // instead.
    row("holiday", [] { return new HolidayRepresentation; }, "HOLIDAY_MODE_TITLE", "HOLIDAY_MODE_CONFIGURE_DESCRIPTION",
        "", "ListViewMenu");
    row("firmware", [] { return new FirmwareUpdateRepresentation; }, "FIRMWARE_UPDATE_TITLE",
        "FIRMWARE_UPDATE_DESCRIPTION", "FirmwareUpdateDataModel", "FirmwareUpdateScreen");
    row("local bus", [] { return new ResetCANRepresentation; }, "LOCAL_BUS_AUTODETECT_TITLE",
        "LOCAL_BUS_AUTODETECT_DESCRIPTION", "ResetCANDataModel", "ConfirmScreen");
    row("save commissioning", [] { return new SaveCommissioningRepresentation; },
        "COMMISSIONING_SETTINGS_SAVE_AS_TITLE", "COMMISSIONING_SETTIGS_SAVE_AS_DESCRIPTION",
        "SaveCommissioningDataModel", "ConfirmScreen");
    row("revert commissioning", [] { return new RevertCommissioningRepresentation; },
        "COMMISSIONING_SETTINGS_REVERT_TITLE", "COMMISSIONING_SETTINGS_REVERT_DESCRIPTION",
        "RevertCommissioningDataModel", "ConfirmScreen");
    row("factory reset", [] { return new FactoryResetRepresentation; }, "FACTORY_RESET_TITLE",
        "FACTORY_RESET_DESCRIPTION", "FactoryResetDataModel", "ConfirmScreen");
    row("installer overview", [] { return new InstallerOverviewRepresentation; }, "INSTALLER_SETUP_TITLE",
        "INSTALLER_SETUP_DESCRIPTION", "InstallerOverviewDataModel", "InstallerOverview");
    row("system overview", [] { return new SystemOverviewRepresentation; }, "SYSTEM_OVERVIEW_TITLE",
        "SYSTEM_OVERVIEW_DESCRIPTION", "MainScreenDataModel", "MainScreen");
}

void TestServiceEntries::entriesOpenTheirScreen()
{
    QFETCH(EntryMaker, make);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, model);
    QFETCH(QString, page);

    NavigationProbe probe;
    // The entry is owned here and deleted at the end of the row.
    std::unique_ptr<MenuItemRepresentation> entry(make());
    // No translation is loaded: the texts are their ids.
    QCOMPARE(entry->name(), title);
    QCOMPARE(entry->description(), description);
    QCOMPARE(entry->itemType(), MenuItemRepresentation::STATIC_MENU);
    // Every entry built by its default constructor has order 0, no icon, no value and relevance
    // level 0.
    QCOMPARE(entry->order(), 0.0F);
    QVERIFY(entry->icon().isEmpty());
    QVERIFY(entry->value().isEmpty());
    QCOMPARE(entry->getWizardRelevanceLevel(), 0);

    // One selection must give exactly one recorded model (or none), one opened page and one
    // request.
    entry->onSelected();
    QCOMPARE(m_made, model.isEmpty() ? QStringList() : QStringList {model});
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.first().page, page);
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    // The holiday entry builds its own model, which shows up as HolidayDataModel.
    if (model.isEmpty())
        QCOMPARE(probe.opened.first().modelClass, QStringLiteral("HolidayDataModel"));
    // The system overview's model shows an empty title, although the registered maker gives its
    // models the title "Title".
    if (page == QLatin1String("MainScreen"))
        QVERIFY(probe.topModel()->title().isEmpty());

    // Without a maker nothing opens.
    ScreenModelFactory::instance().resetForTesting();
    // Collects the log output of the failed maker lookups.
    LogCapture log;
    entry->onSelected();
    QCOMPARE(probe.opened.size(), model.isEmpty() ? 2 : 1);
}

void TestServiceEntries::nodeRules()
{
    // With only the first node, which offers nothing, all four entries are unavailable.
    ActivityNamesCoolingRepresentation cooling;
    LoadTestRepresentation loadTest;
    OutputTestRepresentation outputTest;
    InputTestRepresentation inputTest;
    QVERIFY(!cooling.isAvailable());
    QVERIFY(!loadTest.isAvailable());
    QVERIFY(!outputTest.isAvailable());
    QVERIFY(!inputTest.isAvailable());

    // A second active node has what the first lacks.
    FakeFunctionUnit secondPool(&m_bench.node, &m_bench.handler);
    // Node 4 has its own pool, so its datapoints are independent of the first node's.
    ServiceNode second(4, &secondPool);
    m_nodes.nodes.append(&second);
    second.cooling = true;
    second.offered = {0x50AC};
    // Points at a char; only a non-null object is needed here.
    second.outputTest = reinterpret_cast<IOutputTestObject *>(&progressToken);
    second.inputTest = {secondPool.getMetaDataPoint(0x50AC, 0)};
    QVERIFY(cooling.isAvailable());
    QVERIFY(loadTest.isAvailable());
    QVERIFY(outputTest.isAvailable());
    QVERIFY(inputTest.isAvailable());
    // Removed before the local node goes out of scope, since m_nodes outlives it.
    m_nodes.nodes.removeAll(&second);
}

// The rows vary whether the unit exists, whether it offers the datapoint, and which byte the bus
// holds.
void TestServiceEntries::autoFilling_data()
{
    QTest::addColumn<bool>("unit");
    QTest::addColumn<bool>("datapoint");
    QTest::addColumn<int>("value"); // -1: unreadable
    QTest::addColumn<bool>("available");

    QTest::newRow("no unit") << false << true << 1 << false;
    QTest::newRow("no datapoint") << true << false << 1 << false;
    QTest::newRow("unreadable") << true << true << -1 << false;
    QTest::newRow("off") << true << true << 0 << false;
    QTest::newRow("on") << true << true << 1 << true;
    QTest::newRow("2") << true << true << 2 << true;
}

void TestServiceEntries::autoFilling()
{
    QFETCH(bool, unit);
    QFETCH(bool, datapoint);
    QFETCH(int, value);
    QFETCH(bool, available);

    if (unit) {
        // Type 0x0000030D splits into id 0x030D, variant 0, subtype 0.
        FakeFunctionUnit *filling = unitOf(0x0000030D);
        // Hiding 0x304D makes the unit answer without that datapoint.
        if (!datapoint)
            filling->missingIndexes.insert(0x304D);
    }
    // A value of -1 writes nothing, leaving the datapoint without a value on the bus.
    if (value >= 0)
        setByte(0x304D, 0, value);
    // Available only with the unit, its datapoint and a readable non-zero value: rows 1 and 2 are
    // on, 0 and unreadable are off.
    QCOMPARE(AutoFillingRepresentation().isAvailable(), available);
}

void TestServiceEntries::unitRules()
{
    // All three entries start unavailable because no unit exists yet.
    SubIndexSelectionRepresentation burnerGrid;
    GasTypeSelectionRepresentation gasType;
    GasCalibrationRepresentation gasCalibration;
    QVERIFY(!burnerGrid.isAvailable());
    QVERIFY(!gasType.isAvailable());
    QVERIFY(!gasCalibration.isAvailable());

    // 0x61011001 is id 0x1001, variant 1, subtype 0x61; 0x62011001 differs only in subtype 0x62,
    // and only that one enables the burner grid.
    unitOf(0x61011001); // another subtype
    QVERIFY(!burnerGrid.isAvailable());
    unitOf(0x62011001);
    QVERIFY(burnerGrid.isAvailable());

    // The gas burner: variant 0, subtype 5.
    FakeFunctionUnit *burner = unitOf(0x05001020);
    // The gas type entry needs the burner to offer 0x222C.
    burner->missingIndexes.insert(0x222C);
    QVERIFY(!gasType.isAvailable());
    burner->missingIndexes.clear();
    QVERIFY(gasType.isAvailable());

    FakeGasCalibration service;
    // The calibration entry needs the node's service, and it also needs that service to report
    // itself available.
    QVERIFY(!gasCalibration.isAvailable()); // the node has no service
    m_node->gasCalibration = &service;
    QVERIFY(!gasCalibration.isAvailable());
    service.available = true;
    QVERIFY(gasCalibration.isAvailable());
}

void TestServiceEntries::firmwareUpdate_data()
{
    // Levels are cast to the access enum: 1 user, 2 installer, 5 chimney.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("available");

    QTest::newRow("user with files") << 1 << true << false;
    QTest::newRow("installer with files") << 2 << true << true;
    QTest::newRow("chimney with files") << 5 << true << true;
    QTest::newRow("installer without files") << 2 << false << false;
}

void TestServiceEntries::firmwareUpdate()
{
    QFETCH(int, level);
    QFETCH(bool, files);
    QFETCH(bool, available);

    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(level));
    if (files)
        FirmwareUpdateManager::instance().getFirmwareFiles().append(QStringLiteral("update.swu"));
    // Needs both files and an access level above user.
    QCOMPARE(FirmwareUpdateRepresentation().isAvailable(), available);
}

void TestServiceEntries::deaerationOffer()
{
    DeairationRepresentation entry;
    QVERIFY(!entry.isAvailable());

    // The offer follows the status record's deaeration flag of any variant,
    // and the object asked is released again.
    CountingProducerUnit *deaeration = producerOf(0x00010318);
    QVERIFY(!entry.isAvailable());
    deaeration->deaerationFlag = true;
    QVERIFY(entry.isAvailable());
    // Asking for availability creates a deaeration object and deletes it again.
    QCOMPARE(m_deairObjects, 0);

    // Available, yet with neither a variant-0 unit nor a producer there is
    // nothing to run the wizard on.
    NavigationProbe probe;
    // No model is made and no page opens.
    entry.onSelected();
    QVERIFY(probe.opened.isEmpty());
    QVERIFY(m_made.isEmpty());
}

void TestServiceEntries::deaerationWizard()
{
    // Stands in for the water pressure 0x5016.
    m_node->fixed.insert(0x5016, m_pool->getMetaDataPoint(0x5013, 0));
    NavigationProbe probe;
    DeairationRepresentation entry;

    // The producer serves when there is no variant-0 deaeration unit.
    producerOf(0x00010318);
    producerOf(0x01011001);
    entry.onSelected();
    QCOMPARE(m_made, QStringList {QStringLiteral("DeairationWizardDataModel deair progress 5013 water manual")});
    // The pressure is looked up with subindex -1.
    QVERIFY(m_node->asked.contains(QStringLiteral("5016/-1")));
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.first().page, QStringLiteral("BackgroundOnlyScreen"));
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    // The object created for the wizard is still alive because m_handedDeair holds it.
    QCOMPARE(m_deairObjects, 1); // handed over to the wizard
    m_handedDeair.reset();
}

// With the service layer's own maker the row opens the real wizard, which
// owns the deaeration object and starts on its landing (manual, idle).
void TestServiceEntries::deaerationWizardRegistered()
{
    // The recording makers are replaced by the service layer's real ones.
    ScreenModelFactory::instance().resetForTesting();
    registerServiceScreenModels();
    m_node->serviceTokens = false;
    m_node->fixed.insert(0x5016, m_pool->getMetaDataPoint(0x5013, 0));
    // 0x00000318 is id 0x0318 with variant 0.
    producerOf(0x00000318)->deaerationFlag = true;
    {
        NavigationProbe probe;
        DeairationRepresentation().onSelected();
        // QTRY_COMPARE runs the event loop until the landing page opens or the wait times out.
        QTRY_COMPARE(probe.opened.size(), 2);
        QCOMPARE(probe.opened.at(0).page, QStringLiteral("BackgroundOnlyScreen"));
        QCOMPARE(probe.opened.at(0).modelClass, QStringLiteral("DeairationWizardDataModel"));
        QCOMPARE(probe.opened.at(1).page, QStringLiteral("PreparationLandingScreen"));
        QCOMPARE(probe.opened.at(1).modelClass, QStringLiteral("DeairationLandingDataModel"));
        // The probe is still in scope here, and the deaeration object with it.
        QCOMPARE(m_deairObjects, 1);
    }
    // Gone with the wizard.
    QCOMPARE(m_deairObjects, 0);
}

void TestServiceEntries::gasCalibrationWizard()
{
    NavigationProbe probe;
    GasCalibrationRepresentation entry;
    // Without a calibration service, selecting makes nothing.
    entry.onSelected();
    QVERIFY(m_made.isEmpty());

    FakeGasCalibration service;
    m_node->gasCalibration = &service;
    // Offering 0x5013 lets the pressure lookup, asked with subindex -1, find a datapoint.
    m_node->offered = {0x5013};
    // Same gas burner type as in unitRules: id 0x1020, variant 0, subtype 5.
    unitOf(0x05001020);
    entry.onSelected();
    QVERIFY(m_node->asked.contains(QStringLiteral("5013/-1")));
    QCOMPARE(m_made, QStringList {QStringLiteral("GasCalibrationWizardDataModel service progress 5013 water manual")});
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.first().page, QStringLiteral("BackgroundOnlyScreen"));
}

void TestServiceEntries::gasTypeSelection()
{
    NavigationProbe probe;
    GasTypeSelectionRepresentation entry;
    entry.onSelected();
    // The entry opens the gas selection menu through the generic sequence maker.
    QCOMPARE(m_made, QStringList {QStringLiteral("GenericSequenceMenuDataModel SystemSettingsGasSelectionMenu")});
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.first().page, QStringLiteral("BackgroundOnlyScreen"));

    // Without a catalogue the menu lookup fails, nothing new opens and the failure is logged.
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
    LogCapture log;
    entry.onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QVERIFY(log.contains(QStringLiteral("Menu Description SystemSettingsGasSelectionMenu was not found")));
}

void TestServiceEntries::sequenceEntry()
{
    TwoStepSequence sequence;
    SequenceRepresentation entry(QStringLiteral("Boost"), QStringLiteral("Installer"), &sequence);
    // The description is the translated "SET_INTO_MODE" text followed by the name.
    QCOMPARE(entry.description(), qtTrId("SET_INTO_MODE") + QStringLiteral("Boost"));
    QCOMPARE(entry.name(), QStringLiteral("Boost"));
    QCOMPARE(entry.icon(), getIconPath(QStringLiteral("Installer"), false, false));
    QCOMPARE(entry.iconSelected(), getIconPath(QStringLiteral("Installer"), true, false));
    QCOMPARE(entry.sequence(), &sequence);

    QCOMPARE(entry.currentScreenIndex(), 0);
    // The entry itself does not clamp: going back from 0 gives -1, and 5 plus one gives 6.
    entry.previousScreen();
    QCOMPARE(entry.currentScreenIndex(), -1);
    entry.setCurrentScreenIndex(5);
    entry.nextScreen();
    QCOMPARE(entry.currentScreenIndex(), 6);

    // The sequence clamps: index 6 of two steps shows the second.
    NavigationProbe probe;
    entry.onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.topModel()->title(), QStringLiteral("Second"));
    QCOMPARE(entry.numberOfScreens(), 2);
    // The notice returns its text unchanged with type 0 and calls commit once.
    const QuickSelectSequence::CommitNotice notice = entry.commitWithNotice(QStringLiteral("changed"));
    QCOMPARE(notice.type, 0);
    QCOMPARE(notice.text, QStringLiteral("changed"));
    QCOMPARE(sequence.commits, 1);
}

void TestServiceEntries::mainMenu_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QStringList>("rows");

    // The row lists hold class names; the tile is InstallerOverview and the settings rows are
    // StaticMenuRepresentation.
    const QString tile = QStringLiteral("InstallerOverview");
    const QString settings = QStringLiteral("StaticMenuRepresentation");
    const QString version = QStringLiteral("ShowVersionRepresentation");
    const QStringList installer {QStringLiteral("InstallerOverviewRepresentation"), settings, settings,
                                 QStringLiteral("ErrorHistoryRepresentation")};
    QTest::newRow("user") << 1 << false << QStringList {tile, settings, version};
    QTest::newRow("user, cascade")
        << 1 << true << QStringList {tile, settings, QStringLiteral("SystemOverviewRepresentation"), version};
    // Installer access adds four rows after the tile, so this row expects seven entries; a cascade
    // adds the system overview before the version row.
    QTest::newRow("installer") << 2 << false << (QStringList {tile} + installer + QStringList {settings, version});
    QTest::newRow("chimney, cascade")
        << 5 << true
        << (QStringList {tile} + installer
            + QStringList {settings, QStringLiteral("SystemOverviewRepresentation"), version});
}

void TestServiceEntries::mainMenu()
{
    QFETCH(int, level);
    QFETCH(bool, cascade);
    QFETCH(QStringList, rows);

    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(level));
    // Node 2 with this device type is the only active node the home screen sees.
    FakeNode manager(Line, 2);
    manager.deviceTypeHigh = 0x19;
    manager.deviceTypeLow = 0x0C;
    FakeFunctionUnit cascadeUnit;
    HomeScreenInstallation home;
    home.activeNodes = [&] { return QList<INode *> {&manager}; };
    // The cascade flag decides whether any unit lookup succeeds, which adds the system overview
    // row.
    home.functionUnitByType = [&](uint16_t, int, int) { return cascade ? &cascadeUnit : nullptr; };
    setHomeScreenInstallation(home);

    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("MainMenu"));
    QVERIFY(menu);
    QList<QObject *> items = menu->createMenuItems();
    QCOMPARE(classes(items), rows);

    // The menus the static rows open, and the icons.
    auto *first = static_cast<MenuItemRepresentation *>(items.first());
    // The first row is the access tile, whose text depends on the level.
    QCOMPARE(first->name(),
             level > 1 ? QStringLiteral("INSTALLER_ACCESS_DISABLE") : QStringLiteral("INSTALLER_ACCESS_ENABLE"));
    QCOMPARE(first->icon(), QStringLiteral("qrc:/resources/images/unselected/Installer.png"));
    QStringList menus;
    QStringList icons;
    for (QObject *item : qAsConst(items)) {
        // Only static rows add a menu name: three of them at installer level and one for users.
        if (auto *row = qobject_cast<StaticMenuRepresentation *>(item))
            menus.append(row->menuDescription()->name());
        auto *row = static_cast<MenuItemRepresentation *>(item);
        icons.append(QFileInfo(row->iconSelected()).completeBaseName());
        // mid(3) drops "qrc" from "qrc:/…", leaving a ":/…" resource path that QFile can check.
        QVERIFY2(QFile::exists(row->iconSelected().mid(3)), qPrintable(row->iconSelected()));
        QVERIFY2(QFile::exists(row->icon().mid(3)), qPrintable(row->icon()));
    }
    if (level > 1) {
        QCOMPARE(menus, (QStringList {QStringLiteral("CommissioningMenu"), QStringLiteral("AdvancedServiceMenu"),
                                      QStringLiteral("SystemSettingsMenu")}));
        QCOMPARE(icons.mid(0, 6), (QStringList {QStringLiteral("Installer"), QStringLiteral("Installer"),
                                                QStringLiteral("Installer"), QStringLiteral("Installer"),
                                                QStringLiteral("Installer"), QStringLiteral("Gear")}));
    } else {
        QCOMPARE(menus, QStringList {QStringLiteral("SystemSettingsMenu")});
        QCOMPARE(icons.mid(0, 2), (QStringList {QStringLiteral("Installer"), QStringLiteral("Gear")}));
    }
    // The last row is the version entry with the "Information" icon.
    QCOMPARE(icons.last(), QStringLiteral("Information"));
    // The caller owns the built items.
    qDeleteAll(items);
}

void TestServiceEntries::advancedServiceMenu()
{
    MenuDescription *menu =
        MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("AdvancedServiceMenu"));
    QVERIFY(menu);
    bool stored = false;
    // This check decides whether the revert row is added.
    AdvancedServiceMenuDescription::setCommissioningSettingsTest([&] { return stored; });
    QList<QObject *> items = menu->createMenuItems();
    QCOMPARE(classes(items),
             (QStringList {QStringLiteral("ConfigurationNumberRepresentation"), QStringLiteral("ResetCANRepresentation"),
                           QStringLiteral("SaveCommissioningRepresentation"),
                           QStringLiteral("FactoryResetRepresentation")}));
    qDeleteAll(items);

    stored = true;
    items = menu->createMenuItems();
    // The stored settings add the revert row at index 3, giving five rows.
    QCOMPARE(items.size(), 5);
    QCOMPARE(QString::fromLatin1(items.at(3)->metaObject()->className()),
             QStringLiteral("RevertCommissioningRepresentation"));
    for (QObject *item : qAsConst(items))
        QVERIFY(static_cast<MenuItemRepresentation *>(item)->icon().isEmpty());
    qDeleteAll(items);

    // By default the two commissioning files decide.
    AdvancedServiceMenuDescription::setCommissioningSettingsTest(nullptr);
    QTemporaryDir folder;
    SystemConfigurationEnvironment environment;
    environment.workingDirectory = folder.path() + QLatin1Char('/');
    setSystemConfigurationEnvironment(environment);
    QFile settings(folder.filePath(QStringLiteral("commissioningsettings")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.close();
    items = menu->createMenuItems();
    const int withOneFile = items.size();
    qDeleteAll(items);
    QFile identities(folder.filePath(QStringLiteral("commissioningextrasettings")));
    QVERIFY(identities.open(QIODevice::WriteOnly));
    identities.close();
    items = menu->createMenuItems();
    const int withBoth = items.size();
    qDeleteAll(items);
    // Reset before the comparisons, since a failing QCOMPARE returns early and would leave the
    // environment changed.
    setSystemConfigurationEnvironment(SystemConfigurationEnvironment());
    QCOMPARE(withOneFile, 4);
    QCOMPARE(withBoth, 5);
}

void TestServiceEntries::costCalculation()
{
    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("CostCalculation"));
    QVERIFY(menu);
    // The node offers only these three datapoints.
    m_node->offered = {0x233E, 0x233F, 0x2340};
    QList<QObject *> items = menu->createMenuItems();
    QStringList expected;
    // The expected names come from the dictionary for each index with arguments 0 and 1.
    for (uint16_t index : {0x233E, 0x233F, 0x2340})
        expected.append(ObjectDictionaryHelper::getInstance()->getDataPointName(index, 0, 1));
    // Fails if the dictionary gave no name, so the comparison below cannot pass on empty names.
    QVERIFY(!expected.first().isEmpty());
    QCOMPARE(names(items), expected);
    for (QObject *item : qAsConst(items))
        QCOMPARE(static_cast<MenuItemRepresentation *>(item)->itemType(), MenuItemRepresentation::DATAPOINT_SETTABLE);
    qDeleteAll(items);

    // The master is node 1 of line 0.
    m_nodes.nodes = {};
    QVERIFY(menu->createMenuItems().isEmpty());
}

void TestServiceEntries::antiLegionella()
{
    MenuDescription *menu =
        MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("AntiLegionellaMenu"));
    QVERIFY(menu);
    // No unit gives no rows.
    QVERIFY(menu->createMenuItems(nullptr).isEmpty());

    // 0x07000140 is id 0x0140, variant 0, subtype 7.
    FakeFunctionUnit *hotWater = unitOf(0x07000140);
    // The unit's own subindex 1 is the subindex every row shows.
    hotWater->ownSubIndex = 1;
    hotWater->missingIndexes.insert(0x3456);
    QList<QObject *> items = menu->createMenuItems(hotWater);
    QStringList rows;
    for (QObject *item : qAsConst(items)) {
        auto *row = qobject_cast<MetaDataPointRepresentation *>(item);
        QVERIFY(row);
        rows.append(QStringLiteral("%1/%2").arg(row->getMetaDataPoint()->getIndex(), 0, 16)
                        .arg(row->getMetaDataPoint()->getSubIndex()));
    }
    // A datapoint the unit lacks gives no row.
    QCOMPARE(rows, (QStringList {QStringLiteral("3428/1"), QStringLiteral("3429/1"), QStringLiteral("342a/1"),
                                 QStringLiteral("345e/1")}));
    qDeleteAll(items);
}

void TestServiceEntries::manualHeatDemand()
{
    MenuDescription *menu =
        MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("ManualHeatDemandMenu"));
    QVERIFY(menu);
    QVERIFY(menu->createMenuItems(nullptr).isEmpty());

    FakeFunctionUnit *producer = unitOf(0x01011001);
    // Bus value 0 at 0x3002 gives only the enable row.
    setByte(0x3002, 0, 0);
    QList<QObject *> items = menu->createMenuItems(producer);
    QCOMPARE(classes(items), QStringList {QStringLiteral("EnableManualHeatDemand")});
    QCOMPARE(static_cast<MenuItemRepresentation *>(items.first())->order(), 0.5F);
    qDeleteAll(items);

    // Switched on in its editor: the menu shows the set point once it is
    // built again.
    setByte(0x3002, 0, 1);
    items = menu->createMenuItems(producer);
    QCOMPARE(classes(items),
             (QStringList {QStringLiteral("EnableManualHeatDemand"), QStringLiteral("ManualHeatDemandSetpoint")}));
    auto *setpoint = static_cast<ManualHeatDemandSetpoint *>(items.last());
    QCOMPARE(setpoint->order(), 0.5F);
    // The set point row uses datapoint 0x301C and carries one rule.
    QCOMPARE(setpoint->getMetaDataPoint()->getIndex(), uint16_t(0x301C));
    QCOMPARE(setpoint->rules().size(), 1);
    qDeleteAll(items);
}

void TestServiceEntries::installerAccessEntry_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Levels 1, 2 and 4; any level above user shows the disable texts.
    QTest::newRow("user") << 1 << "INSTALLER_ACCESS_ENABLE" << "INSTALLER_ACCESS_ENABLE_DESCRIPTION";
    QTest::newRow("installer") << 2 << "INSTALLER_ACCESS_DISABLE" << "INSTALLER ACEESS_DISABLE_DESCRIPTION";
    QTest::newRow("PL5") << 4 << "INSTALLER_ACCESS_DISABLE" << "INSTALLER ACEESS_DISABLE_DESCRIPTION";
}

void TestServiceEntries::installerAccessEntry()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, description);

    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(level));
    // Built without a unit, the entry has no value and no parent name.
    InstallerOverview entry(nullptr);
    QCOMPARE(entry.name(), name);
    QCOMPARE(entry.description(), description);
    QCOMPARE(entry.icon(), getIconPath(QStringLiteral("Installer"), false, false));
    QCOMPARE(entry.iconSelected(), getIconPath(QStringLiteral("Installer"), true, false));
    QVERIFY(entry.value().isEmpty());
    QVERIFY(entry.parentName().isEmpty());

    // Decided when built: a later change of access shows in a new entry.
    InstallerMode::instance().setAccessMode(level > 1 ? InstallerModeType::User : InstallerModeType::Installer);
    QCOMPARE(entry.name(), name);

    // Selecting it opens the access helper's dialog for the level now: the
    // code entry, and nothing more while the code entry is on top.
    QStringList dialogs;
    recordAccessDialogs(&dialogs);
    // Access is set to user so selecting asks for the code.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    NavigationProbe probe;
    entry.onSelected();
    // The second selection is ignored while the code entry is on top.
    entry.onSelected();
    QCOMPARE(dialogs, QStringList {QStringLiteral("CodeEntry")});
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, QStringLiteral("CodeEntry"));
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
}

void TestServiceEntries::installerAccessTile()
{
    m_node->displayName = QStringLiteral("Boiler - 1A");
    // A unit of type 0x01011001 on the node named "Boiler - 1A".
    SimpleFunctionUnit producer(m_node.get(), 0x01011001, 0, QStringLiteral("Boiler"));
    InstallerOverview tile(&producer);
    QCOMPARE(tile.parentName(), QStringLiteral("Boiler - 1A"));
    QCOMPARE(tile.name(), QStringLiteral("Boiler"));
    // The third argument gives the small icon path containing "30x30/".
    QCOMPARE(tile.icon(), getIconPath(QStringLiteral("Installer"), false, true));
    QVERIFY(tile.icon().contains(QStringLiteral("30x30/")));
    QCOMPARE(tile.value(), QStringLiteral("--")); // until the first refresh

    // Chimney access counts as on for the tile.
    InstallerMode::instance().setAccessMode(InstallerModeType::Chimney);
    tile.updateState();
    QCOMPARE(tile.value(), qtTrId("ON"));
    tile.updateWidgetContent();
    QVariantMap panel = tile.detailItems();
    // The detail panel holds 18 keys after the content update.
    QCOMPARE(panel.size(), 18);
    QCOMPARE(panel.value(QStringLiteral("headerNameText2")).toString(), qtTrId("INSTALLER_ACCESS_HEADER"));
    QCOMPARE(panel.value(QStringLiteral("headerIcon")).toString(), tile.icon());
    QCOMPARE(panel.value(QStringLiteral("bigItemValueText")).toString(), qtTrId("ON"));
    QCOMPARE(panel.value(QStringLiteral("bigItemUnitText")).toString(), qtTrId("INSTALLER_ACCESS"));
    QVERIFY(panel.value(QStringLiteral("detailTextLine1")).toString().isEmpty());

    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    tile.updateState();
    QCOMPARE(tile.value(), qtTrId("OFF"));
    // Without a value entry the overview's refresh empties the value.
    tile.updateValue();
    QVERIFY(tile.value().isEmpty());

    // With access on, the tile offers to end it.
    QStringList dialogs;
    recordAccessDialogs(&dialogs);
    // At installer level, selecting opens the confirm dialog.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    NavigationProbe probe;
    tile.onSelected();
    QCOMPARE(dialogs, QStringList {QStringLiteral("ConfirmScreen")});
    QCOMPARE(probe.opened.size(), 1);
}

void TestServiceEntries::tileOpensItsMenu_data()
{
    // The opened column holds "page model" for each page, joined by '|'; empty means nothing
    // opened.
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("opened");

    QTest::newRow("menu, user") << true << 1 << "ZoneMenuScreen SpecializedFunctionGroupDataModel Boiler";
    QTest::newRow("no menu, installer") << false << 2 << "MultipleListViews GenericFunctionGroupDataModel";
    QTest::newRow("no menu, user") << false << 1 << "";
}

void TestServiceEntries::tileOpensItsMenu()
{
    QFETCH(bool, menu);
    QFETCH(int, level);
    QFETCH(QString, opened);

    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(level));
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("MainMenu"));
    // Changes the main menu's screen name for this row only; init() rebuilds the descriptions.
    description->setScreenName(QStringLiteral("ZoneMenuScreen"));
    uint32_t askedType = 0;
    // Records the type the tile asks for and returns the main menu, or null when the row has no
    // menu.
    FunctionGroupMenus::setLookup([&](uint32_t type) {
        askedType = type;
        return menu ? description : nullptr;
    });
    SimpleFunctionUnit producer(m_node.get(), 0x01011001, 0, QStringLiteral("Boiler"));
    SpecializedFunctionGroupRepresentation tile(&producer);
    tile.init();
    QCOMPARE(tile.value(), QStringLiteral("--"));

    NavigationProbe probe;
    tile.onSelected();
    // Cleared before the comparisons, since a failing QCOMPARE returns early.
    FunctionGroupMenus::setLookup(nullptr);
    QCOMPARE(askedType, 0x01011001u);
    QStringList seen;
    for (const NavigationProbe::Opened &page : qAsConst(probe.opened))
        seen.append(page.page + QLatin1Char(' ') + page.modelClass);
    // The recording maker's entry includes the unit name, so it replaces the last page's model
    // class.
    if (!m_made.isEmpty())
        seen.last() = seen.last().section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + m_made.last();
    QCOMPARE(seen.join(QLatin1Char('|')), opened);
}

// Defines main() for this test class.
TAVRINO_TEST_MAIN(TestServiceEntries)
#include "tst_serviceentries.moc"
