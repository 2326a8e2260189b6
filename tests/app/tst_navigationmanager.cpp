/*
 * Checks how the NavigationManager singleton keeps its stack of Screens, each pairing a data model
 * with a QML page, and in what order it runs the models' hooks around page loads on a recording
 * QML root. TracedModel writes every hook into one shared log and can run an action inside a
 * chosen hook, which lets a test call back into the manager while a navigation is still under way.
 * initTestCase installs the recording root and takes the singleton. init sets a counting
 * home-screen factory and the menu catalogue, and cleanup empties the stack and resets settings,
 * so every test starts from nothing. Further tests cover menu routing by wizard state, the
 * connect-to-bus start-up, and how screenshots are timed, named and saved.
 */
#include "app/connecttobusdatamodel.h"
#include "app/datamodel.h"
#include "app/genericmenudatamodel.h"
#include "app/homescreenselection.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "fakefunctionunit.h"
#include "fakenode.h"
#include "fixedlocaltime.h"
#include "foundation/databasemanager.h"
#include "foundation/ilocaltimeprovider.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/localtimeprovider.h"
#include "foundation/makeunique.h"
#include "logcapture.h"
#include "menus/menudescriptioncatalogue.h"
#include "recordingfilecalls.h"
#include "recordingqmlroot.h"
#include "temporaryworkingfolder.h"
#include "deferreddeletes.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Writes its life cycle into a shared log, as "<name>.<hook>", and runs a
// chosen action inside a hook.
class TracedModel : public DataModel
{
    Q_OBJECT
public:
    // The name goes in as the model's first constructor argument and comes back through title(),
    // which prefixes each log entry, so a model named A logs "A.onEntry". The log pointer is kept
    // but not owned, so the list must outlive the model.
    TracedModel(const QString &name, QStringList *log)
        : DataModel(name, QString())
        , m_log(log)
    {}

    // Records the request's priority before answering, so a push made through push() logs
    // "A.confirm 10" on the screen being left. The value of confirms then decides whether the
    // manager goes on.
    bool confirmNavigationRequest(const NavigationRequest &request) override
    {
        trace(QStringLiteral("confirm %1").arg(request.priority));
        return confirms;
    }
    void onEntry() override { trace(QStringLiteral("onEntry")); }
    void onBackReEntry() override { trace(QStringLiteral("onBackReEntry")); }
    void onConfirmReEntry() override { trace(QStringLiteral("onConfirmReEntry")); }
    void onExit() override { trace(QStringLiteral("onExit")); }
    void onFinish() override { trace(QStringLiteral("onFinish")); }
    void publishProperties() override
    {
        // The base class publishes first and the trace follows, so an action hung on this hook
        // runs with the properties already published.
        DataModel::publishProperties();
        trace(QStringLiteral("publishProperties"));
    }

    // The answer to every navigation request; setting it to false makes the manager refuse a new
    // screen, as refusedPushChangesNothing shows.
    bool confirms = true;
    // Run once, inside the named hook.
    QString actionHook;
    // Called with no arguments from trace; tests use it to call back into the manager from inside
    // a hook and so provoke nested navigation.
    std::function<void()> action;

private:
    // Appends first, so the hook that starts a nested call is logged before anything that call
    // causes. The hook name is cleared before the action runs: if the action leads the manager
    // back into the same hook, the match fails and the action cannot recurse.
    void trace(const QString &hook)
    {
        m_log->append(title() + QLatin1Char('.') + hook);
        if (hook == actionHook && action) {
            actionHook.clear();
            action();
        }
    }

    QStringList *m_log;
};

// Yields an empty array when the file cannot be opened, so comparing a missing file with one that
// has content fails the comparison instead of erroring.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A clock standing still at the given time.
class FixedTime : public ILocalTimeProvider
{
public:
    // Every query answers without daylight saving, so the time reported is exactly now; tests move
    // the clock by changing now.
    explicit FixedTime(const QDateTime &now) : now(now) {}
    QDateTime currentDateTime() override { return now; }
    bool isDaylightSavingActive() override { return false; }
    bool hasDaylightSaving() override { return false; }
    bool isDaylightTime(const QDateTime &) override { return false; }
    QDateTime now;
};

// Looks only at direct children named updateTimer and returns null when there is none; callers
// dereference the result, so they rely on the model having made that timer.
QTimer *updateTimerOf(DataModel &model)
{
    return model.findChild<QTimer *>(QStringLiteral("updateTimer"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestNavigationManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pushDrivesTheLifeCycle();
    void nestedPushIsRefused();
    void refusedPushChangesNothing();
    void backWithOneScreenDoesNothing();
    void backAndConfirmReEnterTheScreenBelow_data();
    void backAndConfirmReEnterTheScreenBelow();
    void nestedBackIsIgnored();
    void modelMayCloseItsOwnScreen();
    void clearRunsExitOnTopAndFinishOnEach();
    void clearFromInsideBackRunsAfterIt();
    void clearStateHistoryKeepsFirstAndLast();
    void clearStateHistoryWhileSwitchingIsSkipped();
    void homeReplacesTheStack();
    void homeFromInsideAPushRunsAfterIt();
    void menuNeedsACompletedWizard_data();
    void menuNeedsACompletedWizard();
    void menuOpensTheMainMenuAboveHome();
    void menuDoesNothingOnAGraphicalCascade();
    void refreshRunsEntryAgain();
    void notificationGoesToTheModelOnTop();
    void sameKindOnTopOrInHistory();
    void criticalSection();
    void startUpRunsTheWizardThenGoesHome();
    void connectToBusWithoutWizardStays();
    void screenshotOfTheTitle();
    void screenshotNamesThePageOnTopWhenTaken();
    void screenshotWaitsForANavigationUnderWay();
    void screenshotNamesAreValidOnFat_data();
    void screenshotNamesAreValidOnFat();
    void exitStepsRunWhenTheLoopEnds();

private:
    std::shared_ptr<TracedModel> model(const QString &name);
    bool push(const std::shared_ptr<DataModel> &model, const QString &page = QStringLiteral("ListViewMenu"));

    // Points at the process-wide singleton, so screens left by one test would reach the next;
    // cleanup empties the stack for that reason.
    NavigationManager *m_navigation = nullptr;
    // Installed as the QML root in initTestCase; it records each call the manager makes on the
    // page side instead of loading real QML.
    RecordingQmlRoot m_root;
    // Shared by every TracedModel and by the root's call hook, so model hooks and root calls land
    // in one list in the order they happened.
    QStringList m_log;
    QTemporaryDir m_settingsFolder;
    // Counts calls of the home-screen factory set in init; reset to zero before each test.
    int m_homes = 0;
};

void TestNavigationManager::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // The settings store is pointed at the temporary folder before the singleton is first reached
    // on the next lines, so no test reads or writes settings outside it.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    QmlRoot::setObject(&m_root);
    m_navigation = &NavigationManager::instance();
    // Every root call adds "root." plus the function name, e.g. "root.loadPage", interleaved with
    // the model hook entries.
    m_root.onCall = [this](const RecordingQmlRoot::Call &call) {
        m_log << QStringLiteral("root.") + call.function;
    };
}

void TestNavigationManager::init()
{
    // Each home request builds a fresh Home model on the MainScreen page and bumps m_homes, so
    // tests can tell whether and how often the manager went home.
    m_navigation->setHomeScreenFactory([this] {
        ++m_homes;
        return tavrino::make_unique<Screen>(model(QStringLiteral("Home")), QStringLiteral("MainScreen"));
    });
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(&createMenuDescriptionCatalogue);
    m_log.clear();
    m_root.clear();
    m_homes = 0;
}

void TestNavigationManager::cleanup()
{
    // Clearing runs the remaining hooks. The events and deferred deletes that follow let removed
    // screens and models be destroyed before the next test, and the wizard flag is reset to empty
    // so menu tests start unconfigured.
    m_navigation->clearScreens();
    QCoreApplication::processEvents();
    processDeferredDeletes();
    setHomeScreenInstallation({});
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
    DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QString());
}

std::shared_ptr<TracedModel> TestNavigationManager::model(const QString &name)
{
    return std::make_shared<TracedModel>(name, &m_log);
}

bool TestNavigationManager::push(const std::shared_ptr<DataModel> &model, const QString &page)
{
    // Every push made here uses priority 10 and no sender, which is why confirm entries read
    // "confirm 10"; the result is showScreen's own, false when the push was refused.
    return m_navigation->showScreen(tavrino::make_unique<Screen>(model, page), NavigationRequest(10, nullptr));
}

void TestNavigationManager::pushDrivesTheLifeCycle()
{
    auto a = model(QStringLiteral("A"));
    auto b = model(QStringLiteral("B"));
    QVERIFY(push(a));
    // The first push is cleared from both logs so only the second push is compared.
    m_log.clear();
    m_root.clear();
    QVERIFY(push(b, QStringLiteral("MainScreen")));
    // The current model is asked first, then exited; the new model publishes before its page
    // loads, and its onEntry runs last, once the page is there. A stays on the stack in the Exited
    // state.
    QCOMPARE(m_log, QStringList({"A.confirm 10", "A.onExit", "B.publishProperties", "root.loadPage", "B.onEntry"}));
    QCOMPARE(m_root.log(), QStringList({"loadPage qrc:/qml/MainScreen.qml"}));
    QCOMPARE(m_root.loadedModels(), QList<DataModel *>({b.get()}));
    QCOMPARE(m_navigation->currentScreen()->dataModel().get(), b.get());
    QCOMPARE(m_navigation->screenCount(), 2);
    QCOMPARE(a->state(), DataModelState::Exited);
    QCOMPARE(b->state(), DataModelState::Active);
}

void TestNavigationManager::nestedPushIsRefused()
{
    auto a = model(QStringLiteral("A"));
    auto b = model(QStringLiteral("B"));
    bool nestedResult = true;
    b->actionHook = QStringLiteral("onEntry");
    // Runs inside B's onEntry while the outer push is still under way, so the inner push must fail
    // and leave only A and B on the stack.
    b->action = [&] { nestedResult = push(model(QStringLiteral("C"))); };
    QVERIFY(push(a));
    LogCapture log;
    QVERIFY(push(b));
    QVERIFY(!nestedResult);
    const QStringList errors =
        log.linesContaining(QStringLiteral("showScreen mutex locked, this means nested showScreens were detected!"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.at(0).contains(QStringLiteral("ERROR")));
    QCOMPARE(m_navigation->screenCount(), 2);
    QCOMPARE(m_navigation->currentScreen()->dataModel().get(), b.get());
}

void TestNavigationManager::refusedPushChangesNothing()
{
    auto a = model(QStringLiteral("A"));
    QVERIFY(push(a));
    a->confirms = false;
    m_log.clear();
    m_root.clear();
    // The only strong reference lives in the block below and the Screen made from it, so once the
    // refused screen is deleted the weak pointer expires, showing the manager kept nothing of C.
    std::weak_ptr<TracedModel> refused = model(QStringLiteral("C"));
    {
        auto c = refused.lock();
        LogCapture log;
        QVERIFY(!m_navigation->showScreen(tavrino::make_unique<Screen>(c, QStringLiteral("X")),
                                          NavigationRequest(3, nullptr)));
        QCOMPARE(log.count(QStringLiteral("NavigationManager navigation request was not confirmed, deleting screen")),
                 1);
        QVERIFY(log.text().contains(QStringLiteral("WARNING")));
    }
    QVERIFY(refused.expired());
    // Only the confirm request reached A: a refusal runs no exit, publish or page load, so A stays
    // Active with its update timer running.
    QCOMPARE(m_log, QStringList({"A.confirm 3"}));
    QVERIFY(m_root.calls.isEmpty());
    QCOMPARE(a->state(), DataModelState::Active);
    QVERIFY(updateTimerOf(*a)->isActive());
}

void TestNavigationManager::backWithOneScreenDoesNothing()
{
    QVERIFY(push(model(QStringLiteral("A"))));
    m_log.clear();
    m_root.clear();
    // With a single screen, neither going back nor confirming has anything to return to, so
    // neither touches the root or any hook.
    m_navigation->goBack();
    m_navigation->confirmAndExit();
    QVERIFY(m_root.calls.isEmpty());
    QVERIFY(m_log.isEmpty());
    QCOMPARE(m_navigation->screenCount(), 1);
}

void TestNavigationManager::backAndConfirmReEnterTheScreenBelow_data()
{
    QTest::addColumn<bool>("confirm");
    // Both ways out of B share one order and differ only in the re-entry hook A receives.
    QTest::newRow("back") << false;
    QTest::newRow("confirm") << true;
}

void TestNavigationManager::backAndConfirmReEnterTheScreenBelow()
{
    QFETCH(bool, confirm);
    auto a = model(QStringLiteral("A"));
    std::weak_ptr<TracedModel> b;
    QVERIFY(push(a));
    {
        auto pushed = model(QStringLiteral("B"));
        b = pushed;
        // Only the stack owns B once this block ends, so its weak pointer shows when the manager
        // lets go of it.
        QVERIFY(push(pushed));
    }
    m_log.clear();
    if (confirm)
        m_navigation->confirmAndExit();
    else
        m_navigation->goBack();
    // The page is cleared before B's hooks run, and A's page is not loaded again; A only publishes
    // and is re-entered by the hook that matches how B was left.
    QCOMPARE(m_log, QStringList({"root.clearPage", "B.onExit", "B.onFinish", "A.publishProperties",
                                 confirm ? "A.onConfirmReEntry" : "A.onBackReEntry"}));
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(a->state(), DataModelState::Active);
    QCOMPARE(updateTimerOf(*a)->interval(), 500);
    // B is still alive right after it was popped; only the deferred deletes destroy it.
    processDeferredDeletes();
    QVERIFY(b.expired());
}

void TestNavigationManager::nestedBackIsIgnored()
{
    auto a = model(QStringLiteral("A"));
    auto b = model(QStringLiteral("B"));
    b->actionHook = QStringLiteral("onEntry");
    // A goBack from inside B's onEntry, while the push still holds the manager, is dropped
    // silently: nothing is logged and B stays on top.
    b->action = [this] { m_navigation->goBack(); };
    QVERIFY(push(a));
    LogCapture log;
    QVERIFY(push(b));
    QCOMPARE(m_navigation->screenCount(), 2);
    QVERIFY(log.text().isEmpty());
}

void TestNavigationManager::modelMayCloseItsOwnScreen()
{
    QVERIFY(push(model(QStringLiteral("A"))));
    std::weak_ptr<TracedModel> b;
    {
        auto pushed = model(QStringLiteral("B"));
        b = pushed;
        QVERIFY(push(pushed));
    }
    // As a page does: its model's own invokable removes the model's screen.
    QVERIFY(QMetaObject::invokeMethod(m_navigation->currentScreen()->dataModel().get(), "goBack"));
    QCOMPARE(m_navigation->screenCount(), 1);
    QVERIFY(!b.expired());
    QCOMPARE(b.lock()->state(), DataModelState::Finished);
    processDeferredDeletes();
    QVERIFY(b.expired());
}

void TestNavigationManager::clearRunsExitOnTopAndFinishOnEach()
{
    for (const char *name : {"A", "B", "C"})
        QVERIFY(push(model(QString::fromLatin1(name))));
    m_log.clear();
    m_navigation->clearScreens();
    // Only the top screen C is exited; every screen is then finished and its page cleared, from
    // the top down. A second clear on the empty stack runs nothing.
    QCOMPARE(m_log, QStringList({"C.onExit", "C.onFinish", "root.clearPage", "B.onFinish", "root.clearPage",
                                 "A.onFinish", "root.clearPage"}));
    QCOMPARE(m_navigation->screenCount(), 0);
    QVERIFY(!m_navigation->currentScreen());
    m_log.clear();
    m_navigation->clearScreens();
    QVERIFY(m_log.isEmpty());
}

void TestNavigationManager::clearFromInsideBackRunsAfterIt()
{
    auto a = model(QStringLiteral("A"));
    auto b = model(QStringLiteral("B"));
    auto c = model(QStringLiteral("C"));
    c->actionHook = QStringLiteral("onExit");
    // Asked for inside C's onExit while going back is under way; the clear waits until B has been
    // re-entered and then runs on the stack as it stands then.
    c->action = [this] { m_navigation->clearScreens(); };
    for (const auto &each : {a, b, c})
        QVERIFY(push(each));
    m_log.clear();
    m_navigation->goBack();
    QCOMPARE(m_log, QStringList({"root.clearPage", "C.onExit", "C.onFinish", "B.publishProperties", "B.onBackReEntry",
                                 // then the clear that was asked for meanwhile
                                 "B.onExit", "B.onFinish", "root.clearPage", "A.onFinish", "root.clearPage"}));
    QCOMPARE(m_navigation->screenCount(), 0);
}

void TestNavigationManager::clearStateHistoryKeepsFirstAndLast()
{
    QList<std::weak_ptr<TracedModel>> models;
    // Only the stack holds the models.
    for (const char *name : {"A", "B"}) {
        auto each = model(QString::fromLatin1(name));
        models << each;
        QVERIFY(push(each));
    }
    m_log.clear();
    m_navigation->clearStateHistory();
    // With only two screens there is nothing between the first and the last, so clearing history
    // changes nothing.
    QCOMPARE(m_navigation->screenCount(), 2);
    QVERIFY(m_log.isEmpty());

    for (const char *name : {"C", "D", "E"}) {
        auto each = model(QString::fromLatin1(name));
        models << each;
        QVERIFY(push(each));
    }
    m_log.clear();
    // With A to E on the stack, B, C and D are the screens between the first and the last.
    m_navigation->clearStateHistory();
    // No hooks; the root drops the pages between.
    QCOMPARE(m_log, QStringList({"root.clearPageHistory"}));
    QCOMPARE(m_navigation->screenCount(), 2);
    processDeferredDeletes();
    // After deferred deletes the dropped models B, C and D are gone, while A, the first, survives
    // and E, the last, is still on top.
    QVERIFY(!models.at(0).expired());
    QVERIFY(models.at(1).expired());
    QVERIFY(models.at(2).expired());
    QVERIFY(models.at(3).expired());
    QCOMPARE(m_navigation->currentScreen()->dataModel(), std::shared_ptr<DataModel>(models.at(4).lock()));

    m_log.clear();
    // Going back from E now lands on A, the screen that was first, with the usual back order.
    m_navigation->goBack();
    QCOMPARE(m_log, QStringList({"root.clearPage", "E.onExit", "E.onFinish", "A.publishProperties",
                                 "A.onBackReEntry"}));
}

void TestNavigationManager::clearStateHistoryWhileSwitchingIsSkipped()
{
    for (const char *name : {"A", "B", "C"})
        QVERIFY(push(model(QString::fromLatin1(name))));
    auto d = model(QStringLiteral("D"));
    d->actionHook = QStringLiteral("onEntry");
    // Runs inside D's onEntry. Asked for while screens are being switched, the clear is skipped
    // with a log line and not run later, so all four screens remain.
    d->action = [this] { m_navigation->clearStateHistory(); };
    LogCapture log;
    QVERIFY(push(d));
    QCOMPARE(log.count(QStringLiteral("Screens are being switched. Clear history will be skipped")), 1);
    QCOMPARE(m_navigation->screenCount(), 4);
}

void TestNavigationManager::homeReplacesTheStack()
{
    for (const char *name : {"A", "B"})
        QVERIFY(push(model(QString::fromLatin1(name))));
    m_log.clear();
    m_navigation->goToHome();
    // Going home clears the stack as clearScreens does, exit on top and finish on each, then
    // builds and enters a Home screen from the factory.
    QCOMPARE(m_log, QStringList({"B.onExit", "B.onFinish", "root.clearPage", "A.onFinish", "root.clearPage",
                                 "Home.publishProperties", "root.loadPage", "Home.onEntry"}));
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("MainScreen"));

    // Without a factory the stack is still emptied, and only the log tells that no home screen
    // could be shown.
    m_navigation->setHomeScreenFactory(nullptr);
    LogCapture log;
    m_navigation->goToHome();
    QCOMPARE(m_navigation->screenCount(), 0);
    QCOMPARE(log.count(QStringLiteral("No home screen to show")), 1);
}

void TestNavigationManager::homeFromInsideAPushRunsAfterIt()
{
    QVERIFY(push(model(QStringLiteral("A"))));
    auto b = model(QStringLiteral("B"));
    b->actionHook = QStringLiteral("onEntry");
    // Asked for inside B's onEntry; the home request waits until the push ends, so the log first
    // shows B's whole push and only then B being exited on the way home. The factory runs once.
    b->action = [this] { m_navigation->goToHome(); };
    m_log.clear();
    QVERIFY(push(b));
    QCOMPARE(m_homes, 1);
    QCOMPARE(m_log.mid(0, 5), QStringList({"A.confirm 10", "A.onExit", "B.publishProperties", "root.loadPage",
                                           "B.onEntry"}));
    QCOMPARE(m_log.at(5), QStringLiteral("B.onExit"));
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(m_navigation->currentScreen()->dataModel()->title(), QStringLiteral("Home"));
}

void TestNavigationManager::menuNeedsACompletedWizard_data()
{
    QTest::addColumn<QString>("wizardCompleted");
    QTest::newRow("not set") << QString();
    // Each row is a stored value that does not open the menu: unset, TRUE in upper case and false
    // all count as an unfinished wizard.
    QTest::newRow("upper case") << QStringLiteral("TRUE");
    QTest::newRow("false") << QStringLiteral("false");
}

void TestNavigationManager::menuNeedsACompletedWizard()
{
    QFETCH(QString, wizardCompleted);
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, wizardCompleted));
    QVERIFY(push(model(QStringLiteral("A"))));
    m_root.clear();
    m_navigation->goToMenu();
    // Instead of navigating, the manager only asks the root for the not-available notification;
    // the stack is unchanged and home is never built.
    QCOMPARE(m_root.log(), QStringList({"setNotificationText 0 ACTION_NOT_AVAILABLE_NOTIFICATION 1000"}));
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(m_homes, 0);
}

void TestNavigationManager::menuOpensTheMainMenuAboveHome()
{
    // The menu registry is filled here, so with the wizard marked done the main menu can be found.
    MenuDescriptionManager::instance().createMenuDescriptions();
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    // Nothing to go from.
    m_navigation->goToMenu();
    QCOMPARE(m_navigation->screenCount(), 0);

    QVERIFY(push(model(QStringLiteral("A"))));
    QVERIFY(push(model(QStringLiteral("B"))));
    m_root.clear();
    // From A and B, the menu replaces the stack with a freshly built Home screen and the main menu
    // above it, two screens in all, and the menu page loads last.
    m_navigation->goToMenu();
    QCOMPARE(m_homes, 1);
    QCOMPARE(m_navigation->screenCount(), 2);
    Screen *menu = m_navigation->currentScreen();
    QVERIFY(menu->isMainMenu());
    QCOMPARE(menu->qmlName(), QStringLiteral("DialWrapMenu"));
    auto *menuModel = dynamic_cast<GenericMenuDataModel *>(menu->dataModel().get());
    QVERIFY(menuModel);
    QCOMPARE(menuModel->menuDescription()->name(), QStringLiteral("MainMenu"));
    QCOMPARE(m_root.log().last(), QStringLiteral("loadPage qrc:/qml/DialWrapMenu.qml"));
}

void TestNavigationManager::menuDoesNothingOnAGraphicalCascade()
{
    MenuDescriptionManager::instance().createMenuDescriptions();
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    FakeNode manager(0, 1);
    manager.deviceTypeHigh = 0x19;
    manager.deviceTypeLow = 0x0C;
    FakeFunctionUnit cascade;
    // The installation lists the fake node as its only node, and its function-unit lookup answers
    // with the fake cascade for subtype 3 and null otherwise. Set up so, goToMenu touches neither
    // the root nor any hook, nor builds home.
    setHomeScreenInstallation({[&manager] { return QList<INode *>({&manager}); },
                               [&cascade](uint16_t, int, int subtype) -> IFunctionUnit * {
                                   return subtype == 3 ? &cascade : nullptr;
                               }});
    QVERIFY(push(model(QStringLiteral("A"))));
    m_log.clear();
    m_root.clear();
    m_navigation->goToMenu();
    QVERIFY(m_root.calls.isEmpty());
    QVERIFY(m_log.isEmpty());
    QCOMPARE(m_homes, 0);
    setHomeScreenInstallation({});
}

void TestNavigationManager::refreshRunsEntryAgain()
{
    // Called on an empty stack first; it only needs to return without harm.
    m_navigation->refreshCurrentScreen(); // empty stack
    QVERIFY(push(model(QStringLiteral("A"))));
    m_log.clear();
    // Refreshing runs onEntry again and nothing else: no exit, no publish and no page load.
    m_navigation->refreshCurrentScreen();
    QCOMPARE(m_log, QStringList({"A.onEntry"}));
}

void TestNavigationManager::notificationGoesToTheModelOnTop()
{
    // With no screen shown the notification is dropped and the root is not called; with a screen
    // it reaches the root with its arguments unchanged.
    m_navigation->setNotificationText(1, QStringLiteral("nobody"), 10);
    QVERIFY(m_root.calls.isEmpty());
    QVERIFY(push(model(QStringLiteral("A"))));
    m_root.clear();
    m_navigation->setNotificationText(2, QStringLiteral("Error"), 5000);
    QCOMPARE(m_root.log(), QStringList({"setNotificationText 2 Error 5000"}));
}

void TestNavigationManager::sameKindOnTopOrInHistory()
{
    // probe carries a TracedModel and other a plain DataModel, both on a page named X.
    Screen probe(model(QStringLiteral("probe")), QStringLiteral("X"));
    Screen other(std::make_shared<DataModel>(QString(), QString()), QStringLiteral("X"));
    QVERIFY(!m_navigation->isShowing(&probe));
    QVERIFY(!m_navigation->isInHistory(&probe));
    QVERIFY(push(model(QStringLiteral("A"))));
    QVERIFY(push(std::make_shared<DataModel>(QString(), QString())));
    // The top is a plain DataModel and A, below it, a TracedModel on ListViewMenu. probe matches A
    // in the history though page names and titles differ, and other matches the top, so the
    // models' classes are what agree.
    QVERIFY(!m_navigation->isShowing(&probe));
    QVERIFY(m_navigation->isInHistory(&probe));
    QVERIFY(m_navigation->isShowing(&other));
}

void TestNavigationManager::criticalSection()
{
    QSignalSpy entered(m_navigation, &NavigationManager::enteredCriticalSection);
    QSignalSpy left(m_navigation, &NavigationManager::leftCriticalSection);
    // Each call emits its own signal once, and the pair needs no screen on the stack.
    m_navigation->enterCriticalSection();
    m_navigation->leaveCriticalSection();
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

void TestNavigationManager::startUpRunsTheWizardThenGoesHome()
{
    QVERIFY(push(model(QStringLiteral("A"))));
    QSignalSpy entered(m_navigation, &NavigationManager::enteredCriticalSection);
    QSignalSpy left(m_navigation, &NavigationManager::leftCriticalSection);
    m_log.clear();
    m_root.clear();
    LogCapture log;
    // Starting up clears the stack as clearScreens does, fills the menu registry with its 48
    // descriptions, enters the critical section, and loads the connect page and then the
    // background-only page. The first root call, the clear of A's page, is left out of the
    // comparison.
    m_navigation->showConnectToBusScreen();
    QCOMPARE(MenuDescriptionManager::instance().menuDescriptions().size(), 48);
    QCOMPARE(m_log.mid(0, 3), QStringList({"A.onExit", "A.onFinish", "root.clearPage"}));
    QCOMPARE(m_root.log().mid(1, 2), QStringList({"loadPage qrc:/qml/ConnectToBusScreen.qml",
                                                  "loadPage qrc:/qml/BackgroundOnlyScreen.qml"}));
    QCOMPARE(entered.count(), 1);
    QVERIFY(left.count() >= 1);
    QCOMPARE(log.count(QStringLiteral("Connecting to bus")), 1);
    QCOMPARE(m_navigation->screenCount(), 2);

    // The wizard has no open step: it closes on the next turn, and the
    // connect screen then sends the user home.
    QTRY_COMPARE(m_homes, 1);
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("MainScreen"));
    // Closing the wizard stored true as the wizard flag, and home was built once.
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    QCOMPARE(log.count(QStringLiteral("Connection established, continuing to main menu")), 1);

    // Again: the registry is not filled twice.
    const QVector<MenuDescription *> descriptions = MenuDescriptionManager::instance().menuDescriptions();
    m_navigation->showConnectToBusScreen();
    QCOMPARE(MenuDescriptionManager::instance().menuDescriptions(), descriptions);
}

void TestNavigationManager::connectToBusWithoutWizardStays()
{
    // With no catalogue the wizard's menu description cannot be found, so the wizard never opens
    // and the connect screen stays as the only screen, its model titled by the key
    // BUS_CONNECT_TITLE.
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    LogCapture log;
    m_navigation->showConnectToBusScreen();
    QCOMPARE(log.count(QStringLiteral("Connecting to bus")), 1);
    QCOMPARE(log.count(QStringLiteral("Menu Description SystemSettingsWizardMenu was not found")), 1);
    QCOMPARE(m_navigation->screenCount(), 1);
    QVERIFY(dynamic_cast<ConnectToBusDataModel *>(m_navigation->currentScreen()->dataModel().get()));
    QCOMPARE(m_navigation->currentScreen()->dataModel()->title(), QStringLiteral("BUS_CONNECT_TITLE"));

    // Asked for again from inside a push, it runs once the push is done.
    auto b = model(QStringLiteral("B"));
    b->actionHook = QStringLiteral("onEntry");
    b->action = [this] { m_navigation->showConnectToBusScreen(); };
    QVERIFY(push(b));
    // Starting again clears B, which ends Finished, and leaves a single connect screen; the bus is
    // connected a second time.
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(b->state(), DataModelState::Finished);
    QCOMPARE(log.count(QStringLiteral("Connecting to bus")), 2);
}

void TestNavigationManager::screenshotOfTheTitle()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A working folder with a blank in its path.
    const QString working = folder.filePath(QStringLiteral("my work"));
    QVERIFY(QDir().mkpath(working));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));
    // The clock stands at 14:03:07, so every picture name here starts with 140307, followed by the
    // title with its blank dropped.
    FixedTime clock(QDateTime(QDate(2024, 5, 6), QTime(14, 3, 7)));
    LocalTimeProvider::instance().setProvider(&clock);

    auto menu = model(QStringLiteral("Main Menu"));
    QVERIFY(push(menu));
    const QString expected = working + QStringLiteral("/screenshots/140307MainMenu.png");
    {
        // A file in the way of the folder: nothing can be saved, and that is
        // logged.
        QFile blocker(working + QStringLiteral("/screenshots"));
        // A plain file at the folder's path keeps the folder from being made, so saving fails; the
        // logged line names the full path the picture would have had.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogCapture log;
        m_navigation->takeScreenshot();
        QTRY_COMPARE(log.count(QStringLiteral("Screenshot could not be saved to ") + expected), 1);
        QVERIFY(blocker.remove());
    }

    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    // A real view of 480 by 272 is shown, so the picture has a window to grab and the saved image
    // has that size.
    view->setMainQmlFile(QStringLiteral("qrc:/qml/EntryScreen.qml"));
    view->resize(480, 272);
    view->showExpanded();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QElapsedTimer elapsed;
    elapsed.start();
    RecordingFileCalls calls;
    m_navigation->takeScreenshot();
    QVERIFY(QDir(working + QStringLiteral("/screenshots")).exists());
    // Right after the call the folder exists but the picture does not: it is taken later, no less
    // than 400 ms after the request, as the elapsed check shows.
    QVERIFY(!QFile::exists(expected));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(expected), 3000);
    QVERIFY(elapsed.elapsed() >= 400);
    QCOMPARE(QImage(expected).size(), QSize(480, 272));
    // Whole and durable once it has its name.
    QCOMPARE(calls.replaced(), QStringList {expected});
    // durabilityFaults inspects the recorded file calls; an empty result means it found none, and
    // otherwise the recorded calls are printed.
    QVERIFY2(durabilityFaults(calls.calls()).isEmpty(), qPrintable(calls.describe()));

    // The same page again in the same second, twice, and a file of the
    // third's name there already: each picture gets a name of its own, and
    // no earlier file is replaced.
    const QByteArray first = readAll(expected);
    // In the same second the second picture gets -2; a foreign file already holds -3, so the next
    // picture takes -4 instead of overwriting it.
    const QString second = working + QStringLiteral("/screenshots/140307MainMenu-2.png");
    const QString taken = working + QStringLiteral("/screenshots/140307MainMenu-3.png");
    const QString fourth = working + QStringLiteral("/screenshots/140307MainMenu-4.png");
    {
        QFile other(taken);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not a picture");
    }
    m_navigation->takeScreenshot();
    m_navigation->takeScreenshot();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(second) && QFile::exists(fourth), 3000);
    QCOMPARE(readAll(expected), first);
    QCOMPARE(readAll(taken), QByteArray("not a picture"));
    QCOMPARE(QImage(second).size(), QSize(480, 272));
    QCOMPARE(QImage(fourth).size(), QSize(480, 272));
    QCOMPARE(calls.replaced(), (QStringList {expected, second, fourth}));
    QVERIFY2(durabilityFaults(calls.calls()).isEmpty(), qPrintable(calls.describe()));
    // Four files in all: the first picture, the foreign file and the two new pictures.
    QCOMPARE(QDir(working + QStringLiteral("/screenshots")).entryList(QDir::Files).size(), 4);
    view->hide();

    // The real clock and the old working folder come back, so later tests are not affected.
    LocalTimeProvider::resetForTesting();
    QVERIFY(QDir::setCurrent(previous));
}

// Print, and a page change 0.1 s later: the picture is named after the page
// on top when it is taken, at the time of the press.
void TestNavigationManager::screenshotNamesThePageOnTopWhenTaken()
{
    TemporaryWorkingFolder working;
    QVERIFY(working.isValid());
    // The press comes at 14:03:07.950. The page changes 100 ms later, when the clock reads
    // 14:03:08.050, yet the name still carries 140307 together with the new page's title.
    FixedLocalTime clock(QDateTime(QDate(2024, 5, 6), QTime(14, 3, 7, 950)));

    QVERIFY(push(model(QStringLiteral("Home"))));
    m_navigation->takeScreenshot();
    QTimer::singleShot(100, this, [this, &clock] {
        clock.now = clock.now.addMSecs(100);
        QVERIFY(push(model(QStringLiteral("Main Menu"))));
    });
    const QDir folder(working.filePath(QStringLiteral("screenshots")));
    QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files), QStringList {QStringLiteral("140307MainMenu.png")}, 3000);
}

// The picture falls due while a push waits in its model's entry (a bus
// read's wait runs the event loop): the new page is loaded, the old screen
// still on top. It is taken once the push is done, of the new screen.
void TestNavigationManager::screenshotWaitsForANavigationUnderWay()
{
    TemporaryWorkingFolder working;
    QVERIFY(working.isValid());
    FixedLocalTime clock(QDateTime(QDate(2024, 5, 6), QTime(14, 3, 7)));
    const QDir folder(working.filePath(QStringLiteral("screenshots")));

    QVERIFY(push(model(QStringLiteral("Home"))));
    m_navigation->takeScreenshot();
    // Well after the picture fell due.
    QEventLoop wait;
    // The nested loop inside the menu's onEntry runs 600 ms, past the moment the picture fell due,
    // and nothing is saved while it runs.
    QTimer::singleShot(600, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    auto menu = model(QStringLiteral("Main Menu"));
    menu->actionHook = QStringLiteral("onEntry");
    menu->action = [&] {
        wait.exec();
        QVERIFY(folder.entryList(QDir::Files).isEmpty());
    };
    QVERIFY(push(menu));
    QTRY_COMPARE(folder.entryList(QDir::Files), QStringList {QStringLiteral("140307MainMenu.png")});
}

void TestNavigationManager::screenshotNamesAreValidOnFat_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    // The time is written as six digits, then the title with blanks dropped; the colon and each
    // FAT-refused character become an underscore, control characters give a_b_c, letters beyond
    // ASCII are kept, and an empty title leaves only the time.
    QTest::newRow("plain") << "Main Menu" << "183109MainMenu.png";
    QTest::newRow("a page of a zone") << "Living room: Heating schedule" << "183109Livingroom_Heatingschedule.png";
    QTest::newRow("every character FAT refuses") << "a\"b*c/d:e<f>g?h\\i|j" << "183109a_b_c_d_e_f_g_h_i_j.png";
    QTest::newRow("control characters") << QStringLiteral("a\x01" "b\x7f\tc") << "183109a_b_c.png";
    QTest::newRow("letters beyond ASCII stay") << QStringLiteral("Wärme · Brauchwasser") << QStringLiteral("183109Wärme·Brauchwasser.png");
    QTest::newRow("no title") << "" << "183109.png";
}

void TestNavigationManager::screenshotNamesAreValidOnFat()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    // Only the time of day enters the name: 18:31:09 gives 183109, and the date does not appear.
    QCOMPARE(NavigationManager::screenshotFileName(QDateTime(QDate(2026, 12, 15), QTime(18, 31, 9)), title), name);
}

void TestNavigationManager::exitStepsRunWhenTheLoopEnds()
{
    auto a = model(QStringLiteral("A"));
    auto b = model(QStringLiteral("B"));
    QVERIFY(push(a));
    QVERIFY(push(b));
    m_log.clear();
    m_root.clear();
    // The queued quit ends the loop at once. As the loop ends only the top model is exited, with
    // no finish and no root call, yet the stack is emptied and keeps no reference to either model.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(m_log, QStringList({"B.onExit"}));
    QVERIFY(m_root.calls.isEmpty());
    QCOMPARE(m_navigation->screenCount(), 0);
    QCOMPARE(a.use_count(), 1L);
    QCOMPARE(b.use_count(), 1L);
}

TAVRINO_TEST_MAIN(TestNavigationManager)
#include "tst_navigationmanager.moc"
