#include "app/languageloader.h"
#include "app/qtquick1applicationviewer.h"
#include "app/vx7application.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"
#include "foundation/databasemanager.h"
#include "foundation/jsonsettingsstore.h"
#include "logcapture.h"
#include "simulationfiles.h"
#include "system/functionunitmapper.h"
#include "datapoints/inode.h"
#include "system/systemconfigurationchangehandler.h"
#include "system/systemdiscovery.h"
#include "system/zonediscovery.h"

#include <QApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QResource>
#include <QtTest>

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(VX7Application::KeyboardAction::Kind)
Q_DECLARE_METATYPE(BusExecution)

class TestVX7Application : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsUpToTheEntryScreen();
    void localeFromStoredSettings();
    void simulationChosenFromArguments();
    void discoversTheSampleInstallation();
    void buildsTheModelBeforeTheFirstScreen();
    void zoneDiscoveryReachesTheManager();
    void wizardKeysWriteTheSetting();
    void printKeyTakesAScreenshot();
    void shutdownEndsLoopWith0();

    void keyboardTable_data();
    void keyboardTable();
    void demoOption_data();
    void demoOption();
    void localeFallback_data();
    void localeFallback();
    void busAccessOfEachExecution_data();
    void busAccessOfEachExecution();
    void routerStartUpKnowsItsOwnNodeAtOnce();

private:
    static void press(int key, QEvent::Type type = QEvent::KeyPress, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(QtQuick1ApplicationViewer::instance(), &event);
    }

    std::unique_ptr<SimulationFiles> m_simulation;
    QTemporaryDir m_settingsFolder;
    QString m_previousDirectory;
    QString m_startLog;
    std::unique_ptr<VX7Application> m_application;
};

void TestVX7Application::initTestCase()
{
    // The simulation runs in a directory of its own, on the sample installation.
    QFile sample(QStringLiteral(TAVRINO_BUILD_DIR "/CANDataPoints/CANDataPoints.csv"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    m_simulation = std::make_unique<SimulationFiles>(sample.readAll());
    m_previousDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_simulation->directory()));

    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    // Germany, German.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::CountrySelected, QStringLiteral("82")));
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::LanguageSelected, QStringLiteral("42")));

    for (const char *bundle : {"translations", "branding", "common-resources"})
        QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/%1.rcc").arg(bundle)));

    LogCapture log;
    m_application = std::make_unique<VX7Application>(qApp);
    m_startLog = log.text();
}

void TestVX7Application::cleanupTestCase()
{
    m_application.reset();
    FunctionUnitMapper::resetForTesting();
    ZoneDiscovery::resetForTesting();
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
    QLocale::setDefault(QLocale::c());
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    QDir::setCurrent(m_previousDirectory);
}

void TestVX7Application::startsUpToTheEntryScreen()
{
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    QCOMPARE(view->source(), QUrl(QStringLiteral("qrc:/qml/EntryScreen.qml")));
    QCOMPARE(view->status(), QQuickView::Ready);
    QVERIFY(view->isVisible());
    QCOMPARE(view->rootObject()->size(), QSizeF(480, 272));
    QCOMPARE(view->rootContext()->contextProperty(QStringLiteral("applianceState_autoFillingStatus")),
             QVariant(false));

    const int entry = m_startLog.indexOf(QStringLiteral(
        "[Application starting in target mode, only showing screen viewport. Run application with '--demo' "
        "command line argument to enable graphical mockup of physical VX7]"));
    const int initialised = m_startLog.indexOf(QStringLiteral("[VX7Application onInitialize()]"));
    QVERIFY(entry >= 0);
    QVERIFY(initialised > entry);
    QVERIFY(!m_startLog.contains(QStringLiteral("not initialised")));
}

void TestVX7Application::localeFromStoredSettings()
{
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QLocale().country(), QLocale::Germany);
    // The stored language's menu texts are active.
    QCOMPARE(qtTrId("ACTION_NOT_AVAILABLE"), QStringLiteral("Diese Aktion ist jetzt nicht verfügbar"));
}

void TestVX7Application::simulationChosenFromArguments()
{
    QVERIFY(QCoreApplication::arguments().contains(QStringLiteral("--sim")));
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    auto *simulation = dynamic_cast<BusQuerySimulation *>(mapper->getBusQueryHandler()->busQuery());
    QVERIFY(simulation);
    QCOMPARE(simulation->parent(), m_application.get());
    // The sample's control unit is node 3.
    QCOMPARE(mapper->getOwnNodeId(), uint8_t(3));
    QVERIFY(QFile::exists(m_simulation->livePath()));
}

void TestVX7Application::discoversTheSampleInstallation()
{
    const QList<SystemDiscovery *> discoveries = m_application->findChildren<SystemDiscovery *>();
    QCOMPARE(discoveries.size(), 1);
    const SystemDiscoveryStructure found = discoveries.first()->getSystemDiscoveryStructure();
    QStringList nodes;
    for (const SystemDiscoveryNode &node : found.nodes)
        nodes << QStringLiteral("%1/%2").arg(node.lineID).arg(node.nodeID);
    // The boiler, this unit and the heat pump on line 1.
    QCOMPARE(nodes, QStringList({"0/1", "0/3", "1/1"}));
    QCOMPARE(found.nodes.front().zones.size(), size_t(3));

    // Discovery came after the own node id, and the sample answers every read
    // of it.
    QVERIFY(m_startLog.contains(QStringLiteral("[Populated node in system discovery structure at line 1, node 1]")));
    const QString discoveryLog = m_startLog.left(m_startLog.indexOf(QStringLiteral("has been added with serial")));
    QVERIFY2(!discoveryLog.contains(QStringLiteral("Could not retrieve")), qPrintable(discoveryLog));
    QVERIFY(!m_startLog.contains(QStringLiteral("but failed")));
}

void TestVX7Application::buildsTheModelBeforeTheFirstScreen()
{
    // Every discovered device is a registered node with its units, and the
    // change handler follows the discovery from now on.
    const QList<SystemConfigurationChangeHandler *> handlers =
        m_application->findChildren<SystemConfigurationChangeHandler *>();
    QCOMPARE(handlers.size(), 1);
    SystemDiscovery *discovery = m_application->findChild<SystemDiscovery *>();
    QCOMPARE(handlers.first()->getSystemConfiguration(), discovery->getSystemDiscoveryStructure());
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    QCOMPARE(mapper->getActiveNodes().size(), 3);
    QVERIFY(mapper->getOwnNode());
    QCOMPARE(int(mapper->getOwnNode()->getNodeId()), 3);
    QCOMPARE(mapper->getZoneFunctionUnits(false, true, false, true).size(), 3);
    QCOMPARE(mapper->getProducerFunctionUnits().size(), 2);
    QVERIFY(m_startLog.contains(QStringLiteral("[Electric function group at line 1, node 1 has been added]")));
}

void TestVX7Application::zoneDiscoveryReachesTheManager()
{
    // The zone list is subscribed periodically; no list comes in the
    // simulation.
    ZoneDiscovery *zones = ZoneDiscovery::instance();
    QCOMPARE(zones->getDecodedZoneCount(), 0u);
    const std::vector<CANIPRequest> &requests = CANIPMessageHandler::instance()->requests();
    QVERIFY(std::any_of(requests.begin(), requests.end(), [](const CANIPRequest &request) {
        return request.node == 0xFF && request.objectIdx == 0x5432 && request.subIdx == 1;
    }));
    // The manager follows the zone this unit works on.
    zones->setCurrentZone(1, 2);
    QCOMPARE(int(CANIPManager::instance()->getCurrentNodeId()), 1);
    QCOMPARE(int(CANIPManager::instance()->getCurrentSubIdx()), 2);
}

void TestVX7Application::wizardKeysWriteTheSetting()
{
    IDatabaseManager &settings = DatabaseManager::instance();
    press(Qt::Key_9);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    press(Qt::Key_8);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("false"));
    // Releases are not looked at; an auto-repeated press acts like any other.
    press(Qt::Key_9, QEvent::KeyRelease);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("false"));
    press(Qt::Key_9, QEvent::KeyPress, true);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    // Other keys leave it alone.
    press(Qt::Key_6);
    press(Qt::Key_X);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
}

void TestVX7Application::printKeyTakesAScreenshot()
{
    // The test runs in a folder of its own.
    QDir screenshots(QDir::current().filePath(QStringLiteral("screenshots")));
    press(Qt::Key_Print);
    QTRY_COMPARE(screenshots.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 1);
}

void TestVX7Application::shutdownEndsLoopWith0()
{
    QTimer::singleShot(0, m_application.get(), &VX7Application::shutdownApplication);
    QCOMPARE(m_application->exec(), 0);
}

void TestVX7Application::keyboardTable_data()
{
    using Kind = VX7Application::KeyboardAction::Kind;
    QTest::addColumn<int>("key");
    QTest::addColumn<Kind>("kind");
    // Button, press type and count; or the buttons of a combination.
    QTest::addColumn<QVector<int>>("values");

    const Kind press = VX7Application::KeyboardAction::ButtonPress;
    QTest::newRow("W") << int(Qt::Key_W) << press << QVector<int>{1, 1, 9};
    QTest::newRow("Up") << int(Qt::Key_Up) << press << QVector<int>{1, 1, 9};
    QTest::newRow("S") << int(Qt::Key_S) << press << QVector<int>{2, 1, 9};
    QTest::newRow("Down") << int(Qt::Key_Down) << press << QVector<int>{2, 1, 9};
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << press << QVector<int>{1, 1, 30};
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << press << QVector<int>{2, 1, 30};
    QTest::newRow("D") << int(Qt::Key_D) << press << QVector<int>{3, 1, 1};
    QTest::newRow("Right") << int(Qt::Key_Right) << press << QVector<int>{3, 1, 1};
    QTest::newRow("A") << int(Qt::Key_A) << press << QVector<int>{4, 1, 1};
    QTest::newRow("Left") << int(Qt::Key_Left) << press << QVector<int>{4, 1, 1};
    QTest::newRow("Delete") << int(Qt::Key_Delete) << press << QVector<int>{5, 1, 1};
    QTest::newRow("Shift: long select") << int(Qt::Key_Shift) << press << QVector<int>{3, 3, 1};
    QTest::newRow("Alt: long back") << int(Qt::Key_Alt) << press << QVector<int>{4, 3, 1};
    QTest::newRow("0: long menu") << int(Qt::Key_0) << press << QVector<int>{5, 3, 1};
    QTest::newRow("1") << int(Qt::Key_1) << VX7Application::KeyboardAction::ButtonCombination << QVector<int>{5, 3};
    QTest::newRow("2") << int(Qt::Key_2) << VX7Application::KeyboardAction::ButtonCombination << QVector<int>{5, 4};
    QTest::newRow("3") << int(Qt::Key_3) << VX7Application::KeyboardAction::VeryLongPress << QVector<int>{3};
    QTest::newRow("4") << int(Qt::Key_4) << VX7Application::KeyboardAction::VeryLongPress << QVector<int>{5};
    QTest::newRow("5") << int(Qt::Key_5) << VX7Application::KeyboardAction::VeryLongPress << QVector<int>{4};
    QTest::newRow("6") << int(Qt::Key_6) << VX7Application::KeyboardAction::None << QVector<int>{};
    QTest::newRow("7") << int(Qt::Key_7) << VX7Application::KeyboardAction::DialEncoderLost << QVector<int>{};
    QTest::newRow("8") << int(Qt::Key_8) << VX7Application::KeyboardAction::WizardCompleted << QVector<int>{0};
    QTest::newRow("9") << int(Qt::Key_9) << VX7Application::KeyboardAction::WizardCompleted << QVector<int>{1};
    QTest::newRow("Print") << int(Qt::Key_Print) << VX7Application::KeyboardAction::Screenshot << QVector<int>{};
    QTest::newRow("Return") << int(Qt::Key_Return) << VX7Application::KeyboardAction::None << QVector<int>{};
}

void TestVX7Application::keyboardTable()
{
    QFETCH(int, key);
    QFETCH(VX7Application::KeyboardAction::Kind, kind);
    QFETCH(QVector<int>, values);

    const VX7Application::KeyboardAction action = VX7Application::keyboardAction(key);
    QCOMPARE(action.kind, kind);
    switch (kind) {
    case VX7Application::KeyboardAction::ButtonPress:
        QCOMPARE((QVector<int>{action.button, action.pressType, int(action.count)}), values);
        break;
    case VX7Application::KeyboardAction::ButtonCombination:
        QCOMPARE(action.buttons, values);
        break;
    case VX7Application::KeyboardAction::VeryLongPress:
        QCOMPARE(action.button, values.at(0));
        break;
    case VX7Application::KeyboardAction::WizardCompleted:
        QCOMPARE(action.value, values.at(0) ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    default:
        break;
    }
}

void TestVX7Application::demoOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demo");
    QTest::newRow("none") << QStringList{"tavrino", "--sim"} << false;
    QTest::newRow("-d") << QStringList{"tavrino", "-d"} << true;
    QTest::newRow("--demo") << QStringList{"tavrino", "--sim", "--demo"} << true;
    QTest::newRow("-D") << QStringList{"tavrino", "-D"} << false;
    QTest::newRow("--Demo") << QStringList{"tavrino", "--Demo"} << false;
    QTest::newRow("part of another") << QStringList{"tavrino", "--demo=1", "-dd"} << false;
}

void TestVX7Application::demoOption()
{
    QFETCH(QStringList, arguments);
    QTEST(VX7Application::demoRequested(arguments), "demo");
}

void TestVX7Application::localeFallback_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("both stored") << "82" << "42" << "de_DE";
    QTest::newRow("nothing stored") << "" << "" << "en_GB";
    QTest::newRow("country without language") << "44" << "" << "en_GB";
    QTest::newRow("language without country") << "" << "42" << "en_GB";
}

// Start-up takes the locale the language service reads from the stored
// country and language.
void TestVX7Application::localeFallback()
{
    QFETCH(QString, country);
    QFETCH(QString, language);
    IDatabaseManager &settings = DatabaseManager::instance();
    QVERIFY(settings.setValue(DbEntry::CountrySelected, country));
    QVERIFY(settings.setValue(DbEntry::LanguageSelected, language));
    QTEST(LanguageLoader::instance().getCurrentLanguage().name(), "locale");
}

void TestVX7Application::busAccessOfEachExecution_data()
{
    QTest::addColumn<BusExecution>("execution");
    QTest::addColumn<QString>("className");
    QTest::newRow("simulation") << BusExecution::Simulation << "BusQuerySimulation";
    QTest::newRow("CAN handler plug-in") << BusExecution::CanHandlerPlugin << "BusQueryCHPlugin";
    QTest::newRow("router") << BusExecution::CanIpRouter << "BusQueryCANIPRouter";
}

void TestVX7Application::busAccessOfEachExecution()
{
    QFETCH(BusExecution, execution);
    QFETCH(QString, className);

    LogCapture log;
    QObject parent;
    IBusQuery *busQuery = VX7Application::createBusQuery(execution, &parent);
    QVERIFY(busQuery);
    QObject *object = dynamic_cast<QObject *>(busQuery);
    QVERIFY(object);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QCOMPARE(object->parent(), &parent);
    QVERIFY2(log.linesContaining(QStringLiteral("WARNING")).isEmpty(), qPrintable(log.text()));
}

void TestVX7Application::routerStartUpKnowsItsOwnNodeAtOnce()
{
    // The start-up step that asks for the own node id until it is not 0 ends
    // at its first question, without a router on the bus.
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    IBusQuery *running = mapper->getBusQueryHandler()->busQuery();
    QObject parent;
    mapper->getBusQueryHandler()->setBusQuery(VX7Application::createBusQuery(BusExecution::CanIpRouter, &parent));
    QElapsedTimer clock;
    clock.start();
    mapper->updateOwnNodeId();
    const qint64 elapsed = clock.elapsed();
    const uint8_t ownNodeId = mapper->getOwnNodeId();
    mapper->getBusQueryHandler()->setBusQuery(running);
    mapper->updateOwnNodeId();
    QCOMPARE(int(ownNodeId), 255);
    QVERIFY(elapsed < 1000);
}

// The application reads its options from the process's arguments: it runs on
// the datapoint simulation. Qt Test gets the arguments it was started with.
int main(int argc, char **argv)
{
    std::vector<char *> applicationArguments(argv, argv + argc);
    char sim[] = "--sim";
    applicationArguments.push_back(sim);
    int applicationArgc = int(applicationArguments.size());
    applicationArguments.push_back(nullptr);
    QApplication application(applicationArgc, applicationArguments.data());
    TestVX7Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vx7application.moc"
