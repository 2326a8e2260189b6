/*
 * Shows the connect-to-bus screen on the navigation stack and checks what it does to the
 * appliance-state poller and the critical section. A home-screen factory and a status publisher
 * record "home" and "poll" into m_events, which shows what ran and in which order. One case shows
 * the screen on its own. The other two put a wizard screen above it and return to it in one of two
 * ways. Going back changes nothing. Confirming leaves the critical section, opens the home screen
 * and then restarts polling.
 */
#include "app/connecttobusdatamodel.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "appliance/appliancestate.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "recordingqmlroot.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The connect-to-bus screen holds the appliance-state poller back while the
// installation is being set up above it.
class TestConnectToBusDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entryStopsThePoller();
    void backReEntryChangesNothing();
    void confirmReEntryGoesHomeBeforeTheFirstPoll();

private:
    void pushConnectScreenAndWizard();

    QTemporaryDir m_settings;
    RecordingQmlRoot m_root;
    NavigationManager *m_navigation = nullptr;
    // "home" and "poll", in order.
    QStringList m_events;
};

void TestConnectToBusDataModel::initTestCase()
{
    QVERIFY(m_settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
    QmlRoot::setObject(&m_root);
    m_navigation = &NavigationManager::instance();
    // Called when navigation goes home, and the "home" it records must come before the first
    // "poll".
    m_navigation->setHomeScreenFactory([this] {
        m_events << QStringLiteral("home");
        return tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Home"), QString()),
                                            QStringLiteral("MainScreen"));
    });
    // Each poll ends by publishing the installation's auto-filling state.
    ApplianceState::instance().setStatusPublisher([this](int) { m_events << QStringLiteral("poll"); });
}

void TestConnectToBusDataModel::init()
{
    m_events.clear();
}

void TestConnectToBusDataModel::cleanup()
{
    // Stops any poller a test restarted, clears the stack and runs queued events so deferred work
    // does not land in the next test.
    ApplianceState::instance().stop();
    m_navigation->clearScreens();
    QCoreApplication::processEvents();
}

void TestConnectToBusDataModel::cleanupTestCase()
{
    ApplianceState::instance().setStatusPublisher(nullptr);
    QmlRoot::setObject(nullptr);
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestConnectToBusDataModel::pushConnectScreenAndWizard()
{
    QVERIFY(m_navigation->showScreen(
        tavrino::make_unique<Screen>(std::make_shared<ConnectToBusDataModel>(), QStringLiteral("ConnectToBusScreen")),
        NavigationRequest(10, nullptr)));
    // A second screen goes above it so that going back or confirming re-enters the connect-to-bus
    // screen.
    QVERIFY(m_navigation->showScreen(
        tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Wizard"), QString()),
                                     QStringLiteral("BackgroundOnlyScreen")),
        NavigationRequest(10, nullptr)));
}

void TestConnectToBusDataModel::entryStopsThePoller()
{
    ApplianceState &poller = ApplianceState::instance();
    poller.start();
    QVERIFY(poller.isPolling());
    QSignalSpy entered(m_navigation, &NavigationManager::enteredCriticalSection);
    QVERIFY(m_navigation->showScreen(
        tavrino::make_unique<Screen>(std::make_shared<ConnectToBusDataModel>(), QStringLiteral("ConnectToBusScreen")),
        NavigationRequest(10, nullptr)));
    // Showing the screen enters the critical section once and stops the running poller.
    QCOMPARE(entered.count(), 1);
    QVERIFY(!poller.isPolling());
}

void TestConnectToBusDataModel::backReEntryChangesNothing()
{
    pushConnectScreenAndWizard();
    m_navigation->goBack();
    // Queued work gets its chance to run here, so an empty m_events means nothing was scheduled.
    QCoreApplication::processEvents();
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("ConnectToBusScreen"));
    QVERIFY(!ApplianceState::instance().isPolling());
    QVERIFY(m_events.isEmpty());
}

void TestConnectToBusDataModel::confirmReEntryGoesHomeBeforeTheFirstPoll()
{
    pushConnectScreenAndWizard();
    QSignalSpy left(m_navigation, &NavigationManager::leftCriticalSection);
    m_navigation->confirmAndExit();
    // The critical section is left at once, inside confirmAndExit.
    QCOMPARE(left.count(), 1);
    // Both wait for the navigation that re-entered the screen to return.
    QVERIFY(m_events.isEmpty());
    // Waits in the event loop until the home screen is shown and the first poll has published.
    QTRY_COMPARE(m_events, (QStringList{"home", "poll"}));
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("MainScreen"));
    QVERIFY(ApplianceState::instance().isPolling());
}

TAVRINO_TEST_MAIN(TestConnectToBusDataModel)
#include "tst_connecttobusdatamodel.moc"
