/*
 * Tests how the wizard menu model walks its steps. The model shows each wizard row's "StepScreen"
 * in turn, moves on when a step is confirmed and leaves with a confirm to the screen below after
 * the last step. Its choice of step is made later through indexOfItemToShow(), which
 * CountingWizard counts and can override. NavigationProbe records the screens that open, and the
 * ReEntryRecorder below the wizard records how the wizard left it. Further tests cover re-entries
 * that arrive before the choice, removal or finishing while a choice is pending, a popup that
 * covers the wizard, and the wizard's relevance as the largest of its steps.
 */
#include "app/callbackrepresentation.h"
#include "app/menudescription.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "app/wizarditemrepresentation.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "reentryrecorder.h"
#include "service/wizardsequencemenudatamodel.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A step's model with the relevance a test gives it.
class StepModel : public DataModel
{
    Q_OBJECT
public:
    // The level is public, so a test can change it after the rows are built; the wizard reads it
    // again on each query.
    explicit StepModel(const QString &name, int level = 2)
        : DataModel(name, QString())
        , level(level)
    {}
    int getWizardRelevanceLevel() override { return level; }
    int level;
};

// Wizard steps over the given models, with one row that is no wizard step
// when asked for.
class Steps : public MenuDescription
{
    Q_OBJECT
public:
    Steps()
    {
        setName(QStringLiteral("Steps"));
        setScreenName(QStringLiteral("BackgroundOnlyScreen"));
    }
    QString title() const override { return QStringLiteral("Wizard"); }
    QString description() const override { return QString(); }
    // Builds new rows from the current models on each call; each wizard row shares its step's
    // model, and the optional plain row comes last, at index models.size().
    QList<QObject *> createMenuItems() override
    {
        QList<QObject *> rows;
        for (const std::shared_ptr<StepModel> &model : qAsConst(models))
            rows << new WizardItemRepresentation(QStringLiteral("StepScreen"), model);
        if (withPlainRow)
            rows << new CallbackRepresentation;
        return rows;
    }
    QList<std::shared_ptr<StepModel>> models;
    bool withPlainRow = false;
};

// Counts its choices; shows the step the test names, or the default.
class CountingWizard : public WizardSequenceMenuDataModel
{
    Q_OBJECT
public:
    using WizardSequenceMenuDataModel::WizardSequenceMenuDataModel;
    int indexOfItemToShow() override
    {
        // Counted on every call, whether the choice is overridden or not.
        ++choices;
        // Any value from -1 up is returned as it stands; the default of -2 leaves the choice to
        // the base class.
        return chosen >= -1 ? chosen : WizardSequenceMenuDataModel::indexOfItemToShow();
    }
    // The wizard tells through its own notification.
    void setNotificationText(int type, const QString &text, int milliseconds) override
    {
        // One string per notification, for example "0 ACTION_NOT_AVAILABLE_NOTIFICATION 1000".
        notifications << QStringLiteral("%1 %2 %3").arg(type).arg(text).arg(milliseconds);
    }
    int choices = 0;
    int chosen = -2; // the default
    QStringList notifications;
};

} // namespace

class TestWizardSequenceMenuDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void walksItsStepsWithTheDefaultChoice();
    void chosenEndLeavesAtOnce();
    void reEntriesBeforeTheTimerGiveOneChoice();
    void finishedWhilePendingOpensNothing();
    void coveredWhilePendingWaitsForTheCoverToLeave();
    void relevanceIsTheLargestOfItsSteps();

private:
    QStringList openedSteps(const NavigationProbe &probe) const;
    // Over a screen that notes how it is returned to; the probe's first.
    std::shared_ptr<CountingWizard> showWizard();

    // Shared by all tests; init() puts it back to its starting rows.
    Steps m_steps;
    std::shared_ptr<ReEntryRecorder> m_below;
};

void TestWizardSequenceMenuDataModel::init()
{
    // Two steps, both at level 2, and no plain row; this undoes the changes made in
    // relevanceIsTheLargestOfItsSteps.
    m_steps.models = {std::make_shared<StepModel>(QStringLiteral("first")),
                      std::make_shared<StepModel>(QStringLiteral("second"))};
    m_steps.withPlainRow = false;
}

// Keeps only the step screens out of all the screens the probe saw open, in the order they opened,
// as the titles of their models.
QStringList TestWizardSequenceMenuDataModel::openedSteps(const NavigationProbe &probe) const
{
    QStringList steps;
    for (const NavigationProbe::Opened &opened : probe.opened) {
        if (opened.page == QLatin1String("StepScreen"))
            steps << opened.model->title();
    }
    return steps;
}

std::shared_ptr<CountingWizard> TestWizardSequenceMenuDataModel::showWizard()
{
    // A new recorder each time, so reEntries starts empty in every test.
    m_below = std::make_shared<ReEntryRecorder>();
    NavigationManager &navigation = NavigationManager::instance();
    navigation.showScreen(tavrino::make_unique<Screen>(m_below, QStringLiteral("BelowScreen")),
                          NavigationRequest(10, nullptr));
    auto wizard = std::make_shared<CountingWizard>(&m_steps);
    navigation.showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                          NavigationRequest(10, nullptr));
    return wizard;
}

void TestWizardSequenceMenuDataModel::walksItsStepsWithTheDefaultChoice()
{
    NavigationProbe probe;
    std::shared_ptr<CountingWizard> wizard = showWizard();
    NavigationManager &navigation = NavigationManager::instance();
    // The first step opens later, not inside showScreen(), so the test waits for it.
    QTRY_COMPARE(openedSteps(probe), QStringList{"first"});

    navigation.confirmAndExit();
    // Confirming the first step opens the second; going back then opens the first again, which is
    // the third opening.
    QTRY_COMPARE(openedSteps(probe), (QStringList{"first", "second"}));
    navigation.goBack();
    QTRY_COMPARE(openedSteps(probe).size(), 3);
    QCOMPARE(wizard->currentIndex(), 0);

    // Back from the first step: not available, and the first step again.
    navigation.goBack();
    QTRY_COMPARE(openedSteps(probe).size(), 4);
    QCOMPARE(openedSteps(probe).last(), QStringLiteral("first"));
    QCOMPARE(wizard->currentIndex(), 0);
    QCOMPARE(wizard->notifications, QStringList{"0 ACTION_NOT_AVAILABLE_NOTIFICATION 1000"});
    QCOMPARE(m_below->reEntries, QStringList());

    // Through the last step the wizard leaves, confirmed.
    navigation.confirmAndExit();
    QTRY_COMPARE(openedSteps(probe).size(), 5);
    // Confirming the last step leaves the wizard, and the screen below gets a confirm.
    navigation.confirmAndExit();
    QTRY_COMPARE(m_below->reEntries, QStringList{"confirm"});
    QCOMPARE(wizard->currentIndex(), 0);
    QCOMPARE(openedSteps(probe).size(), 5);
    // Six choices: one for each of the five openings, plus the final choice that led out of the
    // wizard.
    QCOMPARE(wizard->choices, 6);
}

void TestWizardSequenceMenuDataModel::chosenEndLeavesAtOnce()
{
    NavigationProbe probe;
    m_below = std::make_shared<ReEntryRecorder>();
    NavigationManager &navigation = NavigationManager::instance();
    navigation.showScreen(tavrino::make_unique<Screen>(m_below, QStringLiteral("BelowScreen")),
                          NavigationRequest(10, nullptr));
    auto wizard = std::make_shared<CountingWizard>(&m_steps);
    // An index equal to the number of steps lies past the last step, so the wizard leaves without
    // opening one.
    wizard->chosen = 2; // the number of steps
    // Set to 1 beforehand; the check below shows that the index is back at 0 after leaving.
    wizard->setCurrentIndex(1);
    navigation.showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                          NavigationRequest(10, nullptr));
    QTRY_COMPARE(m_below->reEntries, QStringList{"confirm"});
    QCOMPARE(wizard->currentIndex(), 0);
    QCOMPARE(openedSteps(probe), QStringList());
}

void TestWizardSequenceMenuDataModel::reEntriesBeforeTheTimerGiveOneChoice()
{
    NavigationProbe probe;
    std::shared_ptr<CountingWizard> wizard = showWizard();
    // Both re-entries arrive before the timer and make no choice at once; when the timer fires, a
    // single choice is made.
    wizard->onConfirmReEntry();
    wizard->onBackReEntry();
    QCOMPARE(wizard->choices, 0);
    QTRY_COMPARE(openedSteps(probe), QStringList{"first"});
    QCOMPARE(wizard->choices, 1);
}

void TestWizardSequenceMenuDataModel::finishedWhilePendingOpensNothing()
{
    NavigationProbe probe;
    // Taken off the stack before its timer fires.
    std::shared_ptr<CountingWizard> removed = showWizard();
    // Removed before its timer fires: after the wait it has made no choice, and the screen below
    // gets a back.
    NavigationManager::instance().goBack();
    QTest::qWait(20);
    QCOMPARE(removed->choices, 0);
    QCOMPARE(m_below->reEntries, QStringList{"back"});

    auto wizard = std::make_shared<CountingWizard>(&m_steps);
    // Entered and finished without being on the stack; the pending choice is dropped.
    wizard->onEntry();
    wizard->onFinish();
    QTest::qWait(20);
    QCOMPARE(wizard->choices, 0);
    QCOMPARE(openedSteps(probe), QStringList());
    // Finished for good: a later entry opens nothing either.
    wizard->showCurrentItem();
    QTest::qWait(20);
    QCOMPARE(wizard->choices, 0);
}

// A popup that comes up before the wizard's timer fires is neither taken
// away nor covered by a step; when it leaves, the wizard goes on.
void TestWizardSequenceMenuDataModel::coveredWhilePendingWaitsForTheCoverToLeave()
{
    NavigationProbe probe;
    NavigationManager &navigation = NavigationManager::instance();
    std::shared_ptr<CountingWizard> wizard = showWizard();
    wizard->chosen = 2; // the end: the wizard would leave
    auto popup = std::make_shared<ReEntryRecorder>();
    // A popup comes on top before the timer fires; after the wait it is still on top and the
    // wizard has made no choice.
    navigation.showScreen(tavrino::make_unique<Screen>(popup, QStringLiteral("ErrorPopup")), NavigationRequest(1, nullptr));
    QTest::qWait(20);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(popup));
    QCOMPARE(wizard->choices, 0);

    // Once the popup leaves, the wizard makes its single choice, and with chosen at the end it
    // leaves confirmed and opens no step.
    navigation.confirmAndExit();
    QTRY_COMPARE(m_below->reEntries, QStringList{"confirm"});
    QCOMPARE(wizard->choices, 1);
    QCOMPARE(openedSteps(probe), QStringList());
}

void TestWizardSequenceMenuDataModel::relevanceIsTheLargestOfItsSteps()
{
    m_steps.models = {std::make_shared<StepModel>(QStringLiteral("done"), 0),
                      std::make_shared<StepModel>(QStringLiteral("open"), 2),
                      std::make_shared<StepModel>(QStringLiteral("default"), 1)};
    m_steps.withPlainRow = true;
    WizardSequenceMenuDataModel wizard(&m_steps);
    // The largest of 0, 2 and 1.
    QCOMPARE(wizard.getWizardRelevanceLevel(), 2);
    QCOMPARE(wizard.getItemWizardRelevanceLevel(0), 0);
    QCOMPARE(wizard.getItemWizardRelevanceLevel(2), 1);
    // Index 3 is the plain row; -1 and 4 are out of range; each gives 0.
    QCOMPARE(wizard.getItemWizardRelevanceLevel(3), 0); // no wizard step
    QCOMPARE(wizard.getItemWizardRelevanceLevel(-1), 0);
    QCOMPARE(wizard.getItemWizardRelevanceLevel(4), 0);
    // After the change the levels are 0, 1 and 1, so the wizard, already built, now reports 1.
    m_steps.models.last()->level = 0;
    m_steps.models[1]->level = 1;
    QCOMPARE(wizard.getWizardRelevanceLevel(), 1);

    // Without wizard steps, and without any rows.
    m_steps.models.clear();
    WizardSequenceMenuDataModel plain(&m_steps);
    // Only the plain row remains, so there is one item and the relevance is 0.
    QCOMPARE(plain.menuItems().size(), 1);
    QCOMPARE(plain.getWizardRelevanceLevel(), 0);
    // With no description the wizard has no rows and reports 0.
    WizardSequenceMenuDataModel empty(nullptr);
    QCOMPARE(empty.getWizardRelevanceLevel(), 0);
}

TAVRINO_TEST_MAIN(TestWizardSequenceMenuDataModel)
#include "tst_wizardsequencemenudatamodel.moc"
