#include "app/activewatererrordatamodel.h"
#include "app/connecttobusdatamodel.h"
#include "app/functionunitwidgetdatamodel.h"
#include "app/genericwizardmenudatamodel.h"
#include "app/homescreenselection.h"
#include "app/languageloader.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/statusbarmodel.h"
#include "appliance/errorpriorityevent.h"
#include "commandnode.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakeprogressstate.h"
#include "fakeservicetoolcommandhandler.h"
#include "faketimers.h"
#include "foundation/databasemanager.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/installermode.h"
#include "foundation/jsonsettingsstore.h"
#include "home/createhomescreen.h"
#include "home/mainscreendatamodel.h"
#include "knownfailures.h"
#include "main/registerscreens.h"
#include "menus/specializedfunctiongroupdatamodel.h"
#include "menus/waterpressurerepresentation.h"
#include "pagechecks.h"
#include "pagefixture.h"
#include "rawnumbers.h"
#include "service/deairationwaitdatamodel.h"
#include "service/firmwareupdatedatamodel.h"
#include "service/gascalibrationfinisheddatamodel.h"
#include "service/gascalibrationlandingdatamodel.h"
#include "service/igascalibrationwizard.h"
#include "service/deaerationprogressdatamodel.h"
#include "service/deairationwizarddatamodel.h"
#include "simplefunctionunits.h"
#include "simulationfiles.h"
#include "system/errorentry.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "tileinstallation.h"
#include "testmain.h"
#include "translationtexts.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// The pages, tiles and menus of the screen walk's routes file that the
// sample installation cannot show ("unreached | name | fixture only:
// reason"), and the pages it shows that also stand in a state it cannot show
// ("fixture | page | reason"), each shown once on a small installation of
// its own (a menu on the sample's dictionary and values), in English and in
// German, and checked as the walk checks the pages it reaches, with the
// walk's list of known failures (as "fixture <page>"). The pictures join the
// walk's in <build>/screenwalk, listed in fixtures.html.
namespace {

const char fixtureOnly[] = "fixture only";

QString galleryPath()
{
    return QStringLiteral(TAVRINO_BUILD_DIR "/screenwalk/");
}

QString knownFailuresPath()
{
    return QStringLiteral(TAVRINO_SOURCE_DIR "/tests/data/app/screenwalk.known");
}

// How the list of known failures names a fixture's page.
QString knownName(const QString &page)
{
    return QStringLiteral("fixture ") + page;
}

// The names of the routes file's "unreached" lines whose reason is
// "fixture only: ...", and of its "fixture" lines.
QStringList fixtureOnlyNames()
{
    QStringList names;
    QFile file(QStringLiteral(TAVRINO_SOURCE_DIR "/tests/data/app/screenwalk.routes"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('|'));
        if (fields.size() != 3)
            continue;
        const QString kind = fields[0].trimmed();
        if ((kind == QLatin1String("unreached") && fields[2].trimmed().startsWith(QLatin1String(fixtureOnly)))
            || kind == QLatin1String("fixture"))
            names << fields[1].trimmed();
    }
    return names;
}

// A unit whose datapoints are its node's, at the unit's sub-index.
class NodeUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;

    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        return getNode()->getMetaDataPoint(objectIndex, subIndex < 0 ? getSubIndex() : subIndex);
    }
};

// A deaeration under way that the user may stop.
class RunningDeaeration : public IDeairationWizard
{
public:
    int currentState() override { return DeairationWizardDataModel::Running; }
    bool isAbortAllowed() override { return true; }
    bool isDismissAllowed() override { return false; }
    bool startDeairation() override { return false; }
    bool cancel() override { return false; }
    bool abort() override { return false; }
    bool dismiss() override { return false; }
};

// A gas calibration wizard that has not started: its landing is due, and
// the installer may leave it.
class WaitingGasCalibration : public IGasCalibrationWizard, public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *currentState() override { return this; }
    bool startCalibration() override { return false; }
    bool abortCalibration() override { return true; }
    bool isAbortAllowed() override { return true; }
    void confirmResult() override {}
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *) override { return this; }
    int stateId() override { return NotStarted; }
};

// The menus of the unit kinds the sample has no unit of: each on a unit of
// its kind that has the datapoints and values of the sample's unit of the
// nearest kind: a zone those of the living room (a hot-water zone those of
// the hot-water zone), a buffer tank those of the one-sensor tank, the
// oil burner that of the modulating one.
struct UnitMenu
{
    const char *menu;
    uint8_t node;
    uint8_t subIndex;
    // A zone's own name; else the unit is named as the sample's unit (of
    // that packed type) is, in the language shown.
    const char *name;
    uint32_t sampleType = 0;
};
const UnitMenu unitMenus[] = {
    {"FG0101_A_01", 1, 1, "Living room"}, {"FG0101_A_03", 1, 1, "Living room"}, {"FG0101_A_04", 1, 1, "Living room"},
    {"FG0101_A_05", 1, 1, "Living room"}, {"FG0101_A_06", 1, 1, "Living room"}, {"FG0101_A_08", 1, 3, "Hot water"},
    {"FG0101_A_09", 1, 1, "Living room"}, {"FG0101_A_0B", 1, 3, "Hot water"},   {"FG0101_A_0C", 1, 3, "Hot water"},
    {"FG0101_A_0D", 1, 3, "Hot water"},   {"FG0501_B_01", 1, 0, nullptr, 0x02020501},
    {"FG0501_B_03", 1, 0, nullptr, 0x02020501},   {"FG1001_A_61", 6, 0, nullptr, 0x62011001},
};

// The sample's values of a node, as the simulation answers them.
void loadSampleValues(FakeBusQuery &bus, uint8_t node)
{
    QFile file(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/CANDataPoints/CANDataPoints.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString nodeText = QString::number(node);
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char(','));
        if (fields.size() < 4 || fields[0].trimmed() != nodeText)
            continue;
        bool indexOk = false;
        bool subIndexOk = false;
        const uint index = fields[1].trimmed().toUInt(&indexOk, 16);
        const uint subIndex = fields[2].trimmed().toUInt(&subIndexOk);
        if (indexOk && subIndexOk)
            bus.setValue(0, node, uint16_t(index), uint8_t(subIndex), QByteArray::fromHex(fields[3].toLatin1()));
    }
}

// A menu with rows.
bool showsRows(DataModel *model)
{
    const auto *menu = dynamic_cast<GenericMenuDataModel *>(model);
    return menu && !menu->menuItems().isEmpty();
}

} // namespace

class TestScreenWalkFixtures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyFixtureOnlyLineHasACase();
    void knownFailuresNameCases();
    void show_data();
    void show();
    void sharedKnownFailuresStillHold();

private:
    // The page a case shows, on the installation it built.
    struct Case
    {
        const char *name;
        // Under tests/data; null for the sample dictionary.
        const char *dictionary;
        std::function<std::unique_ptr<Screen>(TestScreenWalkFixtures &)> build;
        // What tells that the page shows what the case is about, once shown.
        std::function<bool(DataModel *)> shows = [](DataModel *) { return true; };
    };
    static const std::vector<Case> &cases();
    static const Case *findCase(const QString &name);

    std::unique_ptr<Screen> cascadeHome();
    std::unique_ptr<Screen> plainWaterPressureTile();
    std::unique_ptr<Screen> deaerationProgress();
    std::unique_ptr<Screen> waterErrorPopup();
    std::unique_ptr<Screen> firmwareUpdate();
    std::unique_ptr<Screen> unitMenu(const UnitMenu &menu);
    std::unique_ptr<Screen> cascadePowerControl();
    std::unique_ptr<Screen> installerDetailsWizard();
    void postError();

    QTemporaryDir m_settings;
    // Whether the first-start wizard ran to its end, as the cases start.
    QString m_wizardCompleted;
    FakeTimers m_timers;
    std::unique_ptr<StatusBarModel> m_statusBar;
    std::unique_ptr<PageFixture> m_pages;
    TileInstallation m_installation;
    QList<GalleryPage> m_gallery;
    KnownFailures m_known{knownFailuresPath()};
    FakeProgressState m_progress;
    RunningDeaeration m_deaeration;
    CommandNode m_errorNode;
    ErrorEntry m_error;
    WaitingGasCalibration m_gasCalibration;
};

const std::vector<TestScreenWalkFixtures::Case> &TestScreenWalkFixtures::cases()
{
    static const std::vector<Case> all = {
        // Start-up shows it before the home page, while the first discovery
        // runs.
        {"ConnectToBusScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &) {
             return std::make_unique<Screen>(std::make_shared<ConnectToBusDataModel>(),
                                             QStringLiteral("ConnectToBusScreen"));
         }},
        // The page under a wizard: never on top while the wizard runs.
        {"BackgroundOnlyScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &) {
             return std::make_unique<Screen>(std::make_shared<StubModel>(), QStringLiteral("BackgroundOnlyScreen"));
         }},
        // The home page of a cascade manager's unit.
        {"GraphicalCascadeScreen", "home/cascade.xml",
         [](TestScreenWalkFixtures &test) { return test.cascadeHome(); }},
        // A producer whose water pressure is measured, without an
        // auto-filling unit; on the sample dictionary, whose texts the
        // home page shows in the language shown.
        {"WaterPressureRepresentation", nullptr,
         [](TestScreenWalkFixtures &test) { return test.plainWaterPressureTile(); },
         [](DataModel *model) {
             const auto *home = dynamic_cast<MainScreenDataModel *>(model);
             for (SpecializedFunctionGroupRepresentation *tile : home ? home->statusOverviewItems()
                                                                      : QList<SpecializedFunctionGroupRepresentation *>()) {
                 if (dynamic_cast<WaterPressureRepresentation *>(tile)
                     && !dynamic_cast<AutoFillingWaterPressureRepresentation *>(tile))
                     return true;
             }
             return false;
         }},
        // A gas calibration's end: its wizard shows it once the device
        // reports the calibration done.
        {"CompletionScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &) {
             return std::make_unique<Screen>(std::make_shared<GasCalibrationFinishedDataModel>(nullptr),
                                             QStringLiteral("CompletionScreen"));
         }},
        // The list of firmware files offered on a memory stick.
        {"FirmwareUpdateScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &test) { return test.firmwareUpdate(); }},
        // A deaeration under way.
        {"ProgressScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &test) { return test.deaerationProgress(); }},
        // The deaeration's wait while the device prepares.
        {"WaitScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &) {
             return std::make_unique<Screen>(std::make_shared<DeairationWaitDataModel>(nullptr),
                                             QStringLiteral("WaitScreen"));
         }},
        // A low water pressure, as the current error, over the home page's
        // background.
        {"WaterErrorPopup", "home/tiles.xml",
         [](TestScreenWalkFixtures &test) { return test.waterErrorPopup(); }},
        // The power control of a cascade led by power; the sample's is led
        // by temperature.
        {"CascadePowerControlMenu", nullptr, [](TestScreenWalkFixtures &test) { return test.cascadePowerControl(); },
         showsRows},
        // The installer's details as a wizard, which nothing opens.
        {"InstallerDetailsWizard", nullptr, [](TestScreenWalkFixtures &test) { return test.installerDetailsWizard(); },
         showsRows},
        // The gas calibration's first step, before it starts.
        {"PreparationLandingScreen", "home/tiles.xml",
         [](TestScreenWalkFixtures &test) {
             return std::make_unique<Screen>(std::make_shared<GasCalibrationLandingDataModel>(&test.m_gasCalibration),
                                             QStringLiteral("PreparationLandingScreen"));
         }},
    };
    static const std::vector<Case> withUnitMenus = [] {
        std::vector<Case> cases = all;
        // On the sample dictionary (no dictionary of their own).
        for (const UnitMenu &menu : unitMenus) {
            cases.push_back({menu.menu, nullptr, [&menu](TestScreenWalkFixtures &test) { return test.unitMenu(menu); },
                             showsRows});
        }
        return cases;
    }();
    return withUnitMenus;
}

const TestScreenWalkFixtures::Case *TestScreenWalkFixtures::findCase(const QString &name)
{
    for (const Case &each : cases()) {
        if (name == QLatin1String(each.name))
            return &each;
    }
    return nullptr;
}

void TestScreenWalkFixtures::initTestCase()
{
    QVERIFY(m_settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
    registerScreens();
    m_wizardCompleted = DatabaseManager::instance().getValue(DbEntry::WizardCompleted);
    // The menus, for the zone menus' cases.
    MenuDescriptionManager::instance().createMenuDescriptions();
    // The status bar's time, as its first poll sets it.
    m_statusBar = std::make_unique<StatusBarModel>(QtQuick1ApplicationViewer::instance(), nullptr, m_timers.factory());
    m_statusBar->slowUpdate();
    m_pages = std::make_unique<PageFixture>();
    QtQuick1ApplicationViewer::instance()->show();

    QDir gallery(galleryPath());
    QVERIFY(gallery.mkpath(QStringLiteral(".")));
    for (const QString &file : gallery.entryList({QStringLiteral("fixture-*.png")}, QDir::Files))
        gallery.remove(file);
}

void TestScreenWalkFixtures::cleanupTestCase()
{
    QFile index(galleryPath() + QStringLiteral("fixtures.html"));
    if (index.open(QIODevice::WriteOnly)) {
        index.write(galleryHtml(QStringLiteral("Screen walk: test fixtures"),
                                QStringLiteral("Pages the sample installation cannot show, on test fixtures, with the "
                                               "result of each check. <a href=\"index.html\">The walk</a>"),
                                m_gallery)
                        .toUtf8());
    }
    m_pages.reset();
    m_statusBar.reset();
    MenuDescriptionManager::instance().resetForTesting();
    LanguageLoader::instance().loadLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom), false);
    QLocale::setDefault(QLocale::c());
    ObjectDictionaryHelper::resetForTesting();
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestScreenWalkFixtures::cleanup()
{
    m_pages->clear();
    FirmwareUpdateManager::instance().getFirmwareFiles().clear();
    m_error.clear();
    postError();
    // A wizard case ends its wizard; the next case starts as the first did
    // (the end of the installer's access below would send a finished
    // wizard's user home, under the next page).
    DatabaseManager::instance().setValue(DbEntry::WizardCompleted, m_wizardCompleted);
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    setHomeScreenInstallation({});
    m_installation.tearDown();
}

void TestScreenWalkFixtures::everyFixtureOnlyLineHasACase()
{
    const QStringList listed = fixtureOnlyNames();
    for (const QString &name : listed)
        QVERIFY2(findCase(name), qPrintable(QStringLiteral("no fixture for %1").arg(name)));
    for (const Case &each : cases()) {
        QVERIFY2(listed.contains(QLatin1String(each.name)),
                 qPrintable(QStringLiteral("%1 is not listed as fixture only").arg(QLatin1String(each.name))));
    }
}

void TestScreenWalkFixtures::knownFailuresNameCases()
{
    QVERIFY2(m_known.errors().isEmpty(), qPrintable(m_known.errors().join(QLatin1Char('\n'))));
    for (const QString &page : m_known.pages()) {
        if (page.startsWith(knownName(QString())))
            QVERIFY2(findCase(page.mid(knownName(QString()).size())), qPrintable(QStringLiteral("no fixture ") + page));
    }
}

void TestScreenWalkFixtures::show_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale>("language");
    for (const QLocale &language : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
        for (const Case &each : cases())
            QTest::addRow("%s %s", qPrintable(language.name()), each.name) << QString::fromLatin1(each.name) << language;
    }
}

void TestScreenWalkFixtures::show()
{
    QFETCH(QString, name);
    QFETCH(QLocale, language);
    const Case *fixture = findCase(name);
    QVERIFY(fixture);
    // The sample dictionary takes the language's texts as it loads.
    const bool sampleDictionary = !fixture->dictionary;
    if (sampleDictionary)
        ObjectDictionaryHelper::resetForTesting();
    QVERIFY(LanguageLoader::instance().loadLanguage(language, false));
    if (!sampleDictionary)
        ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/") + QLatin1String(fixture->dictionary));
    QLocale::setDefault(language);
    m_installation.setUp();

    PageCheckOptions options;
    options.german = language.language() == QLocale::German;
    // The texts of the fixture's own dictionary (English only) and its
    // device's name are the installation's, alike in every language; on the
    // sample dictionary, the sample's texts (its names) are.
    if (sampleDictionary) {
        options.names = installationTexts(SimulationFiles::sample());
    } else {
        const QSet<QString> fixtureTexts =
            dictionaryTexts(QStringLiteral(TAVRINO_TEST_DATA_DIR "/") + QLatin1String(fixture->dictionary));
        options.names = QStringList(fixtureTexts.begin(), fixtureTexts.end()) << QStringLiteral("Boiler");
    }
    m_pages->setInstallationNames(options.names);

    std::unique_ptr<Screen> screen = fixture->build(*this);
    QVERIFY(screen);
    const QString page = screen->qmlName();
    // Checked as the walk checks its pages, below.
    QVERIFY2(m_pages->show(screen->dataModel(), page, PageFixture::Checks::Skip), qPrintable(page));
    QVERIFY(fixture->shows(screen->dataModel().get()));
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    const QString file = QStringLiteral("fixture-%1-%2.png").arg(language.name(), name);
    const PageReport report = recordPage(view, view->rootObject(), galleryPath() + file, options);
    const QString shortLanguage = language.name().left(2);
    GalleryPage shown{page, name, QString(), shortLanguage, file, report, {}};
    for (const QString &check : pageCheckNames())
        shown.known.insert(check, m_known.reason(knownName(name), shortLanguage, check));
    m_gallery.append(shown);
    const QStringList unexpected = m_known.unexpected(knownName(name), shortLanguage, report);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

void TestScreenWalkFixtures::sharedKnownFailuresStillHold()
{
    const QStringList stale = m_known.unusedSharedEntries(knownName(QString()), QStringLiteral("en"))
                              + m_known.unusedSharedEntries(knownName(QString()), QStringLiteral("de"));
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
}

std::unique_ptr<Screen> TestScreenWalkFixtures::cascadeHome()
{
    // The cascade manager's node (device type 0x19/0x0C) with its cascade
    // unit and three producers, the master function on.
    const uint8_t line = 0;
    const uint8_t manager = 4;
    TileInstallation::TileNode *node = m_installation.node(line, manager, 0x190C);
    node->addFunctionUnit(new NodeUnit(node, 0x1001 | (2u << 16) | (4u << 24), 0, QStringLiteral("Cascade")));
    auto set = [this](uint16_t index, uint8_t subIndex, const QByteArray &value) {
        m_installation.bus.setValue(line, manager, index, subIndex, value);
    };
    set(0x570C, 0, QByteArray(1, char(3)));
    const int nodes[] = {9, 5, 6};
    for (int i = 1; i <= 3; ++i) {
        set(0x570C, uint8_t(i), raw16Bytes(450 + i));
        set(0x5749, uint8_t(i), QByteArray(1, char(nodes[i - 1])));
    }
    for (int i = 1; i <= 3; ++i)
        set(0x570B, uint8_t(i), QByteArray(1, char(20 * i)));
    set(0x3044, 0, QByteArray(1, '\1'));
    // The low-loss header with its temperatures and pumps.
    m_installation.unit(node, 0x0314, 0, 0, QStringLiteral("Header"));
    set(0x5738, 0, raw16Bytes(455));
    set(0x5739, 0, raw16Bytes(301));
    set(0x3775, 0, QByteArray(1, '\1'));
    set(0x3776, 0, QByteArray(1, '\1'));
    set(0x5747, 0, QByteArray(1, char(40)));
    set(0x573B, 0, QByteArray(1, char(30)));
    set(0x571D, 0, raw16Bytes(354) + raw16Bytes(612) + QByteArray(1, '\0'));
    HomeScreenInstallation installation;
    INode *managerNode = node;
    installation.activeNodes = [managerNode] { return QList<INode *>{managerNode}; };
    installation.functionUnitByType = [](uint16_t group, int variant, int subtype) -> IFunctionUnit * {
        return FunctionUnitMapper::instance()->getFunctionUnitByType(group, variant, subtype);
    };
    setHomeScreenInstallation(installation);
    return createHomeScreen();
}

std::unique_ptr<Screen> TestScreenWalkFixtures::plainWaterPressureTile()
{
    // A gas boiler (function group 0x1001, variant 1, subtype 1) at 61.5 °C,
    // 1.5 bar, no load test, burning for heating, as the sample's boiler
    // reports it: its appliance status and the installation's operating mode
    // (on, no cooling).
    TileInstallation::TileNode *boiler = m_installation.node(0, 1);
    boiler->addFunctionUnit(new NodeUnit(boiler, 0x1001 | (1u << 16) | (1u << 24), 0, QStringLiteral("Boiler")));
    m_installation.setWaterPressureAvailable(boiler, true);
    m_installation.bus.setValue(0, 1, 0x5016, 0, raw16Bytes(150));
    m_installation.bus.setValue(0, 1, 0x5013, 0, raw16Bytes(615));
    m_installation.setByte(boiler, 0x50AC, 0, 0);
    m_installation.setByte(boiler, 0x500F, 0, 3);
    m_installation.setByte(boiler, 0x3012, 0, 1);
    for (uint16_t cooling : {0x301E, 0x301F, 0x3011})
        m_installation.setByte(boiler, cooling, 0, 0);
    return createHomeScreen();
}

void TestScreenWalkFixtures::postError()
{
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_error), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

std::unique_ptr<Screen> TestScreenWalkFixtures::deaerationProgress()
{
    // 45 % done, 7 minutes 5 seconds to go.
    m_progress = FakeProgressState();
    m_progress.percentage = 45;
    m_progress.remainingSeconds = 425;
    auto model = std::make_shared<DeAerationProgressDataModel>(&m_progress, nullptr, &m_deaeration);
    model->updateModelContent();
    return std::make_unique<Screen>(model, QStringLiteral("ProgressScreen"));
}

std::unique_ptr<Screen> TestScreenWalkFixtures::waterErrorPopup()
{
    m_error.clear();
    m_error.setNode(&m_errorNode);
    m_error.setErrorGroup(2);
    m_error.setErrorCode(6);
    m_error.setErrorPriority(3);
    m_error.setKvoErrorCode(QStringLiteral("H.02.06"));
    m_error.setDeviceName(QStringLiteral("Boiler"));
    // The description in the language shown, as the dictionary gives it.
    m_error.setDescription(QLocale().language() == QLocale::German ? QStringLiteral("Wasserdruck zu niedrig")
                                                                   : QStringLiteral("Water pressure too low"));
    m_error.setTimestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
    postError();
    if (!m_pages->show(std::make_shared<StubModel>(), QStringLiteral("BackgroundOnlyScreen")))
        return nullptr;
    auto popup = std::make_shared<ActiveWaterErrorDataModel>(nullptr, false);
    popup->setCurrentWaterPressure(0.64);
    return std::make_unique<Screen>(popup, QStringLiteral("WaterErrorPopup"));
}

std::unique_ptr<Screen> TestScreenWalkFixtures::firmwareUpdate()
{
    FirmwareUpdateManager::instance().getFirmwareFiles() =
        QStringList {QStringLiteral("/media/usb0/firmware_2.4.1.tgz.enc"), QStringLiteral("/media/usb0/firmware_2.5.0.tgz.enc")};
    return std::make_unique<Screen>(std::make_shared<FirmwareUpdateDataModel>(), QStringLiteral("FirmwareUpdateScreen"));
}

std::unique_ptr<Screen> TestScreenWalkFixtures::unitMenu(const UnitMenu &menu)
{
    // "FG0101_A_05": group 0x0101, variant A (1), subtype 5.
    const QString name = QLatin1String(menu.menu);
    const uint group = name.mid(2, 4).toUInt(nullptr, 16);
    const uint variant = QStringLiteral("XAB").indexOf(name.at(7));
    const uint subtype = name.right(2).toUInt(nullptr, 16);
    TileInstallation::TileNode *node = m_installation.node(0, menu.node);
    loadSampleValues(m_installation.bus, menu.node);
    if (group == 0x0101) {
        // What the sample's zones lack, as a zone of the kind has it: the
        // maximum flow and the temperature of a hot-water zone, the flow
        // when cooling, the pool's set point (°C × 10).
        const struct
        {
            uint16_t index;
            int tenths;
        } ownValues[] = {{0x3401, 700}, {0x5404, 500}, {0x341A, 180}, {0x341B, 160}, {0x3454, 260}};
        for (const auto &own : ownValues) {
            if (m_installation.bus.value(0, menu.node, own.index, menu.subIndex).isEmpty())
                m_installation.bus.setValue(0, menu.node, own.index, menu.subIndex, raw16Bytes(own.tenths));
        }
        // The zone's function names its kind (one below the subtype).
        m_installation.setByte(node, 0x3404, menu.subIndex, uint8_t(subtype - 1));
    } else if (group == 0x0501) {
        // The tank's type names its kind (one below the subtype).
        m_installation.setByte(node, 0x3501, 0, uint8_t(subtype - 1));
    }
    const QString unitName = menu.name ? QString::fromLatin1(menu.name)
                                       : ObjectDictionaryHelper::getInstance()->getFunctionGroupDescription(
                                             menu.sampleType, ObjectDictionaryHelper::ShortText);
    auto *unit = new NodeUnit(node, group | (variant << 16) | (subtype << 24), menu.subIndex, unitName);
    node->addFunctionUnit(unit);
    // The installer sees every row of it.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // As the unit's tile opens it.
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(name);
    if (!description)
        return nullptr;
    return std::make_unique<Screen>(std::make_shared<SpecializedFunctionGroupDataModel>(unit), description->screenName());
}

// The pictures are taken from the X display the tests run on.
static int TestScreenWalkFixturesMain(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    QGuiApplication application(argc, argv);
    TestScreenWalkFixtures test;
    return QTest::qExec(&test, argc, argv);
}
TAVRINO_TEST_ENTRY(TestScreenWalkFixturesMain)

#include "tst_screenwalkfixtures.moc"

std::unique_ptr<Screen> TestScreenWalkFixtures::cascadePowerControl()
{
    // The sample's cascade manager (node 4) with its values and its cascade
    // unit (group 0x1001, variant 2, subtype 3), led by power (0x370B).
    TileInstallation::TileNode *node = m_installation.node(0, 4);
    loadSampleValues(m_installation.bus, 4);
    m_installation.setByte(node, 0x370B, 0, 1);
    // The node gives the power bands the limits of the sample's menu tables
    // (the upper band 50 to 100 %, the lower 0 to 50 %), in which the
    // sample's bands lie.
    node->commandHandler->propertiesReplies = {
        {FakeServiceToolCommandHandler::propertiesKey(0x373F, 0), FakeServiceToolCommandHandler::propertiesReply(50, 100, 0x11)},
        {FakeServiceToolCommandHandler::propertiesKey(0x3740, 0), FakeServiceToolCommandHandler::propertiesReply(0, 50, 0x11)}};
    const uint32_t type = 0x1001 | (2u << 16) | (3u << 24);
    auto *unit = new NodeUnit(node, type, 0,
                              ObjectDictionaryHelper::getInstance()->getFunctionGroupDescription(type, ObjectDictionaryHelper::ShortText));
    node->addFunctionUnit(unit);
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("CascadePowerControlMenu"));
    if (!description)
        return nullptr;
    return std::make_unique<Screen>(std::make_shared<FunctionUnitWidgetDataModel>(unit, description), description->screenName());
}

std::unique_ptr<Screen> TestScreenWalkFixtures::installerDetailsWizard()
{
    // The sample's master node (node 1) holds the installer's details.
    m_installation.node(0, 1);
    loadSampleValues(m_installation.bus, 1);
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("InstallerDetailsWizard"));
    if (!description)
        return nullptr;
    return std::make_unique<Screen>(std::make_shared<GenericWizardMenuDataModel>(description), description->screenName());
}
