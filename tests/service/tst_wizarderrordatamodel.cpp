/*
 * Tests that the wizard's error step and water-pressure step report how due they are, from the
 * last error the event hub received and the level the wizard's strategy gives. The tests also
 * check that such a step, shown on the navigation stack, leaves once it is no longer due. post()
 * fills the one shared ErrorEntry and delivers it through the hub at once. A strategy reads
 * m_wizardLevel through a pointer, so a test can change the level after the models are built.
 * cleanup() empties the stack and resets the hub, so no test sees another's screens or last event.
 */
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "appliance/errorpriorityevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "recordingqmlroot.h"
#include "service/iwizardrelevancelevelstrategy.h"
#include "service/wizarderrordatamodel.h"
#include "service/wizardwatererrordatamodel.h"
#include "system/errorentry.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The wizard's side: whether it wants its error step now.
class FixedStrategy : public IWizardRelevanceLevelStrategy
{
public:
    // Keeps only the address, so the level can change after construction; the int must outlive the
    // strategy.
    explicit FixedStrategy(int *level)
        : m_level(level)
    {}
    // Read anew on each call, so setting m_wizardLevel to 0 later makes a built step no longer
    // due.
    int getWizardRelevanceLevel() override { return *m_level; }

private:
    int *m_level;
};

// A plain model named "Wizard", used only as the screen beneath the error step.
class WizardModel : public DataModel
{
    Q_OBJECT
public:
    WizardModel()
        : DataModel(QStringLiteral("Wizard"), QString())
    {}
};

} // namespace

class TestWizardErrorDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void whichStepIsDue_data();
    void whichStepIsDue();
    void stepLeavesOnceNoLongerDue_data();
    void stepLeavesOnceNoLongerDue();

private:
    void post(int group, int code, int priority);

    // Kept for the whole test case, because the settings store is pointed at this folder in
    // initTestCase().
    QTemporaryDir m_settingsFolder;
    RecordingQmlRoot m_root;
    // Every post() reuses this entry, and the models keep its address (currentError() compares
    // equal to &m_current), so it must outlive them.
    ErrorEntry m_current;
    // Each test starts at 2, and cleanup() puts it back there.
    int m_wizardLevel = 2;
};

void TestWizardErrorDataModel::initTestCase()
{
    // The folder must exist before it becomes the settings folder.
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    // Calls the models make on the QML root are logged here, which lets a test check for
    // setNotificationText.
    QmlRoot::setObject(&m_root);
}

void TestWizardErrorDataModel::cleanup()
{
    NavigationManager::instance().clearScreens();
    // Pending work runs before the deferred deletes of the cleared screens are delivered, and the
    // hub is reset last so that the next test starts without a last event.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HMIEventAggregator::resetForTesting();
    m_wizardLevel = 2;
}

void TestWizardErrorDataModel::cleanupTestCase()
{
    QmlRoot::setObject(nullptr);
}

void TestWizardErrorDataModel::post(int group, int code, int priority)
{
    m_current.setErrorGroup(group);
    m_current.setErrorCode(code);
    m_current.setErrorPriority(priority);
    // The event carries a pointer to m_current, not a copy of its fields.
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_current), 0);
    // Delivers the posted event at once, so the models can read it as soon as post() returns.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

void TestWizardErrorDataModel::whichStepIsDue_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("wizardLevel");
    QTest::addColumn<int>("errorStep");
    QTest::addColumn<int>("waterStep");
    // Row example: group 2, code 6, priority 2, wizard level 2 expects the error step at 0 and the
    // water step at 2; at priority 4 the two are swapped.
    QTest::newRow("low water pressure, blocking") << 2 << 6 << 2 << 2 << 0 << 2;
    QTest::newRow("high water pressure, locking") << 2 << 7 << 0 << 2 << 0 << 2;
    QTest::newRow("water pressure, only a warning") << 2 << 6 << 4 << 2 << 2 << 0;
    QTest::newRow("other error") << 1 << 10 << 0 << 2 << 2 << 0;
    QTest::newRow("wizard does not want it") << 2 << 6 << 2 << 0 << 0 << 0;
    QTest::newRow("wizard has no opinion") << 1 << 10 << 0 << 1 << 0 << 0;
}

void TestWizardErrorDataModel::whichStepIsDue()
{
    QFETCH(int, group);
    QFETCH(int, code);
    QFETCH(int, priority);
    QFETCH(int, wizardLevel);
    QFETCH(int, errorStep);
    QFETCH(int, waterStep);
    m_wizardLevel = wizardLevel;
    WizardErrorDataModel error(tavrino::make_unique<FixedStrategy>(&m_wizardLevel));
    // Both models read the same level through their own strategies.
    WizardWaterErrorDataModel water(tavrino::make_unique<FixedStrategy>(&m_wizardLevel), nullptr);
    // The steps read the hub's last event; they need not be shown.
    post(group, code, priority);
    QCOMPARE(error.getWizardRelevanceLevel(), errorStep);
    QCOMPARE(water.getWizardRelevanceLevel(), waterStep);
    QCOMPARE(error.currentError(), &m_current);

    // With no strategy the step reports 0 whatever the hub holds.
    WizardErrorDataModel withoutStrategy(nullptr);
    QCOMPARE(withoutStrategy.getWizardRelevanceLevel(), 0);
}

void TestWizardErrorDataModel::stepLeavesOnceNoLongerDue_data()
{
    QTest::addColumn<bool>("waterStep");
    QTest::newRow("error step") << false;
    QTest::newRow("water step") << true;
}

void TestWizardErrorDataModel::stepLeavesOnceNoLongerDue()
{
    QFETCH(bool, waterStep);
    // Held through the common base class, because the screen takes a shared model and the test
    // treats both step types alike.
    std::shared_ptr<ActiveErrorDataModel> step;
    if (waterStep) {
        step = std::make_shared<WizardWaterErrorDataModel>(tavrino::make_unique<FixedStrategy>(&m_wizardLevel),
                                                           nullptr);
        // An error that keeps the chosen step due for the first check.
        post(2, 6, 2);
    } else {
        step = std::make_shared<WizardErrorDataModel>(tavrino::make_unique<FixedStrategy>(&m_wizardLevel));
        post(1, 10, 3);
    }
    NavigationManager &navigation = NavigationManager::instance();
    // The wizard's model goes first, so the step is the second screen and its leaving shows as the
    // count dropping from 2 to 1.
    QVERIFY(navigation.showScreen(
        tavrino::make_unique<Screen>(std::make_shared<WizardModel>(), QStringLiteral("BackgroundOnlyScreen")),
        NavigationRequest(10, nullptr)));
    QVERIFY(navigation.showScreen(tavrino::make_unique<Screen>(step, QStringLiteral("ErrorPopup")),
                                  NavigationRequest(10, nullptr)));

    // Still due: it stays.
    step->updateModelContent();
    QCoreApplication::processEvents();
    QCOMPARE(navigation.screenCount(), 2);

    // A cleared error neither notifies nor leaves by itself.
    m_root.clear();
    post(255, 255, 7);
    QCoreApplication::processEvents();
    QCOMPARE(navigation.screenCount(), 2);
    // m_root was cleared just before the post, so any notification in the log would have come from
    // the cleared error.
    QVERIFY(m_root.log().filter(QStringLiteral("setNotificationText")).isEmpty());

    // The wizard is done with it: it leaves on the next turn, not at once.
    m_wizardLevel = 0;
    step->updateModelContent();
    // The removal is deferred: right after the update both screens are still there, and
    // QTRY_COMPARE spins the event loop until only one is left.
    QCOMPARE(navigation.screenCount(), 2);
    QTRY_COMPARE(navigation.screenCount(), 1);
}

TAVRINO_TEST_MAIN(TestWizardErrorDataModel)
#include "tst_wizarderrordatamodel.moc"
