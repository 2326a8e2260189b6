/*
 * Drives a wizard data model above a base screen through the real navigation manager. It uses a
 * recording QML root, an event recorder on the HMI event aggregator and a fake settings database.
 * Each test fills the steps menu with relevance levels and pushes the wizard with pushWizard. It
 * then turns the event loop so deferred openings and removals happen. Last, it reads back the top
 * screen's title, the block-interruption and user-attention flags in the order they were sent, and
 * the values written to the wizard-completed entry. init resets all of these and pushes the base
 * screen, and cleanup clears every screen and flushes deferred deletions so no screen outlives its
 * test.
 */
#include "app/datamodel.h"
#include "app/genericwizardmenudatamodel.h"
#include "app/menudescription.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "app/wizarditemrepresentation.h"
#include "appliance/blockinterruptionsevent.h"
#include "eventrecorder.h"
#include "fakedatabasemanager.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "foundation/userattentionevent.h"
#include "recordingqmlroot.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A wizard step whose screen tells whether it still has to be done.
class WizardStepModel : public DataModel
{
    Q_OBJECT
public:
    // The name is what topTitle reads back as the model's title, so steps are told apart by it.
    WizardStepModel(const QString &name, int relevance) : DataModel(name, QString()), relevance(relevance) {}
    // Read from the mutable field, so a test can mark a step done while the wizard is still
    // running.
    int getWizardRelevanceLevel() override { return relevance; }
    // In these tests 2 marks a step still to do, while 0 and 1 are passed over. The {0, 1} wizard
    // finishing at once and the jump from index 1 to 3 show this.
    int relevance;
};

// Wizard menu whose own title, seen before a step opens, is "Wizard".
class StepsMenu : public MenuDescription
{
    Q_OBJECT
public:
    StepsMenu()
    {
        setName(QStringLiteral("TestWizard"));
        setScreenName(QStringLiteral("DialWrapMenu"));
        setWizard(true);
    }
    QString title() const override { return QStringLiteral("Wizard"); }
    QString description() const override { return QString(); }
    // Builds new row objects on each call from the current steps, so steps must be filled before
    // the wizard asks for its items.
    QList<QObject *> createMenuItems() override
    {
        QList<QObject *> rows;
        // Each row's QML name is "Step" plus the step title, so step "2" opens as "Step2".
        for (const auto &step : steps)
            rows << new WizardItemRepresentation(QStringLiteral("Step") + step->title(), step);
        return rows;
    }
    // Shared across tests: init empties it and addSteps appends before pushWizard.
    QList<std::shared_ptr<WizardStepModel>> steps;
};

} // namespace

class TestGenericWizardMenuDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensTheFirstOpenStep();
    void returnsToTheNextOpenStep();
    void withoutOpenStepsItFinishesAtOnce();
    void popupBeforeTheRemovalStays();
    void menuButtonDoesNothing();
    void leftUnfinishedAllowsInterruptionsAgain();
    void popupAtTheEndIsShownOnce();

private:
    void addSteps(const QList<int> &relevances);
    std::shared_ptr<GenericWizardMenuDataModel> pushWizard();
    QList<bool> blockEvents() const;
    QList<bool> attentionEvents() const;
    QStringList wizardCompletedWrites() const;
    QString topTitle() const;

    // The process-wide singleton; its screen stack is shared by all tests and emptied in cleanup.
    NavigationManager *m_navigation = nullptr;
    // Set as the QML root for the whole run; logs the page loads and calls the screens make.
    RecordingQmlRoot m_root;
    // Listener on the aggregator, added again in init after each reset.
    EventRecorder m_hub;
    // Settings store handed to the wizard; its writes list keeps each entry and value in order.
    FakeDatabaseManager m_settings;
    StepsMenu m_menu;
    // Holds the JSON settings store's folder for the whole run.
    QTemporaryDir m_settingsFolder;
};

void TestGenericWizardMenuDataModel::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    QmlRoot::setObject(&m_root);
    m_navigation = &NavigationManager::instance();
}

void TestGenericWizardMenuDataModel::init()
{
    HMIEventAggregator::resetForTesting();
    // Added after the reset and cleared, so each test sees only its own events.
    HMIEventAggregator::addListener(&m_hub);
    m_hub.clear();
    m_root.clear();
    // A fresh fake so wizardCompletedWrites starts empty in every test.
    m_settings = FakeDatabaseManager();
    m_menu.steps.clear();
    // The screen the wizard runs above.
    QVERIFY(m_navigation->showScreen(
        tavrino::make_unique<Screen>(std::make_shared<WizardStepModel>(QStringLiteral("Base"), 1), QStringLiteral("Base")),
        NavigationRequest(10, nullptr)));
}

void TestGenericWizardMenuDataModel::cleanup()
{
    m_navigation->clearScreens();
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly so the cleared screens are destroyed before the next
    // test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HMIEventAggregator::removeListener(&m_hub);
    // Drops a callback a test may have set, so it cannot fire on later events.
    m_hub.setOnEvent(nullptr);
}

void TestGenericWizardMenuDataModel::addSteps(const QList<int> &relevances)
{
    for (int relevance : relevances)
        m_menu.steps << std::make_shared<WizardStepModel>(QString::number(m_menu.steps.size() + 1), relevance);
}

std::shared_ptr<GenericWizardMenuDataModel> TestGenericWizardMenuDataModel::pushWizard()
{
    // The wizard reads m_menu's steps and writes to the fake settings, not the real database.
    auto wizard = std::make_shared<GenericWizardMenuDataModel>(&m_menu, &m_settings);
    // Null only when navigation refuses the screen, so callers can QVERIFY the result.
    if (!m_navigation->showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                  NavigationRequest(10, nullptr)))
        return nullptr;
    return wizard;
}

QList<bool> TestGenericWizardMenuDataModel::blockEvents() const
{
    QList<bool> values;
    // Keeps dispatch order, so {true, false} means blocked first and allowed again later.
    for (const std::unique_ptr<HMIEvent> &event : m_hub.events()) {
        if (const auto *block = dynamic_cast<const BlockInterruptionsEvent *>(event.get()))
            values << block->getBlockInterruptions();
    }
    return values;
}

QList<bool> TestGenericWizardMenuDataModel::attentionEvents() const
{
    QList<bool> values;
    for (const std::unique_ptr<HMIEvent> &event : m_hub.events()) {
        if (const auto *attention = dynamic_cast<const UserAttentionEvent *>(event.get()))
            values << attention->isUserAttentionNeeded();
    }
    return values;
}

QStringList TestGenericWizardMenuDataModel::wizardCompletedWrites() const
{
    QStringList values;
    // Only the wizard-completed entry, in write order: {"false", "true"} is a start followed by a
    // finish.
    for (const auto &write : m_settings.writes) {
        if (write.first == DbEntry::WizardCompleted)
            values << write.second;
    }
    return values;
}

QString TestGenericWizardMenuDataModel::topTitle() const
{
    Screen *top = m_navigation->currentScreen();
    // Empty when no screen or no model is on top, which then fails any title comparison.
    return top && top->dataModel() ? top->dataModel()->title() : QString();
}

void TestGenericWizardMenuDataModel::opensTheFirstOpenStep()
{
    addSteps({0, 2, 2});
    auto wizard = pushWizard();
    QVERIFY(wizard);
    // Index 0 has relevance 0, so the first open step, index 1, is already chosen while pushing.
    QCOMPARE(wizard->currentIndex(), 1);
    // The step opens on the next turn of the event loop.
    QCOMPARE(topTitle(), QStringLiteral("Wizard"));
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("2"));
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("Step2"));
    // The start writes "false", blocks interruptions and asks for attention, each exactly once.
    QCOMPARE(wizardCompletedWrites(), QStringList({"false"}));
    QCOMPARE(blockEvents(), QList<bool>({true}));
    QCOMPARE(attentionEvents(), QList<bool>({true}));
    QVERIFY(wizard->isUserAttentionRequired());
}

void TestGenericWizardMenuDataModel::returnsToTheNextOpenStep()
{
    addSteps({2, 2, 0});
    auto wizard = pushWizard();
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("1"));

    // Back on a step that is still open opens it again.
    m_navigation->goBack();
    // Step "1" still has relevance 2, so the index stays at 0; its screen returns on the next
    // turn.
    QCOMPARE(wizard->currentIndex(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("1"));

    // Confirmed and done: on to the next open one.
    m_menu.steps.at(0)->relevance = 0;
    m_navigation->confirmAndExit();
    QCOMPARE(wizard->currentIndex(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("2"));

    m_menu.steps.at(1)->relevance = 1;
    m_navigation->confirmAndExit();
    // Step "2" now has relevance 1 and index 2 has 0, so nothing is open. The index runs to 3, the
    // step count, and the wizard finishes.
    QCOMPARE(wizard->currentIndex(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("Base"));
    QCOMPARE(wizardCompletedWrites(), QStringList({"false", "true"}));
}

void TestGenericWizardMenuDataModel::withoutOpenStepsItFinishesAtOnce()
{
    addSteps({0, 1});
    // A weak pointer, so the test holds no ownership and the wizard can go once its screen is
    // removed.
    std::weak_ptr<GenericWizardMenuDataModel> wizard = pushWizard();
    QVERIFY(!wizard.expired());
    // Both writes happen inside pushWizard, before any turn of the event loop.
    QCOMPARE(wizardCompletedWrites(), QStringList({"false", "true"}));
    QCoreApplication::processEvents();
    QCOMPARE(blockEvents(), QList<bool>({true, false}));
    QCOMPARE(attentionEvents(), QList<bool>({true, false}));
    // Closed on the next turn; the screen below sees a confirmation.
    QCOMPARE(topTitle(), QStringLiteral("Base"));
    QCOMPARE(m_navigation->screenCount(), 1);
    // The first logged call belongs to the base screen pushed in init; after it the wizard's page
    // is loaded and then cleared.
    QCOMPARE(m_root.log().mid(1), QStringList({"loadPage qrc:/qml/BackgroundOnlyScreen.qml", "clearPage"}));
}

// The unblocking lets a held-back popup in before the wizard's deferred
// removal: the popup stays, and the wizard leaves once the popup has gone.
void TestGenericWizardMenuDataModel::popupBeforeTheRemovalStays()
{
    addSteps({0});
    auto wizard = pushWizard();
    QVERIFY(wizard);
    // Pushed while the wizard's removal is still pending, so it lands above the wizard and makes
    // three screens.
    QVERIFY(m_navigation->showScreen(
        tavrino::make_unique<Screen>(std::make_shared<WizardStepModel>(QStringLiteral("Popup"), 1), QStringLiteral("ErrorPopup")),
        NavigationRequest(1, nullptr)));
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("Popup"));
    QCOMPARE(m_navigation->screenCount(), 3);

    // Closing the popup reveals the wizard, which leaves only on the following turn.
    m_navigation->goBack();
    QCOMPARE(topTitle(), QStringLiteral("Wizard"));
    QCoreApplication::processEvents();
    QCOMPARE(topTitle(), QStringLiteral("Base"));
    QCOMPARE(m_navigation->screenCount(), 1);
}

void TestGenericWizardMenuDataModel::menuButtonDoesNothing()
{
    // Writes the real database, not the fake, and empties the entry again at the end.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    addSteps({2});
    auto wizard = pushWizard();
    m_root.clear();
    const int screens = m_navigation->screenCount();
    // With the completed flag set, the menu button makes no QML call and changes no screen.
    wizard->goToMenu();
    QVERIFY(m_root.calls.isEmpty());
    QCOMPARE(m_navigation->screenCount(), screens);
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QString()));
}

void TestGenericWizardMenuDataModel::leftUnfinishedAllowsInterruptionsAgain()
{
    addSteps({2});
    auto wizard = pushWizard();
    QCoreApplication::processEvents();
    // Removes the wizard while its only step, with relevance 2, is still open.
    m_navigation->clearScreens();
    QCoreApplication::processEvents();
    QCOMPARE(blockEvents(), QList<bool>({true, false}));
    // Only the start's "false": leaving unfinished does not mark the wizard completed.
    QCOMPARE(wizardCompletedWrites(), QStringList({"false"}));
    // Already allowed: nothing more when it finishes again.
    wizard->screenFinished();
    QCoreApplication::processEvents();
    QCOMPARE(blockEvents(), QList<bool>({true, false}));
}

// The end of the wizard lets a held-back error popup through, which may
// come over the wizard before its deferred exit: the exit must not take the
// popup away (the popup would be pushed again and again), and the wizard
// leaves once the popup is closed.
void TestGenericWizardMenuDataModel::popupAtTheEndIsShownOnce()
{
    int popups = 0;
    // Acts like a held-back popup: each allow-interruptions event pushes one popup and counts it
    // if navigation accepts it.
    m_hub.setOnEvent([this, &popups](QEvent *event) {
        const auto *block = dynamic_cast<const BlockInterruptionsEvent *>(event);
        if (!block || block->getBlockInterruptions())
            return;
        auto popup = std::make_shared<WizardStepModel>(QStringLiteral("Popup"), 1);
        if (m_navigation->showScreen(tavrino::make_unique<Screen>(popup, QStringLiteral("Popup")),
                                     NavigationRequest(1, nullptr)))
            ++popups;
    });
    addSteps({0});
    QVERIFY(pushWizard());
    // Ten turns leave room for a repeated push to show up in the count.
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(popups, 1);
    QCOMPARE(topTitle(), QStringLiteral("Popup"));

    m_navigation->goBack();
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(popups, 1);
    QCOMPARE(topTitle(), QStringLiteral("Base"));
    QCOMPARE(m_navigation->screenCount(), 1);
    // One block and one unblock over the whole run, popup included.
    QCOMPARE(blockEvents(), QList<bool>({true, false}));
}

TAVRINO_TEST_MAIN(TestGenericWizardMenuDataModel)
#include "tst_genericwizardmenudatamodel.moc"
