/*
 * Exercises the fixed menu descriptions (commissioning, system settings, licence information) and
 * the first-run system settings wizard over a fake boiler node that sits on a datapoint bench.
 * Each test chooses units by function-group type, bus values, settings and access mode, then
 * builds a menu through MenuDescriptionManager and compares translated row names or the class
 * names of the steps' data models. init wires the installation answers so that descriptions can
 * find units by type and reach the node provider, and it recreates the descriptions for every
 * test. cleanup tears things down in dependency order. The wizard tests drive NavigationManager
 * and read the opened pages from a NavigationProbe.
 */
#include "app/defaultmenuitemrepresentation.h"
#include "app/genericwizardmenudatamodel.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/menuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "appliance/appliancestate.h"
#include "benchaddress.h"
#include "editors/editorscreenmodels.h"
#include "foundation/databasemanager.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/installermode.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "menus/licensenotice.h"
#include "menus/menudescriptioncatalogue.h"
#include "service/servicescreenmodels.h"
#include "system/functionunitmapper.h"
#include "system/ideairobject.h"
#include "system/igascalibrationservice.h"
#include "system/installationanswers.h"
#include "system/iproducer.h"
#include "datapointbench.h"
#include "fakedatabasemanager.h"
#include "fakefunctionunit.h"
#include "fakenodeprovider.h"
#include "navigationprobe.h"
#include "samplemenus.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Reports calibration as available and enabled but never active, and start and stop always fail;
// whether the node returns it through BoilerNode::calibration is what the commissioning rows vary.
class Calibration : public IGasCalibrationService
{
public:
    bool isCalibrationActive() override { return false; }
    bool isCalibrationAvailable() override { return true; }
    bool isCalibrationEnabled() override { return true; }
    bool startCalibration() override { return false; }
    bool stopCalibration() override { return false; }
};

// A deaeration object that is available but never active, has no progress state and refuses to
// start or stop.
class Deair : public IDeairObject
{
public:
    bool isDeairationActive() override { return false; }
    bool isDeairationAvailable() override { return true; }
    bool isStatusByte0Bit5Set() override { return true; }
    IProgressState *getDeairationProgress() override { return nullptr; }
    bool startDeairation() override { return false; }
    bool stopDeairation() override { return false; }
};

// A unit that makes deaeration objects that offer deaeration.
class ProducerUnit : public FakeFunctionUnit, public IProducer
{
public:
    using FakeFunctionUnit::FakeFunctionUnit;
    // Only createDeairObject yields an object; there are no load tests and no service object, and
    // the burner is not modulating.
    ILoadTest *getLoadTest() override { return nullptr; }
    ILoadTest *getCombustionLoadTest() override { return nullptr; }
    bool isModulatingBurner() override { return false; }
    IServiceObject *getServiceObject() override { return nullptr; }
    // Allocates a new Deair on every call.
    IDeairObject *createDeairObject() override { return new Deair; }
};

// The boiler node: its datapoints are those of the bench as far as offered.
class BoilerNode : public FakeNode
{
public:
    // Uses the same Line, NodeId and name as the bench, so the node sits at the bench's bus
    // address; pool is the unit whose datapoints stand behind this node.
    explicit BoilerNode(IFunctionUnit *pool)
        : FakeNode(Line, NodeId, QStringLiteral("Boiler - 1A"))
        , pool(pool)
    {}
    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        // With offered = {0x50AC}, a lookup of 0x50AC at any subIndex is forwarded to pool, and
        // every other index gives nullptr.
        return offered.contains(index) ? pool->getMetaDataPoint(index, subIndex) : nullptr;
    }
    // isCoolingSupported(true) is always false; without force the result follows the cooling
    // field.
    bool isCoolingSupported(bool force) override { return !force && cooling; }
    QVector<IMetaDataPoint *> getInputTestDataPoints() override { return inputTest; }
    IGasCalibrationService *getGasCalibrationService() override { return calibration; }

    IFunctionUnit *pool;
    // Empty by default, so the node exposes no datapoints until a test inserts an index.
    QSet<int> offered;
    bool cooling = false;
    QVector<IMetaDataPoint *> inputTest;
    // Null means the node has no calibration service.
    IGasCalibrationService *calibration = nullptr;
};

QStringList namesOf(const QList<QObject *> &rows)
{
    // Precondition: every row is a MenuItemRepresentation, because the cast is unchecked.
    QStringList names;
    for (QObject *row : rows)
        names << static_cast<MenuItemRepresentation *>(row)->name();
    return names;
}

QStringList translated(const QStringList &ids)
{
    // Expected ids go through qtTrId, so expectations follow whichever translator is installed
    // instead of comparing raw ids.
    QStringList texts;
    for (const QString &id : ids)
        texts << qtTrId(qPrintable(id));
    return texts;
}

// The class name of each wizard step's model, in order.
QStringList stepModels(const QList<QObject *> &steps)
{
    QStringList models;
    for (QObject *step : steps) {
        auto *item = qobject_cast<DefaultMenuItemRepresentation *>(step);
        // A row that is not a DefaultMenuItemRepresentation, or has no data model, shows as "?"
        // and keeps its place, so a mismatch shows its position.
        models << (item && item->dataModel() ? QString::fromLatin1(item->dataModel()->metaObject()->className())
                                              : QStringLiteral("?"));
    }
    return models;
}

} // namespace

// The fixed menus of the unit's settings and commissioning, the licence
// notice and the first-run wizard, over a boiler node whose units a test
// chooses.
class TestSystemMenus : public QObject
{
    Q_OBJECT

    // Function-group types: group id, variant << 16, subtype << 24.
    static constexpr uint32_t AutoFilling = 0x0000030D;
    // Deaeration has variant and subtype 0, so it matches a lookup of id 0x0318 with variant 0 or
    // -1 and subtype 0 or -1.
    static constexpr uint32_t Deaeration = 0x00000318;
    static constexpr uint32_t GasCalibration = 0x05001020;
    // GasBoiler and HeatPump share id 0x1001 and variant 0x01 and differ only in subtype (0x01 vs
    // 0x41), so a lookup that passes subtype -1 returns whichever of them was added first.
    static constexpr uint32_t GasBoiler = 0x01011001;
    static constexpr uint32_t HeatPump = 0x41011001;
    static constexpr uint32_t OilModulating = 0x62011001;

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init and cleanup around every test function and around every data row.
    void init();
    void cleanup();

    void commissioningListsWhatApplies_data();
    void commissioningListsWhatApplies();
    void systemSettingsListsWhatApplies_data();
    void systemSettingsListsWhatApplies();
    void licenceMenuHasNoEntries();
    void licenceNoticeNamesTheRunningFrameworkAndTheSettings();
    void wizardListsItsSteps_data();
    void wizardListsItsSteps();
    void wizardOpensTheFirstStepToBeDone_data();
    void wizardOpensTheFirstStepToBeDone();
    void backFromAnUnfinishedStepReopensIt();
    void stepsSpeakTheLanguageChosenInTheWizard();

private:
    QList<QObject *> build(const char *menu);
    void addUnit(uint32_t type, bool producer = false);
    // Writes through the DatabaseManager singleton, not through a fake.
    void setSetting(DbEntry entry, const QString &value) { DatabaseManager::instance().setValue(entry, value); }

    SampleMenus m_menus;
    // Made the JSON settings store's application folder for the whole run; init removes its files
    // before each test.
    QTemporaryDir m_settingsFolder;
    // Built at the same address as BoilerNode, so bus values set on the bench are the ones the
    // node's units read.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    // Attached to the bench's own node; it supplies the datapoints that BoilerNode exposes through
    // offered.
    std::unique_ptr<FakeFunctionUnit> m_pool;
    std::unique_ptr<BoilerNode> m_node;
    // Holds only m_node; it is the provider given to the installation answers and, in one wizard
    // test, to ApplianceState.
    FakeNodeProvider m_nodes;
    Calibration m_calibration;
    // Searched in insertion order by functionUnitByType, and the first match wins; the units refer
    // to m_node, so cleanup clears them before resetting it.
    std::vector<std::unique_ptr<FakeFunctionUnit>> m_units;
    // Every row returned by build, deleted in cleanup; tests do not delete rows themselves.
    QList<QObject *> m_rows;
};

void TestSystemMenus::initTestCase()
{
    QVERIFY(m_menus.setUp());
    QVERIFY(m_settingsFolder.isValid());
    // Redirects the settings store for the whole run, so DeviceConfig.json and similar files are
    // read from the temporary folder.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
}

void TestSystemMenus::cleanupTestCase()
{
    // An empty path undoes the redirection before the temporary folder is destroyed with the test
    // object.
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    m_menus.tearDown();
}

void TestSystemMenus::init()
{
    // Order matters: the pool uses the bench's node and handler, and BoilerNode keeps a raw
    // pointer to the pool.
    m_bench.setUp();
    m_pool = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler);
    m_node = std::make_unique<BoilerNode>(m_pool.get());
    m_nodes.nodes = {m_node.get()};
    InstallationAnswers answers;
    // The id is compared with the low 16 bits, and a negative variant or subtype matches any; e.g.
    // (0x1020, -1, 5) matches GasCalibration 0x05001020, whose variant 0x00 is ignored and whose
    // subtype is 0x05.
    answers.functionUnitByType = [this](uint16_t id, int variant, int subtype) -> IFunctionUnit * {
        for (const auto &unit : m_units) {
            const uint32_t type = unit->functionGroupType;
            if ((type & 0xFFFF) == id && (variant < 0 || variant == int((type >> 16) & 0xFF))
                && (subtype < 0 || subtype == int(type >> 24)))
                return unit.get();
        }
        return nullptr;
    };
    answers.nodes = &m_nodes;
    // Gives the menus this lookup and the node provider for the current test only; cleanup
    // replaces it with empty answers.
    setInstallationAnswers(answers);
    // Every test builds its own descriptions (the gas type menu keeps its
    // scratch pad over a unit of the test).
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(&createMenuDescriptionCatalogue);
    // The catalogue must be set before descriptions are created; resetForTesting just before drops
    // those left by an earlier test.
    MenuDescriptionManager::instance().createMenuDescriptions();
    registerEditorScreenModels();
    registerServiceScreenModels();
    // Every test starts in User mode; the settings test raises it per row.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    // Removes files left behind, such as the DeviceConfig.json written by the licence test, so
    // configured values do not leak into later tests.
    for (const QString &file : QDir(m_settingsFolder.path()).entryList(QDir::Files))
        QFile::remove(m_settingsFolder.filePath(file));
}

void TestSystemMenus::cleanup()
{
    NavigationManager::instance().clearScreens();
    // Flushes objects queued with deleteLater once the screens are cleared, while the rows, units
    // and node still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deletes the rows that build handed out as raw pointers.
    qDeleteAll(m_rows);
    m_rows.clear();
    // Empties the firmware list that the settings test may fill, since the manager is a singleton.
    FirmwareUpdateManager::instance().getFirmwareFiles().clear();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    MenuDescriptionManager::instance().resetForTesting();
    // Empty answers drop the lambda that captures this before the units it searches are destroyed.
    setInstallationAnswers({});
    // Reverse order of creation: units refer to m_node, m_node keeps a raw pointer to m_pool, and
    // m_pool uses the bench.
    m_units.clear();
    m_node.reset();
    m_pool.reset();
    m_bench.tearDown();
}

QList<QObject *> TestSystemMenus::build(const char *menu)
{
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(QLatin1String(menu));
    // An unknown menu name yields an empty list instead of failing here.
    const QList<QObject *> rows = description ? description->createMenuItems() : QList<QObject *>();
    // Recorded so that cleanup deletes the rows.
    m_rows += rows;
    return rows;
}

void TestSystemMenus::addUnit(uint32_t type, bool producer)
{
    // Units are attached to m_node, not to the bench node, and share the bench's handler.
    m_units.push_back(producer ? std::make_unique<ProducerUnit>(m_node.get(), &m_bench.handler)
                               : std::make_unique<FakeFunctionUnit>(m_node.get(), &m_bench.handler));
    m_units.back()->functionGroupType = type;
}

void TestSystemMenus::commissioningListsWhatApplies_data()
{
    QTest::addColumn<QList<uint32_t>>("units");
    QTest::addColumn<int>("autoFillingMode");
    QTest::addColumn<bool>("withCalibrationService");
    QTest::addColumn<QStringList>("entries");

    // Without boiler units the node offers no datapoints, so the menu is empty.
    QTest::newRow("a heat pump alone") << QList<uint32_t>{HeatPump} << 1 << false << QStringList();
    // The expected order is the menu's own fixed order, not the order in which units were added.
    QTest::newRow("table order") << QList<uint32_t>{AutoFilling, Deaeration, GasCalibration} << 1 << true
                                 << QStringList{"AUTO_FILLING_TITLE", "LOAD_TEST_TITLE", "BOILER_DEAERATION_TITLE",
                                                "BOILER_CALIBRATION_TITLE", "GAS_TYPE_SELECTION_TITLE"};
    // The unit exists, but mode 0 written to index 0x304D drops auto filling.
    QTest::newRow("auto filling off") << QList<uint32_t>{AutoFilling, GasBoiler} << 0 << false
                                      << QStringList{"LOAD_TEST_TITLE"};
    QTest::newRow("modulating oil burner") << QList<uint32_t>{OilModulating} << 1 << false
                                           << QStringList{"MODULATION_BURNER_CONFIGURE_TITLE", "LOAD_TEST_TITLE"};
    // Without a calibration service the calibration entry goes, while gas type selection stays.
    QTest::newRow("gas type without calibration service")
        << QList<uint32_t>{GasCalibration} << 1 << false
        << QStringList{"LOAD_TEST_TITLE", "GAS_TYPE_SELECTION_TITLE"};
}

void TestSystemMenus::commissioningListsWhatApplies()
{
    QFETCH(QList<uint32_t>, units);
    QFETCH(int, autoFillingMode);
    QFETCH(bool, withCalibrationService);
    QFETCH(QStringList, entries);
    for (uint32_t type : units)
        addUnit(type, type == Deaeration);
    // Boilers offer the load test, the heat pump does not.
    if (!units.contains(HeatPump))
        m_node->offered.insert(0x50AC);
    // A single byte holding the row's mode, written to subindex 0.
    m_bench.bus.setValue(Line, NodeId, 0x304D, 0, QByteArray(1, char(autoFillingMode)));
    m_bench.bus.setValue(Line, NodeId, 0x4238, 1, QByteArray(1, '\2'));
    if (withCalibrationService)
        m_node->calibration = &m_calibration;
    QCOMPARE(namesOf(build("CommissioningMenu")), translated(entries));
}

void TestSystemMenus::systemSettingsListsWhatApplies_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("firmwareFiles");
    QTest::addColumn<bool>("heatPump");
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<QStringList>("optional");

    QTest::newRow("user, files offered") << int(InstallerModeType::User) << true << false << false << QStringList();
    // Installer access alone is not enough: firmware update also needs at least one file.
    QTest::newRow("installer, no files") << int(InstallerModeType::Installer) << false << false << false
                                         << QStringList();
    QTest::newRow("installer, files") << int(InstallerModeType::Installer) << true << false << false
                                      << QStringList{"FIRMWARE_UPDATE_TITLE"};
    QTest::newRow("heat pump that cools") << int(InstallerModeType::User) << false << true << true
                                          << QStringList{"COST_CALCULATION_TITLE", "ACTIVITY_NAMES_COOLING_TITLE"};
}

void TestSystemMenus::systemSettingsListsWhatApplies()
{
    QFETCH(int, access);
    QFETCH(bool, firmwareFiles);
    QFETCH(bool, heatPump);
    QFETCH(bool, cooling);
    QFETCH(QStringList, optional);
    // The access mode is carried as an int in the data column and cast back here.
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(access));
    if (firmwareFiles)
        FirmwareUpdateManager::instance().getFirmwareFiles().append(QStringLiteral("update.swu"));
    if (heatPump)
        addUnit(HeatPump);
    m_node->cooling = cooling;

    // Optional rows are inserted at fixed places among the fixed ones; e.g. the heat pump row
    // expects …INSTALLER_DETAILS, COST_CALCULATION, ACTIVITY_NAMES_HEATING,
    // ACTIVITY_NAMES_COOLING, BRIGHTNESS…
    QStringList expected{"DATE_TIME_SET_TITLE", "LOCALE_SELECT_TITLE", "DST_TITLE", "INSTALLER_DETAILS_TITLE"};
    if (optional.contains(QStringLiteral("COST_CALCULATION_TITLE")))
        expected << QStringLiteral("COST_CALCULATION_TITLE");
    expected << QStringLiteral("ACTIVITY_NAMES_HEATING_TITLE");
    if (optional.contains(QStringLiteral("ACTIVITY_NAMES_COOLING_TITLE")))
        expected << QStringLiteral("ACTIVITY_NAMES_COOLING_TITLE");
    expected << QStringLiteral("BRIGHTNESS_CONFIGURE_TITLE") << QStringLiteral("CLICK_SOUND_TITLE");
    if (optional.contains(QStringLiteral("FIRMWARE_UPDATE_TITLE")))
        expected << QStringLiteral("FIRMWARE_UPDATE_TITLE");
    expected << QStringLiteral("LICENSE_INFO_TITLE");
    const QList<QObject *> rows = build("SystemSettingsMenu");
    QCOMPARE(namesOf(rows), translated(expected));

    // Index 1 is the locale row in every data row, because all optional rows come after index 3.
    auto *locale = qobject_cast<DefaultMenuItemRepresentation *>(rows.at(1));
    QVERIFY(locale);
    QCOMPARE(locale->screenName(), QStringLiteral("CountryLanguageScreen"));
}

void TestSystemMenus::licenceMenuHasNoEntries()
{
    // Units are added to show that even a populated node gives this menu no rows; only its screen
    // name carries content.
    addUnit(GasCalibration);
    addUnit(HeatPump);
    QVERIFY(build("LicenseInformationMenu").isEmpty());
    QCOMPARE(MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("LicenseInformationMenu"))->screenName(),
             QStringLiteral("LicenseInformationScreen"));
}

void TestSystemMenus::licenceNoticeNamesTheRunningFrameworkAndTheSettings()
{
    // Defaults are read with no DeviceConfig.json present, since init removed it.
    const QString defaults = LicenseNotice().text();
    QVERIFY2(defaults.contains(QLatin1String(qVersion())), qPrintable(defaults));
    QVERIFY(defaults.contains(QLatin1String("LGPLv3")));
    QVERIFY(defaults.contains(QLatin1String("https://www.gnu.org/licenses/lgpl-3.0.html")));
    // No unfilled placeholder may remain in the default text.
    QVERIFY(!defaults.contains(QLatin1Char('%')));

    QFile config(m_settingsFolder.filePath(QStringLiteral("DeviceConfig.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The address is a single space, and the party name contains a literal %1.
    config.write(R"({"LicenseSourceOfferParty": "Example %1 Heating", "LicenseSourceOfferAddress": " ",)"
                 R"( "LicenseTextDownloadSite": "https://licences.example/lgpl"})");
    config.close();
    // The blank address counts as empty and keeps its default, while the party and the download
    // site replace theirs.
    const QString configured = LicenseNotice().text();
    // %1 must survive as written, so configured values are not treated as placeholders.
    QVERIFY2(configured.contains(QLatin1String("Example %1 Heating")), qPrintable(configured));
    QVERIFY(configured.contains(QLatin1String("https://licences.example/lgpl")));
    // An empty setting keeps its default.
    QVERIFY(configured.contains(QLatin1String("opensource@tavrino.example")));
}

void TestSystemMenus::wizardListsItsSteps_data()
{
    QTest::addColumn<QList<uint32_t>>("units");
    QTest::addColumn<QStringList>("appliance");

    // With no units only the five fixed steps are listed.
    QTest::newRow("no appliance steps") << QList<uint32_t>{} << QStringList();
    // A GasBoiler producer adds the deaeration step.
    QTest::newRow("deaeration over a producer") << QList<uint32_t>{GasBoiler}
                                                << QStringList{"DeairationWizardDataModel"};
    QTest::newRow("gas calibration") << QList<uint32_t>{GasCalibration}
                                     << QStringList{"GasCalibrationWizardDataModel"};
}

void TestSystemMenus::wizardListsItsSteps()
{
    QFETCH(QList<uint32_t>, units);
    QFETCH(QStringList, appliance);
    for (uint32_t type : units)
        addUnit(type, true);
    // The appliance steps are appended after the five fixed steps, in the order shown.
    QCOMPARE(stepModels(build("SystemSettingsWizardMenu")),
             QStringList({"CountryLanguageDataModel", "ConfigurationNumberDataModel", "DSTDataModel",
                          "SetDateTimeDataModel", "WizardSequenceMenuDataModel"})
                 + appliance);
}

void TestSystemMenus::wizardOpensTheFirstStepToBeDone_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("timeSet");
    QTest::addColumn<QString>("dstStored");
    // The boiler reports the configuration numbers missing (error 0x0202).
    QTest::addColumn<bool>("numbersMissing");
    QTest::addColumn<QString>("opened");

    // An empty column value leaves the setting empty; the wizard opens the first step whose
    // setting is still missing.
    QTest::newRow("first start") << "" << "" << "" << false << "CountryLanguageScreen";
    QTest::newRow("country chosen") << "NL" << "" << "" << false << "EnumParameterScreen";
    // With the time set and no daylight-saving value stored, no step is due, so nothing opens and
    // the wizard completes.
    QTest::newRow("time set skips daylight saving") << "NL" << "true" << "" << false << "";
    QTest::newRow("daylight saving stored") << "NL" << "" << "false" << false << "SetTimestampScreen";
    // Missing numbers do not come before choosing a country.
    QTest::newRow("numbers missing at first start") << "" << "" << "" << true << "CountryLanguageScreen";
    QTest::newRow("numbers missing, country chosen") << "NL" << "true" << "" << true << "ConfigurationNumberScreen";
}

void TestSystemMenus::wizardOpensTheFirstStepToBeDone()
{
    QFETCH(QString, country);
    QFETCH(QString, timeSet);
    QFETCH(QString, dstStored);
    QFETCH(bool, numbersMissing);
    QFETCH(QString, opened);
    // The guard undoes the ApplianceState and mapper wiring even when a QCOMPARE returns early.
    const auto restore = qScopeGuard([] {
        ApplianceState::instance().setNodeProvider(nullptr);
        ApplianceState::instance().setBusQueryHandler(nullptr);
        ApplianceState::instance().clear();
        FunctionUnitMapper::resetForTesting();
    });
    // Only these rows connect the mapper and ApplianceState to the bench, so the other rows report
    // no error.
    if (numbersMissing) {
        FunctionUnitMapper::instance()->addNode(m_node.get());
        ApplianceState::instance().setNodeProvider(&m_nodes);
        ApplianceState::instance().setBusQueryHandler(&m_bench.handler);
        ApplianceState::instance().clear();
        // The current error is the last word of the status record.
        QByteArray record(24, '\0');
        // Bytes 22 and 23 both set to 2 make the last word of the 24-byte record 0x0202.
        record[22] = 2;
        record[23] = 2;
        m_bench.bus.setValue(Line, NodeId, 0x503F, 0, record);
    }
    // A gas calibration unit whose node has no calibration service and a
    // gas type already set: both steps are listed and not due.
    addUnit(GasCalibration);
    m_bench.bus.setValue(Line, NodeId, 0x222C, 0, QByteArray(1, '\1'));
    setSetting(DbEntry::CountrySelected, country);
    // A language is stored only when a country is, so the country step is either fully done or not
    // done at all.
    setSetting(DbEntry::LanguageSelected, country.isEmpty() ? QString() : QStringLiteral("en"));
    setSetting(DbEntry::WizardTimeSet, timeSet);
    setSetting(DbEntry::WizardDSTEnabled, dstStored);

    NavigationProbe probe;
    // Receives WizardCompleted, which the checks below read.
    FakeDatabaseManager completion;
    auto wizard = std::make_shared<GenericWizardMenuDataModel>(
        MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("SystemSettingsWizardMenu")),
        &completion);
    // The gas calibration step is listed last even though it is not due.
    QCOMPARE(stepModels(wizard->menuItems()).last(), QStringLiteral("GasCalibrationWizardDataModel"));
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    // Events are processed twice before the probe is read; the test relies on the step having
    // opened by then.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QStringList pages;
    for (const NavigationProbe::Opened &page : probe.opened)
        pages << page.page;
    if (opened.isEmpty()) {
        // Nothing to do: the wizard ends at once.
        QCOMPARE(pages, QStringList{"BackgroundOnlyScreen"});
        // A wizard with nothing to do completes at once and marks itself completed.
        QCOMPARE(completion.values.value(DbEntry::WizardCompleted), QStringLiteral("true"));
    } else {
        QCOMPARE(pages, (QStringList{"BackgroundOnlyScreen", opened}));
        QCOMPARE(completion.values.value(DbEntry::WizardCompleted), QStringLiteral("false"));
    }
}

void TestSystemMenus::backFromAnUnfinishedStepReopensIt()
{
    // No units: with country and language set, the first due step is daylight saving, which opens
    // as an EnumParameterScreen.
    setSetting(DbEntry::CountrySelected, QStringLiteral("NL"));
    setSetting(DbEntry::LanguageSelected, QStringLiteral("en"));
    NavigationProbe probe;
    FakeDatabaseManager completion;
    auto wizard = std::make_shared<GenericWizardMenuDataModel>(
        MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("SystemSettingsWizardMenu")),
        &completion);
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    // QTRY_COMPARE waits in the event loop until the second page has opened.
    QTRY_COMPARE(probe.opened.size(), 2);
    QCOMPARE(probe.opened.last().page, QStringLiteral("EnumParameterScreen"));
    // Going back from an unfinished step opens it again, making a third opening of the same
    // screen.
    NavigationManager::instance().goBack();
    QTRY_COMPARE(probe.opened.size(), 3);
    QCOMPARE(probe.opened.last().page, QStringLiteral("EnumParameterScreen"));

    // Once daylight saving is stored the date and time come next.
    setSetting(DbEntry::WizardDSTEnabled, QStringLiteral("true"));
    // With the daylight-saving setting now stored, going back moves on to the date and time step
    // instead.
    NavigationManager::instance().goBack();
    QTRY_COMPARE(probe.opened.size(), 4);
    QCOMPARE(probe.opened.last().page, QStringLiteral("SetTimestampScreen"));
}

// The wizard's steps are made when it starts, before its first step sets
// the language: each page is named in the chosen one when it opens.
void TestSystemMenus::stepsSpeakTheLanguageChosenInTheWizard()
{
    // Steps are built before the German translator is installed, so any title resolved at build
    // time would be untranslated.
    const QList<QObject *> steps = build("SystemSettingsWizardMenu");
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/resources/translations/lang.de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    const auto restore = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    // Only these three models are checked, each with its title id.
    const QMap<QString, QString> titles{{"ConfigurationNumberDataModel", "CN_NUMBERS_TITLE"},
                                        {"DSTDataModel", "DST_CONFIGURE_TITLE"},
                                        {"SetDateTimeDataModel", "DATE_TIME_SET_TITLE"}};
    int checked = 0;
    for (QObject *step : steps) {
        auto *item = qobject_cast<DefaultMenuItemRepresentation *>(step);
        DataModel *model = item ? item->dataModel().get() : nullptr;
        const QString id = model ? titles.value(QLatin1String(model->metaObject()->className())) : QString();
        if (id.isEmpty())
            continue;
        // The title is read after onEntry, once the step is entered under the new translator.
        model->onEntry();
        const QString title = qtTrId(qPrintable(id));
        // Proves the German file really translates the id, so the comparison below is not
        // trivially true.
        QVERIFY(title != id);
        QCOMPARE(model->title(), title);
        ++checked;
    }
    // All three models must be found among the steps, or the loop would have checked fewer.
    QCOMPARE(checked, titles.size());
}

TAVRINO_TEST_MAIN(TestSystemMenus)
#include "tst_systemmenus.moc"
