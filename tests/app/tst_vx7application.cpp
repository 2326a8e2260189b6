/*
 * Tests VX7Application by building one application over a sample program environment in
 * initTestCase, then checking what its start-up left behind: the recorded steps, the captured
 * start log, the objects parented to it and singletons such as NavigationManager,
 * FunctionUnitMapper and DatabaseManager. All slots share that one application, m_startLog and the
 * step list that the step recorder fills. QtTest runs slots in declaration order, and that order
 * matters: the shutdown slot ends the navigation stack before the encoder slot pushes a screen,
 * and the restart slot deletes the thread controller, so the slots that need it come first. Keys
 * arrive as QKeyEvents sent to the viewer singleton, and a RecordingQmlRoot records the calls the
 * QML root receives. The data-driven slots mostly exercise static functions of VX7Application that
 * need no running start-up.
 */
#include "app/buttonhandler.h"
#include "app/commissioningtimechangehelper.h"
#include "app/datamodel.h"
#include "app/domaineventinteractionhandler.h"
#include "app/erroreventhandler.h"
#include "app/statusbarmodel.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/vx7application.h"
#include "appliance/appliancestate.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "bus/canipmessagehandler.h"
#include "datapointbench.h"
#include "datapoints/canipmanager.h"
#include "datapoints/datacollector.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapoints/metadatapointtimestamp.h"
#include "datapoints/rtcsystemtimeprovider.h"
#include "fakedatabasemanager.h"
#include "fakenode.h"
#include "foundation/databasemanager.h"
#include "foundation/localtimeprovider.h"
#include "foundation/makeunique.h"
#include "hardware/buttonthread.h"
#include "hardware/clickerthread.h"
#include "hardware/displaybrightnessthread.h"
#include "hardware/ledthread.h"
#include "hardware/magencoderresetthread.h"
#include "hardware/vx7peripheralcontroller.h"
#include "hardware/vx7threadcontroller.h"
#include "hardware/watchdogmonitor.h"
#include "editors/editorscreenmodels.h"
#include "home/createhomescreen.h"
#include "logcapture.h"
#include "menus/menudescriptioncatalogue.h"
#include "recordingqmlroot.h"
#include "sampleprogram.h"
#include "service/servicescreenmodels.h"
#include "system/functionunitmapper.h"
#include "datapoints/inode.h"
#include "system/systemconfigurationchangehandler.h"
#include "system/systemdiscovery.h"
#include "system/zonediscovery.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <vector>

// Registering Kind and BusExecution as metatypes lets QTest::addColumn and QFETCH carry them as
// test data.
Q_DECLARE_METATYPE(VX7Application::KeyboardAction::Kind)
Q_DECLARE_METATYPE(BusExecution)

namespace {

using Step = VX7Application::Step;

// The application with its life-cycle stages in reach, as a restart request
// runs them.
class Application : public VX7Application
{
public:
    using VX7Application::VX7Application;
    using VX7Application::cleanUp;
    using VX7Application::On_active;
    using VX7Application::On_shutdown;
};

} // namespace

// Holds one application for all slots; each slot reads state that start-up or earlier slots left
// in it and in the singletons.
class TestVX7Application : public QObject
{
    Q_OBJECT

private slots:
    // Stores the settings before the application is constructed, because the constructor runs the
    // whole start-up, which reads them.
    void initTestCase();
    // Destroys in reverse dependency order: the application first, then the recorder, then the
    // environment whose files the application used.
    void cleanupTestCase();

    void startsUpToTheEntryScreen();
    void startUpRunsItsStepsInOrder();
    void connectScreenThenHome();
    void devicesOfADesktop();
    void localeFromStoredSettings();
    void simulationChosenFromArguments();
    void discoversTheSampleInstallation();
    void buildsTheModelBeforeTheFirstScreen();
    void zoneDiscoveryReachesTheManager();
    void wizardKeysWriteTheSetting();
    void wizardKeysOffOnAUnitWithAKeyboard();
    void keysTakeTheButtonPath_data();
    void keysTakeTheButtonPath();
    void keysOnlyActOnPresses();
    void printKeyTakesAScreenshot();
    // Must run before lostEncoderIsShownAndPowerCycled, which relies on the navigation stack
    // having been ended here.
    void shutdownEndsLoopWith0();
    void standbyWakeUpGivesTheKeysBack();
    void usageStatisticsFollowTheDevices();
    void lostEncoderIsShownAndPowerCycled();
    // Leaves the application without its thread controller: last.
    void restartStopsTheThreadsInTheDark();

    void keyboardTable_data();
    void keyboardTable();
    void demoOption_data();
    void demoOption();
    void pointerCrossingOnlyInTheDemo_data();
    void pointerCrossingOnlyInTheDemo();
    void localeFallback_data();
    void localeFallback();
    void applianceTimeNeedsAMasterSetting();
    void busAccessOfEachExecution_data();
    void busAccessOfEachExecution();
    void routerStartUpKnowsItsOwnNodeAtOnce();

private:
    // The event carries no modifiers and empty text. sendEvent delivers it synchronously, so the
    // viewer's filters have handled it before this returns; anything the application does later is
    // awaited with QTRY_* in the slots.
    static void press(int key, QEvent::Type type = QEvent::KeyPress, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(QtQuick1ApplicationViewer::instance(), &event);
    }

    // The device threads write to its device files, never to the machine's
    // /dev; the simulation runs in a directory of its own, on the sample
    // installation.
    std::unique_ptr<SampleProgramEnvironment> m_environment;
    // Everything logged while the constructor ran start-up; slots look for markers and their order
    // in it.
    QString m_startLog;
    // Owned here and reset in cleanupTestCase before the environment goes, even though it is
    // constructed with qApp as its parent.
    std::unique_ptr<Application> m_application;
    // Start-up steps in the order the recorder saw them; the restart slot clears it to record the
    // shutdown steps alone.
    QList<Step> m_steps;
    // The top page and the number of screens when the connect screen had
    // been shown.
    QStringList m_stackAtConnectScreen;
};

void TestVX7Application::initTestCase()
{
    // The environment comes first because the settings written next and the device files the
    // threads use live in it.
    m_environment = std::make_unique<SampleProgramEnvironment>();
    QVERIFY(m_environment->isReady());
    // Germany, German.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::CountrySelected, QStringLiteral("82")));
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::LanguageSelected, QStringLiteral("42")));
    // Date and time set: the first-run wizard has nothing left to do.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardTimeSet, QStringLiteral("true")));

    // As the program does: the menus and the home screen live above the
    // application.
    registerMenuDescriptionCatalogue();
    // Registered before the constructor, because start-up already pushes and replaces screens
    // while it runs.
    registerHomeScreen();
    registerServiceScreenModels();
    registerEditorScreenModels();
    // Installed before construction so every step is seen. At ShowConnectToBusScreen it also
    // snapshots the top screen's qmlName (empty when there is none) and the screen count, e.g.
    // "BackgroundOnlyScreen" and "2".
    VX7Application::setStepRecorder([this](Step step) {
        m_steps << step;
        if (step == Step::ShowConnectToBusScreen) {
            const NavigationManager &navigation = NavigationManager::instance();
            const Screen *top = navigation.currentScreen();
            m_stackAtConnectScreen << (top ? top->qmlName() : QString()) << QString::number(navigation.screenCount());
        }
    });

    // The capture spans only the constructor, so m_startLog holds start-up output and nothing from
    // later slots.
    LogCapture log;
    m_application = std::make_unique<Application>(qApp);
    m_startLog = log.text();
}

void TestVX7Application::cleanupTestCase()
{
    // The recorder is still installed while the application is destroyed; m_steps outlives it, so
    // steps logged then have somewhere to go.
    m_application.reset();
    VX7Application::setStepRecorder(nullptr);
    m_environment.reset();
}

void TestVX7Application::startsUpToTheEntryScreen()
{
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    // The viewer singleton loaded the entry screen, is ready and visible, and its root has the
    // unit's 480x272 size.
    QCOMPARE(view->source(), QUrl(QStringLiteral("qrc:/qml/EntryScreen.qml")));
    QCOMPARE(view->status(), QQuickView::Ready);
    QVERIFY(view->isVisible());
    QCOMPARE(view->rootObject()->size(), QSizeF(480, 272));
    QCOMPARE(view->rootContext()->contextProperty(QStringLiteral("applianceState_autoFillingStatus")),
             QVariant(false));

    // indexOf gives -1 for a missing line; requiring entry >= 0 and initialised > entry proves
    // that both lines are present and in this order.
    const int entry = m_startLog.indexOf(QStringLiteral(
        "[Application starting in target mode, only showing screen viewport. Run application with '--demo' "
        "command line argument to enable graphical mockup of physical VX7]"));
    const int initialised = m_startLog.indexOf(QStringLiteral("[VX7Application onInitialize()]"));
    QVERIFY(entry >= 0);
    QVERIFY(initialised > entry);
    // A normal start-up logs no "not initialised" complaint; the restart slot expects exactly
    // these once the thread controller is gone.
    QVERIFY(!m_startLog.contains(QStringLiteral("not initialised")));
}

void TestVX7Application::startUpRunsItsStepsInOrder()
{
    const QList<Step> expected{
        Step::ThreadControllerPresent, Step::StartThreads, Step::ApplicationPresent, Step::ReadLanguageSettings,
        Step::SetDefaultLocale, Step::LoadLanguage, Step::CreateStatusBarModel, Step::TakeNavigationManager,
        Step::CreateEventHandlers, Step::ChooseBusAccess, Step::HandBusAccessToRegistry, Step::UpdateOwnNodeId,
        Step::DiscoverSystem, Step::CreateConfigurationChangeHandler, Step::ConnectConfigurationChangeHandler,
        Step::HandFirstStructure, Step::ChooseLocalTimeProvider, Step::StartDaylightSavingTask,
        Step::CreateTimeChangeHelper, Step::CreateAccessHelper, Step::CreateButtonHandler, Step::ConnectButtons, Step::ShowConnectToBusScreen,
        Step::TurnBackLightOn,
    };
    // Comparing the whole list fails on any missing, extra or reordered step.
    QCOMPARE(m_steps, expected);
    // The application-wide handlers go with the application.
    QCOMPARE(m_application->findChildren<DomainEventInteractionHandler *>().size(), 1);
    QCOMPARE(m_application->findChildren<ErrorEventHandler *>().size(), 1);
    QCOMPARE(m_application->findChildren<StatusBarModel *>().size(), 1);
    QCOMPARE(m_application->findChildren<CommissioningTimeChangeHelper *>().size(), 1);
    // The buttons reach the handler only through the thread controller.
    QVERIFY(m_application->threadController());
    QVERIFY(m_application->buttonHandler());
    // The spy is read without running the event loop, so the click must reach the controller
    // synchronously through the connection made at ConnectButtons.
    QSignalSpy clicks(m_application->threadController(), &VX7ThreadController::dialClick);
    emit m_application->buttonHandler()->MakeClick();
    QCOMPARE(clicks.count(), 1);
}

void TestVX7Application::connectScreenThenHome()
{
    // The wizard's menu was pushed over the connect screen before the
    // backlight came on; with its settings stored it is done at once, the
    // home screen replaces both, and the poller runs.
    QCOMPARE(m_stackAtConnectScreen, (QStringList{"BackgroundOnlyScreen", "2"}));
    // This capture starts after start-up, so a zero count below shows that no later reconnect
    // happened.
    LogCapture log;
    // QTRY_COMPARE spins the event loop until the home screen is on top or QtTest's timeout
    // expires.
    QTRY_COMPARE(NavigationManager::instance().currentScreen()->qmlName(), QStringLiteral("MainScreen"));
    QCOMPARE(NavigationManager::instance().screenCount(), 1);
    QVERIFY(ApplianceState::instance().isPolling());
    // Start-up connects once: the configuration changes of the discovery are
    // its starting point, not a change of the installation, so no grace
    // period starts (each change handled logs its interval) and no return
    // to the connect screen with its "installation changed" notice follows.
    QCOMPARE(m_startLog.count(QStringLiteral("[Connecting to bus]")), 1);
    QCOMPARE(log.count(QStringLiteral("[Connecting to bus]")), 0);
    QVERIFY(!m_startLog.contains(QStringLiteral("Grace interval")));
    QVERIFY(!log.contains(QStringLiteral("Grace interval")));
    const auto *handler = m_application->findChild<DomainEventInteractionHandler *>();
    QVERIFY(handler);
    // A grace interval still at its initial value confirms that no configuration change was
    // handled.
    QCOMPARE(handler->graceInterval(), int(DomainEventInteractionHandler::InitialGraceIntervalMs));
}

void TestVX7Application::devicesOfADesktop()
{
    // No buttons but the keyboard; the backlight has no brightness to report.
    QCOMPARE(m_startLog.count(QStringLiteral("[Real Hardware for the Buttons is not enabled]")), 1);
    QCOMPARE(m_startLog.count(QStringLiteral("[Could not open file '/sys/null']")), 1);
    // No LEDs and no click output: only the display thread is watched.
    QCOMPARE(m_startLog.count(QStringLiteral("[Real Hardware for the LED is not enabled]")), 1);
    QCOMPARE(m_startLog.count(QStringLiteral("[Real Hardware for the Clicker is not enabled]")), 1);
    QVERIFY(m_startLog.contains(QStringLiteral("[Cannot turn on - Led not configured]")));
    QVERIFY(m_startLog.contains(QStringLiteral("[Cannot turn off - Led not configured]")));
    VX7ThreadController *controller = m_application->threadController();
    // QThread::wait returns true only once a thread has finished; these four threads have ended
    // because their hardware is not enabled here.
    QVERIFY(controller->buttonThread()->wait(5000));
    QVERIFY(controller->clickerThread()->wait(5000));
    QVERIFY(controller->ledThread()->wait(5000));
    QVERIFY(controller->magEncoderResetThread()->wait(5000));
    // Polled because the monitor may drop the finished threads only after their end is processed,
    // which leaves the display thread alone.
    QTRY_COMPARE(controller->monitor()->threadCount(), 1);
    // No brightness was stored: the backlight came on at full, and full is
    // what is stored, so that the brightness page shows it.
    QCOMPARE(int(controller->displayBrightnessThread()->target()), 255);
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage), QStringLiteral("100"));
    QVERIFY(m_startLog.contains(QStringLiteral("[No usable maximum brightness stored (0): using and storing 100%]")));
    QVERIFY(!m_startLog.contains(QStringLiteral("using 100% instead")));
}

void TestVX7Application::standbyWakeUpGivesTheKeysBack()
{
    ButtonHandler *buttons = m_application->buttonHandler();
    DisplayBrightnessThread *display = m_application->threadController()->displayBrightnessThread();
    // Both spies exist before the timeout is triggered, so neither fade signal can be missed.
    QSignalSpy black(display, &DisplayBrightnessThread::FadeToBlackDone);
    QSignalSpy faded(display, &DisplayBrightnessThread::ReactivateScreenDone);
    RecordingQmlRoot root;
    // Redirects QML root calls into the recording root; reset to null at the end because root
    // lives on this slot's stack.
    QmlRoot::setObject(&root);
    // Calling the standby timeout directly starts the fade to black without waiting for real
    // inactivity.
    VX7PeripheralController::instance().StandbyTimeout();
    QTRY_COMPARE(black.count(), 1);
    QCOMPARE(int(display->level()), 0);
    QVERIFY(buttons->isButtonInputDisabled());

    // The waking key does not reach the screen; the keys come back once the
    // display has faded in.
    // (The simulation may change pages meanwhile: only the button calls count.)
    auto buttonCalls = [&root] { return root.log().filter(QStringLiteral("button")); };
    // This press only wakes the unit; it is checked at once because the key must not reach the
    // root even synchronously.
    press(Qt::Key_D);
    QVERIFY(buttonCalls().isEmpty());
    QTRY_COMPARE(faded.count(), 1);
    QCOMPARE(int(display->level()), 100);
    // Input comes back after the fade-in is done, possibly a little later, hence the polling
    // check.
    QTRY_VERIFY(!buttons->isButtonInputDisabled());
    press(Qt::Key_D);
    // The same key now takes the normal path: D maps to the select button, as keyboardTable lists.
    QCOMPARE(buttonCalls(), QStringList{"buttonSelectPressed 1"});
    QmlRoot::setObject(nullptr);
}

void TestVX7Application::usageStatisticsFollowTheDevices()
{
    const QList<DataCollector *> collectors = m_application->findChildren<DataCollector *>();
    QCOMPARE(collectors.size(), 1);
    DataCollector *collector = collectors.first();
    VX7ThreadController *controller = m_application->threadController();

    // A press of the unit's buttons counts a button minute.
    collector->accumulateButtonPresses();
    const quint32 minutes = collector->getButtonActivityCounter();
    // Emitting the button thread's signal directly stands in for a hardware press; the collector
    // must be connected to it.
    emit controller->buttonThread()->buttonPressed(3, 1, 0u);
    collector->accumulateButtonPresses();
    QCOMPARE(collector->getButtonActivityCounter(), minutes + 1);

    // The screen going dark ends a screen-on spell, which hands on the
    // gathered traces.
    collector->logHMIUsage(QStringLiteral("probe"));
    QVERIFY(!collector->recordedHMIUsage().isEmpty());
    // The signal is emitted directly; the collector's reaction must be synchronous because the
    // check follows with no event loop run.
    emit controller->displayBrightnessThread()->FadeToBlackDone();
    QVERIFY(collector->recordedHMIUsage().isEmpty());
}

void TestVX7Application::lostEncoderIsShownAndPowerCycled()
{
    RecordingQmlRoot root;
    QmlRoot::setObject(&root);
    // A screen to show the notification on (the shut-down test ended the
    // stack).
    NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(std::make_shared<DataModel>(QString(), QString()), QStringLiteral("MainScreen")),
        NavigationRequest(10, nullptr));
    // Key 7 is the DialEncoderLost action, as keyboardTable lists.
    press(Qt::Key_7);
    // The reset request is set synchronously by the key; the notification follows later and is
    // polled for.
    QVERIFY(m_application->threadController()->magEncoderResetThread()->isResetRequested());
    QTRY_VERIFY(root.log().contains(QStringLiteral("setNotificationText 2 %1 5000")
                                        .arg(qtTrId("ERROR_ROTARY_KNOB_DISCONNECTED"))));
    QmlRoot::setObject(nullptr);
}

void TestVX7Application::localeFromStoredSettings()
{
    // QLocale() is the default locale that start-up set from the settings stored in initTestCase.
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QLocale().country(), QLocale::Germany);
    // The stored language's menu texts are active.
    QCOMPARE(qtTrId("ACTION_NOT_AVAILABLE"), QStringLiteral("Diese Aktion ist jetzt nicht verfügbar"));
}

void TestVX7Application::simulationChosenFromArguments()
{
    // A precondition: without --sim among the process arguments, the checks below would test
    // another kind of bus access.
    QVERIFY(QCoreApplication::arguments().contains(QStringLiteral("--sim")));
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // dynamic_cast yields null for any other IBusQuery, which fails the next check.
    auto *simulation = dynamic_cast<BusQuerySimulation *>(mapper->getBusQueryHandler()->busQuery());
    QVERIFY(simulation);
    // The simulation is a child of the application, so it is destroyed with it.
    QCOMPARE(simulation->parent(), m_application.get());
    // The sample's control unit is node 3.
    QCOMPARE(mapper->getOwnNodeId(), uint8_t(3));
    QVERIFY(QFile::exists(m_environment->simulation().livePath()));
}

void TestVX7Application::discoversTheSampleInstallation()
{
    const QList<SystemDiscovery *> discoveries = m_application->findChildren<SystemDiscovery *>();
    QCOMPARE(discoveries.size(), 1);
    const SystemDiscoveryStructure found = discoveries.first()->getSystemDiscoveryStructure();
    QStringList nodes;
    // Each node becomes "line/node", so the list below states both the order and the bus line of
    // each device.
    for (const SystemDiscoveryNode &node : found.nodes)
        nodes << QStringLiteral("%1/%2").arg(node.lineID).arg(node.nodeID);
    // The boiler, this unit, the cascade manager, the zone controller, the
    // modulating oil burner, the micro CHP and the heat pump on line 1.
    QCOMPARE(nodes, QStringList({"0/1", "0/3", "0/4", "0/5", "0/6", "0/7", "1/1"}));
    // front() is the "0/1" node; its five zones are the ones the mapper later reports as zone
    // function units.
    QCOMPARE(found.nodes.front().zones.size(), size_t(5));

    // Discovery came after the own node id, and the sample answers every read
    // of it.
    QVERIFY(m_startLog.contains(QStringLiteral("[Populated node in system discovery structure at line 1, node 1]")));
    // Limits the search to the log written before the first device was added with its serial. If
    // that marker were missing, indexOf gives -1 and left(-1) returns the whole log.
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
    // The handler's configuration equals the discovery's structure, which shows that it took over
    // the discovered state rather than starting empty.
    QCOMPARE(handlers.first()->getSystemConfiguration(), discovery->getSystemDiscoveryStructure());
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // Seven active nodes, one for each discovered device listed in discoversTheSampleInstallation.
    QCOMPARE(mapper->getActiveNodes().size(), 7);
    QVERIFY(mapper->getOwnNode());
    QCOMPARE(int(mapper->getOwnNode()->getNodeId()), 3);
    QCOMPARE(mapper->getZoneFunctionUnits(false, true, true, true).size(), 5);
    QCOMPARE(mapper->getProducerFunctionUnits().size(), 4);
    QVERIFY(m_startLog.contains(QStringLiteral("[Electric function group at line 1, node 1 has been added]")));
}

void TestVX7Application::zoneDiscoveryReachesTheManager()
{
    // The zone list is subscribed periodically; no list comes in the
    // simulation.
    ZoneDiscovery *zones = ZoneDiscovery::instance();
    QCOMPARE(zones->getDecodedZoneCount(), 0u);
    const std::vector<CANIPRequest> &requests = CANIPMessageHandler::instance()->requests();
    // any_of needs at least one pending request with this node, object index and sub-index; an
    // empty request list fails.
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
    // Keys 9 and 8 write "true" and "false" respectively, as keyboardTable lists.
    press(Qt::Key_9);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    press(Qt::Key_8);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("false"));
    // Releases are not looked at; an auto-repeated press acts like any other.
    press(Qt::Key_9, QEvent::KeyRelease);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("false"));
    // The last argument marks the press as auto-repeated; it still writes the setting.
    press(Qt::Key_9, QEvent::KeyPress, true);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    // Other keys leave it alone.
    press(Qt::Key_6);
    press(Qt::Key_X);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
}

void TestVX7Application::wizardKeysOffOnAUnitWithAKeyboard()
{
    // Before the device configuration file below exists, the keyboard is allowed to set the wizard
    // flag.
    QVERIFY(VX7Application::keyboardSetsWizardCompleted());
    IDatabaseManager &settings = DatabaseManager::instance();
    QVERIFY(settings.setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    QFile deviceConfig(m_environment->settingsPath(QStringLiteral("DeviceConfig.json")));
    QVERIFY(deviceConfig.open(QIODevice::WriteOnly));
    // Written while the application runs; the next key press obeys it, so the file is consulted
    // after start-up.
    deviceConfig.write(R"({"KeyboardSetsWizardCompleted": "false"})");
    deviceConfig.close();
    press(Qt::Key_8);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    // Removing the file brings back the default, and it also keeps later slots unaffected by it.
    QVERIFY(deviceConfig.remove());
    press(Qt::Key_8);
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QStringLiteral("false"));
}

void TestVX7Application::keysTakeTheButtonPath_data()
{
    QTest::addColumn<int>("key");
    // What the thread controller relays, and what the QML root is asked.
    QTest::addColumn<QVariantList>("relayed");
    QTest::addColumn<QStringList>("calls");
    // The count is unsigned (9u) so that the QVariant matches the signal's third parameter as
    // QSignalSpy records it.
    QTest::newRow("W") << int(Qt::Key_W) << QVariantList{1, 1, 9u} << QStringList{"upClicks 1"};
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << QVariantList{2, 1, 30u} << QStringList{"downClicks 13"};
    QTest::newRow("Shift") << int(Qt::Key_Shift) << QVariantList{3, 3, 1u} << QStringList{"buttonSelectPressed 3"};
    QTest::newRow("Delete") << int(Qt::Key_Delete) << QVariantList{5, 1, 1u} << QStringList{"buttonMenuPressed 1"};
    QTest::newRow("7: the dial's encoder lost")
        << int(Qt::Key_7) << QVariantList()
        << QStringList{QStringLiteral("setNotificationText 2 %1 5000").arg(qtTrId("ERROR_ROTARY_KNOB_DISCONNECTED"))};
}

void TestVX7Application::keysTakeTheButtonPath()
{
    QFETCH(int, key);
    QFETCH(QVariantList, relayed);
    // qOverload picks the int, int, unsigned int overload of the signal for the spy.
    QSignalSpy presses(m_application->threadController(),
                       qOverload<int, int, unsigned int>(&VX7ThreadController::handleButtonPressed));
    RecordingQmlRoot root;
    QmlRoot::setObject(&root);
    // The root is set only around the key, so calls recorded are those made synchronously while it
    // is handled.
    press(key);
    QmlRoot::setObject(nullptr);
    QCOMPARE(presses.count(), relayed.isEmpty() ? 0 : 1);
    if (!relayed.isEmpty())
        QCOMPARE(presses.first(), relayed);
    // The running start-up may show notices of its own meanwhile; the key's
    // calls come once each, and no other button reaches the root.
    QFETCH(QStringList, calls);
    const QStringList log = root.log();
    for (const QString &call : calls)
        QVERIFY2(log.count(call) == 1, qPrintable(log.join(QStringLiteral(" | "))));
    // Matches only button calls, not notices; e.g. "upClicks 1" matches but "setNotificationText 2
    // ..." does not.
    const QRegularExpression buttonCall(QStringLiteral("^(upClicks|downClicks|button\\w+Pressed) "));
    QStringList buttonCalls = log.filter(buttonCall);
    for (const QString &call : calls)
        buttonCalls.removeOne(call);
    QVERIFY2(buttonCalls.isEmpty(), qPrintable(buttonCalls.join(QStringLiteral(" | "))));
}

void TestVX7Application::keysOnlyActOnPresses()
{
    RecordingQmlRoot root;
    QmlRoot::setObject(&root);
    // A release reaches neither the button path nor the root.
    press(Qt::Key_D, QEvent::KeyRelease);
    QVERIFY(root.log().isEmpty());
    // Each press acts once, a held key's repeats as well.
    press(Qt::Key_D, QEvent::KeyPress, true);
    QCOMPARE(root.log(), QStringList{"buttonSelectPressed 1"});
    press(Qt::Key_D, QEvent::KeyPress, true);
    // The second repeat appends a second identical call, which shows that repeats are not merged.
    QCOMPARE(root.log(), (QStringList{"buttonSelectPressed 1", "buttonSelectPressed 1"}));
    QmlRoot::setObject(nullptr);
}

void TestVX7Application::printKeyTakesAScreenshot()
{
    // The test runs in a folder of its own.
    QDir screenshots(QDir::current().filePath(QStringLiteral("screenshots")));
    press(Qt::Key_Print);
    // The file is written after the key returns, so the count is polled until exactly one PNG
    // exists.
    QTRY_COMPARE(screenshots.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 1);
}

void TestVX7Application::shutdownEndsLoopWith0()
{
    // The zero-delay timer fires only inside the loop that exec starts, so shutdownApplication
    // ends that loop and exec returns its code.
    QTimer::singleShot(0, m_application.get(), &VX7Application::shutdownApplication);
    QCOMPARE(m_application->exec(), 0);
}

void TestVX7Application::restartStopsTheThreadsInTheDark()
{
    m_steps.clear();
    // The restart runs from within the loop, like the shutdown above, and ends it with code 111.
    QTimer::singleShot(0, m_application.get(), [this] { m_application->restart(); });
    QCOMPARE(m_application->exec(), 111);
    // The recorder still runs: restart records only the three shutdown steps, in this order.
    QCOMPARE(m_steps, (QList<Step>{Step::TurnBackLightOff, Step::StopThreads, Step::DeleteThreadController}));
    QVERIFY(!m_application->threadController());

    // Without a thread controller nothing more starts.
    const int discoveries = m_application->findChildren<SystemDiscovery *>().size();
    m_steps.clear();
    LogCapture log;
    // These life-cycle calls are reachable only through the using-declarations of the Application
    // subclass.
    m_application->On_active();
    m_application->On_shutdown();
    m_application->shutdownPeripherals();
    // Three calls without a thread controller produce exactly two such lines, the first of them at
    // critical level.
    const QStringList lines = log.linesContaining(QStringLiteral("[Thread controller not initialised]"));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().contains(QStringLiteral("CRITICAL")));
    // An empty step list shows that none of the calls got as far as any start-up step.
    QVERIFY(m_steps.isEmpty());
    QCOMPARE(m_application->findChildren<SystemDiscovery *>().size(), discoveries);
    QVERIFY(!log.contains(QStringLiteral("Connecting to bus")));
}

void TestVX7Application::keyboardTable_data()
{
    using Kind = VX7Application::KeyboardAction::Kind;
    QTest::addColumn<int>("key");
    QTest::addColumn<Kind>("kind");
    // Button, press type and count; or the buttons of a combination.
    QTest::addColumn<QVector<int>>("values");

    // This local Kind shadows the static press helper inside this function only.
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
    // Combinations list their buttons only; there is no press type or count.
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

    // keyboardAction is static and takes the key code alone, so the table is checked without any
    // event being sent.
    const VX7Application::KeyboardAction action = VX7Application::keyboardAction(key);
    QCOMPARE(action.kind, kind);
    // Each kind compares only the fields it uses; None, DialEncoderLost and Screenshot rows go to
    // the default branch and check the kind alone.
    switch (kind) {
    case VX7Application::KeyboardAction::ButtonPress:
        // The count is converted to int so that all three values fit one QVector<int>.
        QCOMPARE((QVector<int>{action.button, action.pressType, int(action.count)}), values);
        break;
    case VX7Application::KeyboardAction::ButtonCombination:
        QCOMPARE(action.buttons, values);
        break;
    case VX7Application::KeyboardAction::VeryLongPress:
        QCOMPARE(action.button, values.at(0));
        break;
    case VX7Application::KeyboardAction::WizardCompleted:
        // The wizard value is the string written to the setting, so the column's 0 and 1 map to
        // "false" and "true".
        QCOMPARE(action.value, values.at(0) ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    default:
        break;
    }
}

void TestVX7Application::pointerCrossingOnlyInTheDemo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("enter") << int(QEvent::Enter) << false << true;
    QTest::newRow("leave") << int(QEvent::Leave) << false << true;
    QTest::newRow("enter, demo") << int(QEvent::Enter) << true << false;
    QTest::newRow("leave, demo") << int(QEvent::Leave) << true << false;
    // Events other than enter and leave are never dropped, demo or not.
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << false << false;
    QTest::newRow("key") << int(QEvent::KeyPress) << false << false;
}

void TestVX7Application::pointerCrossingOnlyInTheDemo()
{
    QFETCH(int, type);
    QFETCH(bool, demo);
    QFETCH(bool, dropped);
    // The static check covers both the demo and the non-demo rows.
    QCOMPARE(VX7Application::dropsPointerCrossing(QEvent::Type(type), demo), dropped);
    // The application of this test runs without --demo: its view filter
    // holds the crossing back there and lets the rest through.
    if (!demo && type != QEvent::KeyPress) {
        QEvent event{QEvent::Type(type)};
        // The filter's return value is true exactly when the event is held back.
        QCOMPARE(m_application->eventFilter(QtQuick1ApplicationViewer::instance(), &event), dropped);
    }
}

void TestVX7Application::demoOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demo");
    // The string before the options stands for the program name; only the options after it decide
    // the result.
    QTest::newRow("none") << QStringList{"tavrino", "--sim"} << false;
    // Only the exact options -d and --demo count: matching is case-sensitive, and the rows below
    // show that neither other case nor longer forms count.
    QTest::newRow("-d") << QStringList{"tavrino", "-d"} << true;
    QTest::newRow("--demo") << QStringList{"tavrino", "--sim", "--demo"} << true;
    QTest::newRow("-D") << QStringList{"tavrino", "-D"} << false;
    QTest::newRow("--Demo") << QStringList{"tavrino", "--Demo"} << false;
    QTest::newRow("part of another") << QStringList{"tavrino", "--demo=1", "-dd"} << false;
}

void TestVX7Application::demoOption()
{
    QFETCH(QStringList, arguments);
    // QTEST compares the result with the row's "demo" column.
    QTEST(VX7Application::demoRequested(arguments), "demo");
}

void TestVX7Application::localeFallback_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("both stored") << "82" << "42" << "de_DE";
    // Whenever the country or the language is empty, en_GB is used, as the rows with only one of
    // them show too.
    QTest::newRow("nothing stored") << "" << "" << "en_GB";
    QTest::newRow("country without language") << "44" << "" << "en_GB";
    QTest::newRow("US English") << "225" << "31" << "en_US";
    QTest::newRow("language without country") << "" << "42" << "en_GB";
}

void TestVX7Application::localeFallback()
{
    QFETCH(QString, country);
    QFETCH(QString, language);
    // A fake database supplies the settings, so the real stored ones stay untouched for other
    // slots.
    FakeDatabaseManager settings;
    settings.values[DbEntry::CountrySelected] = country;
    settings.values[DbEntry::LanguageSelected] = language;
    QTEST(VX7Application::startUpLocale(settings).name(), "locale");
}

void TestVX7Application::applianceTimeNeedsAMasterSetting()
{
    // A master that holds the given datapoints at 0x3043 and 0x3042.
    struct Master : FakeNode
    {
        Master() : FakeNode(0, 1) {}
        // Gives a datapoint only for sub-index 0 and the two indices below; every other lookup
        // yields null, as a missing datapoint would.
        IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
        {
            if (subIndex != 0)
                return nullptr;
            return index == 0x3043 ? daylightSaving : (index == 0x3042 ? clock : nullptr);
        }
        IMetaDataPoint *daylightSaving = nullptr;
        IMetaDataPoint *clock = nullptr;
    };
    DataPointBench bench(0, 1);
    bench.setUp();
    // The daylight-saving point as an enumeration, the kind the master must hold.
    auto enumeration = bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(0x3043);
    // A numeric point from another index, used below as a wrongly typed daylight-saving point.
    auto numeric = bench.makeFromDictionary<MetaDataPointNumeric, ObdMetaDataPointNumeric>(0x3400);
    QVERIFY(enumeration);
    QVERIFY(numeric);

    LocalTimeProvider &time = LocalTimeProvider::instance();
    ILocalTimeProvider *before = time.provider();
    // Rejected in turn: no master, a master without the daylight-saving point, and one whose point
    // has the wrong type.
    QVERIFY(!VX7Application::useApplianceTimeProvider(nullptr));
    Master master;
    QVERIFY(!VX7Application::useApplianceTimeProvider(&master));
    master.daylightSaving = numeric.get();
    QVERIFY(!VX7Application::useApplianceTimeProvider(&master));
    // None of the rejections replaced the provider.
    QCOMPARE(time.provider(), before);

    master.daylightSaving = enumeration.get();
    // The enumeration alone is enough: the provider becomes the RTC-based system one, even though
    // there is no clock yet.
    QVERIFY(VX7Application::useApplianceTimeProvider(&master));
    QVERIFY(dynamic_cast<RTCSystemTimeProvider *>(time.provider()));
    // Its clock is then the system's, which the program does not set.
    const QDateTime wanted(QDate(2026, 12, 1), QTime(7, 45), Qt::LocalTime);
    QVERIFY(!time.setStandardTime(wanted));
    // The refusal writes nothing to the bench's bus.
    QVERIFY(bench.bus.writes.isEmpty());

    // With the master's clock, setting the time writes it there, and the
    // program's time follows.
    auto clock = bench.makeFromDictionary<MetaDataPointTimestamp, ObdMetaDataPointTimestamp>(0x3042);
    QVERIFY(clock);
    master.clock = clock.get();
    // With the clock present, a fresh call accepts the master again and replaces the provider.
    QVERIFY(VX7Application::useApplianceTimeProvider(&master));
    QVERIFY(time.setStandardTime(wanted));
    bool ok = false;
    // The written time lands in the clock datapoint; ok is not checked, only the value.
    QCOMPARE(clock->getValue(&ok, 0).toQDateTime(), wanted);
    // Allows one second of drift between setting the time and reading it back.
    QVERIFY(qAbs(time.currentDateTime().secsTo(wanted)) <= 1);
    // Restores the default provider, which again refuses to set the time, so later slots do not
    // use this master.
    LocalTimeProvider::resetForTesting();
    QVERIFY(!time.setStandardTime(wanted));
    bench.tearDown();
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
    // createBusQuery is static: each execution kind is built without touching the running
    // application.
    IBusQuery *busQuery = VX7Application::createBusQuery(execution, &parent);
    QVERIFY(busQuery);
    // IBusQuery is not itself a QObject, so the cast is needed to read the class name and the
    // parent.
    QObject *object = dynamic_cast<QObject *>(busQuery);
    QVERIFY(object);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // As a child of the local parent, the query is destroyed when the slot ends.
    QCOMPARE(object->parent(), &parent);
    // Creating the query must not log any warning; the whole log is printed on failure.
    QVERIFY2(log.linesContaining(QStringLiteral("WARNING")).isEmpty(), qPrintable(log.text()));
}

void TestVX7Application::routerStartUpKnowsItsOwnNodeAtOnce()
{
    // The start-up step that asks for the own node id until it is not 0 ends
    // at its first question, without a router on the bus.
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // Kept so that the simulation's query can be put back afterwards.
    IBusQuery *running = mapper->getBusQueryHandler()->busQuery();
    QObject parent;
    mapper->getBusQueryHandler()->setBusQuery(VX7Application::createBusQuery(BusExecution::CanIpRouter, &parent));
    QElapsedTimer clock;
    clock.start();
    // Timed so that a loop waiting for a router answer would show as a long elapsed time.
    mapper->updateOwnNodeId();
    const qint64 elapsed = clock.elapsed();
    const uint8_t ownNodeId = mapper->getOwnNodeId();
    // Restored before any assertion, because a failing QCOMPARE returns from the slot and would
    // leave the router query in the mapper.
    mapper->getBusQueryHandler()->setBusQuery(running);
    // Asks again over the restored query, so the mapper's own node id comes from the simulation
    // once more.
    mapper->updateOwnNodeId();
    QCOMPARE(int(ownNodeId), 255);
    // Well under a second shows that the step ended at its first question rather than retrying.
    QVERIFY(elapsed < 1000);
}

TAVRINO_TEST_SIM_MAIN(TestVX7Application)

#include "tst_vx7application.moc"
