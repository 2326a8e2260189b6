/*
 * Checks the access helper as a user would meet it: raised access ends on expiry, user activity
 * restarts the expiry timer, and the access dialog is either a code entry or a confirmation. The
 * fixture sends settings to a temporary folder and records every QML root call. It installs
 * factories for the home screen and both dialogs, and the confirmation factory keeps the disable
 * callback it is handed. Each test starts with the wizard completed and the main screen shown.
 * Cleanup returns to the User level, stops the timer and empties both the screen stack and the
 * recording.
 */
#include "app/accesshelper.h"
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/installermode.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "foundation/userattentionevent.h"
#include "recordingqmlroot.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>

using Mode = InstallerModeType::InstallerModeEnum;
// The registration lets QFETCH and QTEST carry the mode in data columns.
Q_DECLARE_METATYPE(InstallerModeType::InstallerModeEnum)

class TestAccessHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void expiry_data();
    void expiry();
    void activityRestartsTheTimer_data();
    void activityRestartsTheTimer();
    void levelChanges_data();
    void levelChanges();
    void dialogByLevel();
    void dialogNotOpenedTwice_data();
    void dialogNotOpenedTwice();

private:
    void push(const QString &page);
    // Delivers the hub's queued events at once, so the helper's reaction can be checked without
    // running an event loop.
    static void deliverHubEvents() { QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance()); }

    QTemporaryDir m_settings;
    RecordingQmlRoot m_root;
    NavigationManager *m_navigation = nullptr;
    AccessHelper *m_helper = nullptr;
    // Stays empty until a confirmation dialog has been built.
    std::function<void()> m_disable;
};

void TestAccessHelper::initTestCase()
{
    QVERIFY(m_settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
    QmlRoot::setObject(&m_root);
    m_navigation = &NavigationManager::instance();
    // The fall-back and the expiry rows expect home to be a MainScreen.
    m_navigation->setHomeScreenFactory([] {
        return tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Home"), QString()),
                                            QStringLiteral("MainScreen"));
    });
    m_helper = &AccessHelper::instance();
    m_helper->setDialogFactories(
        [] {
            return tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Code"), QString()),
                                                QStringLiteral("CodeEntry"));
        },
        [this](std::function<void()> disable) {
            // Kept so that dialogByLevel can run the callback as a confirming user would.
            m_disable = std::move(disable);
            return tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Off?"), QString()),
                                                QStringLiteral("ConfirmScreen"));
        });
}

void TestAccessHelper::init()
{
    // The expiry rows show that "false" or an empty value leaves level and stack alone.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    push(QStringLiteral("MainScreen"));
}

void TestAccessHelper::cleanup()
{
    // Back to User without the fall-back's screens.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("false")));
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    m_helper->expiryTimer().stop();
    m_navigation->clearScreens();
    // Lets the navigation's queued work finish before the recording is cleared.
    QCoreApplication::processEvents();
    m_root.clear();
    m_disable = nullptr;
}

void TestAccessHelper::cleanupTestCase()
{
    QmlRoot::setObject(nullptr);
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestAccessHelper::push(const QString &page)
{
    // A failing QVERIFY here returns only from push. The test is marked failed, but it carries on.
    QVERIFY(m_navigation->showScreen(
        tavrino::make_unique<Screen>(std::make_shared<DataModel>(page, QString()), page), NavigationRequest(10, nullptr)));
}

void TestAccessHelper::expiry_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("wizardCompleted");
    QTest::addColumn<QString>("top");
    QTest::addColumn<Mode>("modeAfter");
    // What is shown afterwards: the top page and the number of screens.
    QTest::addColumn<QString>("topAfter");
    QTest::addColumn<int>("screensAfter");

    const Mode user = InstallerModeType::User;
    const Mode installer = InstallerModeType::Installer;
    const Mode advanced = InstallerModeType::Advanced;
    // Each row stacks MainScreen, ListViewMenu and top, which is three screens. For example, an
    // installer on ParameterScreen ends as user with only MainScreen. With ErrorPopup on top, the
    // popup stays and only the bottom screen stays below it, leaving two.
    QTest::newRow("installer goes home as user") << installer << "true" << "ParameterScreen" << user << "MainScreen" << 1;
    QTest::newRow("advanced too") << advanced << "true" << "ParameterScreen" << user << "MainScreen" << 1;
    QTest::newRow("user goes home") << user << "true" << "ParameterScreen" << user << "MainScreen" << 1;
    QTest::newRow("installer keeps the popup, history to the bottom")
        << installer << "true" << "ErrorPopup" << user << "ErrorPopup" << 2;
    QTest::newRow("water popup likewise") << installer << "true" << "WaterErrorPopup" << user << "WaterErrorPopup" << 2;
    // At the User level a popup shields the stack. With the wizard not completed, no row changes
    // anything.
    QTest::newRow("user with a popup: nothing") << user << "true" << "ErrorPopup" << user << "ErrorPopup" << 3;
    QTest::newRow("wizard running: nothing")
        << installer << "false" << "ParameterScreen" << installer << "ParameterScreen" << 3;
    QTest::newRow("not set: nothing") << installer << "" << "ParameterScreen" << installer << "ParameterScreen" << 3;
}

void TestAccessHelper::expiry()
{
    QFETCH(Mode, mode);
    QFETCH(QString, wizardCompleted);
    QFETCH(QString, top);

    InstallerMode::instance().setAccessMode(mode);
    push(QStringLiteral("ListViewMenu"));
    push(top);
    // The flag is set after the pushes, just before the expiry, so the row's value is the one in
    // force.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, wizardCompleted));

    m_helper->accessExpiry();
    // Queued navigation runs before the stack is read.
    QCoreApplication::processEvents();

    QTEST(InstallerMode::instance().getAccessMode(), "modeAfter");
    QTEST(m_navigation->currentScreen()->qmlName(), "topAfter");
    QTEST(m_navigation->screenCount(), "screensAfter");
}

void TestAccessHelper::activityRestartsTheTimer_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("key press") << 0;
    QTest::newRow("attention asked") << 1;
    QTest::newRow("attention no longer asked") << 2;
}

void TestAccessHelper::activityRestartsTheTimer()
{
    QFETCH(int, kind);
    // Runs at the User level too.
    QVERIFY(!m_helper->expiryTimer().isActive());
    // Kind 0 is a key press. Kinds 1 and 2 ask for attention and withdraw it, and both must
    // restart the timer.
    QEvent *event = kind == 0 ? static_cast<QEvent *>(new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier))
                              : new UserAttentionEvent(kind == 1);
    HMIEventAggregator::postEvent(event, 0);
    deliverHubEvents();
    QVERIFY(m_helper->expiryTimer().isActive());
    // Activity also resets the interval to the full expiry time.
    QCOMPARE(m_helper->expiryTimer().interval(), AccessHelper::ExpiryIntervalMs);
}

void TestAccessHelper::levelChanges_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("timerRuns");
    QTest::addColumn<QString>("topAfter");
    // Raising access to Installer or Advanced starts the timer and keeps the menu. Going to User
    // or Chimney returns home with no timer running.
    QTest::newRow("installer starts the timer") << InstallerModeType::Installer << true << "ListViewMenu";
    QTest::newRow("advanced starts the timer") << InstallerModeType::Advanced << true << "ListViewMenu";
    QTest::newRow("user goes home at once") << InstallerModeType::User << false << "MainScreen";
    QTest::newRow("chimney goes home at once") << InstallerModeType::Chimney << false << "MainScreen";
}

void TestAccessHelper::levelChanges()
{
    QFETCH(Mode, mode);
    push(QStringLiteral("ListViewMenu"));
    InstallerMode::instance().setAccessMode(mode);
    // The helper reacts to the level change through queued work.
    QCoreApplication::processEvents();
    QTEST(m_helper->expiryTimer().isActive(), "timerRuns");
    QTEST(m_navigation->currentScreen()->qmlName(), "topAfter");
}

void TestAccessHelper::dialogByLevel()
{
    // At the User level the code entry.
    m_helper->showAccessDialog();
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("CodeEntry"));
    // The stack is rebuilt to just the main screen before the second dialog.
    m_navigation->clearScreens();
    push(QStringLiteral("MainScreen"));

    // At the Installer level the confirmation that switches access off.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    m_helper->showAccessDialog();
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("ConfirmScreen"));
    QVERIFY(m_disable);
    // Cleared so that only calls made by disabling are searched.
    m_root.clear();
    m_disable();
    QCOMPARE(InstallerMode::instance().getAccessMode(), InstallerModeType::User);
    // The recording writes the notification as its level, text and duration in ms.
    QVERIFY(m_root.log().contains(QStringLiteral("setNotificationText 0 %1 5000")
                                      .arg(qtTrId("INSTALLER_ACCESS_DISABLED_NOTIFICATION"))));
    // Commissioning done: the fall-back took the unit home.
    QCoreApplication::processEvents();
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("MainScreen"));
}

void TestAccessHelper::dialogNotOpenedTwice_data()
{
    QTest::addColumn<QString>("top");
    QTest::newRow("code entry") << "CodeEntry";
    QTest::newRow("a confirmation") << "ConfirmScreen";
}

void TestAccessHelper::dialogNotOpenedTwice()
{
    QFETCH(QString, top);
    // With a dialog already on top, showAccessDialog at both the User and the Installer level must
    // leave the screen count as it was.
    push(top);
    const int screens = m_navigation->screenCount();
    m_helper->showAccessDialog();
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    m_helper->showAccessDialog();
    QCOMPARE(m_navigation->screenCount(), screens);
}

TAVRINO_TEST_MAIN(TestAccessHelper)
#include "tst_accesshelper.moc"
