/*
 * Checks the deaeration wizard data model in four ways: its pure nextState table, how currentState
 * follows a fake IDeairObject and error events posted through HMIEventAggregator, which of start,
 * abort, cancel and dismiss it allows, and the screens it opens (landing, wait, progress, error
 * popups) as recorded by NavigationProbe. A wizard comes from makeWizard(), which keeps a raw
 * pointer to the fake it hands over, or from showWizard(). Tests then flip the fake's flags, post
 * errors and call refreshTop() to run the top step's update. Settings go into a temporary folder
 * set once, and cleanup() clears screens, deletions, the aggregator and the progress fake between
 * tests.
 */
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "appliance/errorpriorityevent.h"
#include "fakeprogressstate.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "service/deaerationprogressdatamodel.h"
#include "service/deairationlandingdatamodel.h"
#include "service/deairationwizarddatamodel.h"
#include "system/errorentry.h"
#include "system/ideairobject.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The appliance's deaeration as a test sets it; counts the commands.
class FakeDeair : public IDeairObject
{
public:
    bool isDeairationActive() override { return running; }
    bool isDeairationAvailable() override { return available; }
    // The fake reports `offered` as status byte 0 bit 5.
    bool isStatusByte0Bit5Set() override { return offered; }
    // Returns no progress; wizards in this file get m_progress through their constructor instead.
    IProgressState *getDeairationProgress() override { return nullptr; }
    bool startDeairation() override
    {
        ++starts;
        return startAnswer;
    }
    bool stopDeairation() override
    {
        ++stops;
        return stopAnswer;
    }

    bool running = false;
    bool available = true;
    bool offered = true;
    bool startAnswer = true;
    bool stopAnswer = true;
    // Both counters grow on every call, accepted or refused, so a test can tell a refused command
    // apart from one that was never sent.
    int starts = 0;
    int stops = 0;
};

} // namespace

class TestDeairationWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void transitions_data();
    void transitions();
    void stateFollowsTheAppliance_data();
    void stateFollowsTheAppliance();
    void permissions_data();
    void permissions();
    void withoutDeairObject();
    void userActions();

    void manualRunThroughTheSteps();
    void automaticEndsWithoutAStep();
    void automaticWaitsUntilItRuns();
    void errorStepByKind_data();
    void errorStepByKind();
    void landingBackAndRefusedStart();
    void progressAbortAndDismiss();
    void finishedProgressLeavesOnlyFromTheTop();

private:
    // A wizard over a new fake, which the test keeps a pointer to.
    std::shared_ptr<DeairationWizardDataModel> makeWizard(bool manual);
    // Shown over the probe's own screen, as the callers open it.
    std::shared_ptr<DeairationWizardDataModel> showWizard(bool manual);
    void post(int group, int code, int priority);
    static QStringList pages(const NavigationProbe &probe);
    // Runs the refresh of the step on top, as its timer would.
    static void refreshTop(const NavigationProbe &probe);

    QTemporaryDir m_settingsFolder;
    // The single error entry every posted event points to; post() overwrites it in place, so only
    // the latest error is ever current.
    ErrorEntry m_current;
    FakeProgressState m_progress;
    // Non-owning: the wizard owns the fake, so this pointer is valid only while that wizard lives.
    FakeDeair *m_deair = nullptr;
};

void TestDeairationWizard::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
}

void TestDeairationWizard::cleanup()
{
    // Screens are cleared, then the loop runs so that leaving completes, then deferred deletes are
    // delivered; only after that is the aggregator reset.
    NavigationManager::instance().clearScreens();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HMIEventAggregator::resetForTesting();
    m_deair = nullptr;
    // Percentage and remaining time go back to the fake's defaults for the next test.
    m_progress = FakeProgressState();
}

std::shared_ptr<DeairationWizardDataModel> TestDeairationWizard::makeWizard(bool manual)
{
    auto deair = tavrino::make_unique<FakeDeair>();
    m_deair = deair.get();
    // Ownership of the fake passes to the wizard here, which is why m_deair was taken first.
    return std::make_shared<DeairationWizardDataModel>(std::move(deair), &m_progress, nullptr, nullptr, manual);
}

std::shared_ptr<DeairationWizardDataModel> TestDeairationWizard::showWizard(bool manual)
{
    std::shared_ptr<DeairationWizardDataModel> wizard = makeWizard(manual);
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    return wizard;
}

// The event is delivered at once, so the next currentState() call already sees the error. Code
// 0xFF is what these tests post to clear it.
void TestDeairationWizard::post(int group, int code, int priority)
{
    m_current.setErrorGroup(group);
    m_current.setErrorCode(code);
    m_current.setErrorPriority(priority);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_current), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

QStringList TestDeairationWizard::pages(const NavigationProbe &probe)
{
    QStringList names;
    // Lists every page opened so far, in order; pages that have left stay listed, so the count
    // only grows.
    for (const NavigationProbe::Opened &opened : probe.opened)
        names << opened.page;
    return names;
}

void TestDeairationWizard::refreshTop(const NavigationProbe &probe)
{
    // QVERIFY failing here returns from this helper only, and the calling test goes on.
    const std::shared_ptr<DataModel> top = probe.topModel();
    QVERIFY(top);
    top->updateModelContent();
}

void TestDeairationWizard::transitions_data()
{
    // The rows use these states: 0 not started, 1 running, 2 error, 3 waiting, 4 done, 5 ended by
    // the user; 4 and 5 never change.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("inputs"); // U user end, R running, E error, A available, M manual
    QTest::addColumn<int>("next");
    // Not started.
    QTest::newRow("0: user end before running") << 0 << "URM" << 5;
    QTest::newRow("0: running") << 0 << "RA" << 1;
    QTest::newRow("0: automatic, available before error") << 0 << "EA" << 4;
    QTest::newRow("0: automatic, error") << 0 << "E" << 2;
    QTest::newRow("0: automatic, nothing") << 0 << "" << 3;
    // Manual and not started: it waits in 0 even with an error.
    QTest::newRow("0: manual waits") << 0 << "EM" << 0;
    // Running.
    QTest::newRow("1: user end") << 1 << "URM" << 5;
    // When the appliance stops with an error, manual goes to 2 despite available, while automatic
    // with the same inputs goes to 4.
    QTest::newRow("1: stopped with error, manual") << 1 << "EAM" << 2;
    QTest::newRow("1: stopped with error, automatic, available") << 1 << "EA" << 4;
    QTest::newRow("1: stopped with error, not available") << 1 << "E" << 2;
    QTest::newRow("1: stopped, not available") << 1 << "M" << 3;
    // While the appliance still runs, an error does not leave state 1.
    QTest::newRow("1: still running with error") << 1 << "REM" << 1;
    QTest::newRow("1: stopped, available") << 1 << "AM" << 4;
    // Error: a user end changes nothing.
    QTest::newRow("2: running again") << 2 << "URE" << 1;
    QTest::newRow("2: error gone, not available") << 2 << "UM" << 3;
    QTest::newRow("2: error stays") << 2 << "UEA" << 2;
    QTest::newRow("2: error gone, available") << 2 << "AM" << 4;
    // Waiting: a user end changes nothing.
    QTest::newRow("3: running") << 3 << "URE" << 1;
    QTest::newRow("3: error") << 3 << "UEA" << 2;
    QTest::newRow("3: automatic, available") << 3 << "UA" << 4;
    // Available ends a wait only when automatic; manual stays in 3.
    QTest::newRow("3: manual, available") << 3 << "UAM" << 3;
    // Final.
    QTest::newRow("4 is final") << 4 << "RE" << 4;
    QTest::newRow("5 is final") << 5 << "R" << 5;
}

void TestDeairationWizard::transitions()
{
    QFETCH(int, state);
    QFETCH(QString, inputs);
    QFETCH(int, next);
    const auto has = [&inputs](char flag) { return inputs.contains(QLatin1Char(flag)); };
    // The transition table is checked without any instance or appliance.
    QCOMPARE(DeairationWizardDataModel::nextState(state, has('U'), has('R'), has('E'), has('A'), has('M')), next);
}

// Each entry: the appliance's inputs ("R" running, "E" a stopping error,
// "A" available, "-" none), then ">", then the state the next question gives.
// The first entry holds at construction.
void TestDeairationWizard::stateFollowsTheAppliance_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QStringList>("course");
    QTest::newRow("manual: started, runs, done") << true << QStringList{"A>0", "A>0", "RA>1", "A>4"};
    QTest::newRow("automatic: nothing to follow") << false << QStringList{"A>4"};
    // Automatic with nothing available or running waits in 3, and moves to 1 once it runs.
    QTest::newRow("automatic: waits, then runs") << false << QStringList{"->3", "->3", "R>1"};
    QTest::newRow("manual: an error stops it, clears") << true << QStringList{"RA>1", "EA>2", "EA>2", "A>4"};
    // Trace: running gives 1, and the error stop gives 2. Once the error is cleared with nothing
    // available it waits in 3, stays in 3 when available because it is manual, and runs again to
    // 1.
    QTest::newRow("manual: error clears, not available") << true << QStringList{"R>1", "E>2", "->3", "A>3", "R>1"};
}

void TestDeairationWizard::stateFollowsTheAppliance()
{
    QFETCH(bool, manual);
    QFETCH(QStringList, course);
    auto deair = tavrino::make_unique<FakeDeair>();
    FakeDeair *fake = deair.get();
    std::unique_ptr<DeairationWizardDataModel> wizard;
    // Each step sets the fake and posts the error state before asking, so the wizard, built on the
    // first step, sees that step's inputs at construction.
    for (int step = 0; step < course.size(); ++step) {
        const QStringList parts = course.at(step).split(QLatin1Char('>'));
        fake->running = parts.first().contains(QLatin1Char('R'));
        fake->available = parts.first().contains(QLatin1Char('A'));
        if (parts.first().contains(QLatin1Char('E')))
            post(1, 10, 3);
        else
            post(1, 0xFF, 3); // cleared
        if (!wizard)
            wizard = tavrino::make_unique<DeairationWizardDataModel>(std::move(deair), nullptr, nullptr, nullptr, manual);
        // currentState() is asked on each step and re-evaluates from the current inputs; the
        // failure message names the step.
        QVERIFY2(wizard->currentState() == parts.last().toInt(), qPrintable(course.at(step)));
    }
}

void TestDeairationWizard::permissions_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<bool>("dismiss");
    // Abort is allowed only when offered, available and manual. Dismiss is allowed only when
    // available and automatic, whatever the offer says.
    QTest::newRow("offered, available, manual") << true << true << true << true << false;
    QTest::newRow("offered, available, automatic") << true << true << false << false << true;
    QTest::newRow("offered, not available, manual") << true << false << true << false << false;
    QTest::newRow("offered, not available, automatic") << true << false << false << false << false;
    QTest::newRow("not offered, available, manual") << false << true << true << false << false;
    QTest::newRow("not offered, available, automatic") << false << true << false << false << true;
    QTest::newRow("not offered, not available, manual") << false << false << true << false << false;
}

void TestDeairationWizard::permissions()
{
    QFETCH(bool, offered);
    QFETCH(bool, available);
    QFETCH(bool, manual);
    QFETCH(bool, abort);
    QFETCH(bool, dismiss);
    // The flags are set after construction, so both answers are read at call time.
    std::shared_ptr<DeairationWizardDataModel> wizard = makeWizard(manual);
    m_deair->offered = offered;
    m_deair->available = available;
    QCOMPARE(wizard->isAbortAllowed(), abort);
    QCOMPARE(wizard->isDismissAllowed(), dismiss);
}

void TestDeairationWizard::withoutDeairObject()
{
    NavigationProbe probe;
    // With no deaeration object the wizard has no menu, relevance 0 and state 0, and refuses every
    // action.
    auto wizard = std::make_shared<DeairationWizardDataModel>(nullptr, &m_progress, nullptr, nullptr, false);
    QCOMPARE(wizard->title(), QStringLiteral("BOILER_DEAERATION_TITLE"));
    QVERIFY(wizard->menuItems().isEmpty());
    QCOMPARE(wizard->getWizardRelevanceLevel(), 0);
    QCOMPARE(wizard->currentState(), 0);
    QVERIFY(!wizard->isAbortAllowed());
    QVERIFY(!wizard->isDismissAllowed());
    QVERIFY(!wizard->startDeairation());
    QVERIFY(!wizard->abort());
    QVERIFY(!wizard->dismiss());

    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    // Once shown, it leaves on a later turn of the loop without opening any step of its own.
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(pages(probe), QStringList{"BackgroundOnlyScreen"});
}

void TestDeairationWizard::userActions()
{
    // The error is cleared first, so state 0 is not read as an error stop.
    post(1, 0xFF, 3);
    std::shared_ptr<DeairationWizardDataModel> wizard = makeWizard(true);

    // The start needs the offer, and only in state 0; the command decides.
    m_deair->offered = false;
    // Not offered: refused without sending a start.
    QVERIFY(!wizard->startDeairation());
    QCOMPARE(m_deair->starts, 0);
    m_deair->offered = true;
    m_deair->startAnswer = false;
    QVERIFY(!wizard->startDeairation());
    m_deair->startAnswer = true;
    QVERIFY(wizard->startDeairation());
    // Both the refused and the accepted start were sent; the state stays 0 until the appliance
    // reports running.
    QCOMPARE(m_deair->starts, 2);
    QCOMPARE(wizard->currentState(), 0); // not running yet

    m_deair->running = true;
    QCOMPARE(wizard->currentState(), 1);
    // Outside state 0 a start is refused without being sent, and cancel is refused too.
    QVERIFY(!wizard->startDeairation());
    QCOMPARE(m_deair->starts, 2);
    QVERIFY(!wizard->cancel());
    QCOMPARE(wizard->currentState(), 1);

    // Stopped by an error: the stop is sent, the state stays.
    m_deair->running = false;
    post(1, 10, 2);
    QCOMPARE(wizard->currentState(), 2);
    // In state 2 the stop is sent and accepted, yet nextState ignores the user end there, so the
    // state stays 2.
    QVERIFY(wizard->abort());
    QCOMPARE(m_deair->stops, 1);
    QCOMPARE(wizard->currentState(), 2);

    // Waiting: likewise.
    post(1, 0xFF, 3);
    m_deair->available = false;
    QCOMPARE(wizard->currentState(), 3);
    // Not available: abort is refused before a stop is sent.
    QVERIFY(!wizard->abort()); // not available: not allowed
    QCOMPARE(m_deair->stops, 1);
    m_deair->available = true;
    QVERIFY(wizard->abort());
    QCOMPARE(m_deair->stops, 2);
    QCOMPARE(wizard->currentState(), 3);

    // Running: a failed stop changes nothing, a good one ends the wizard.
    m_deair->running = true;
    QCOMPARE(wizard->currentState(), 1);
    m_deair->stopAnswer = false;
    QVERIFY(!wizard->abort());
    QCOMPARE(wizard->currentState(), 1);
    m_deair->stopAnswer = true;
    QVERIFY(wizard->abort());
    // Four stops: the one in error, the one while waiting, the refused one and the accepted one;
    // only the accepted stop while running ends in 5.
    QCOMPARE(m_deair->stops, 4);
    QCOMPARE(wizard->currentState(), 5);
    QCOMPARE(wizard->getWizardRelevanceLevel(), 0);

    // Cancel only before the start; dismiss only where allowed.
    std::shared_ptr<DeairationWizardDataModel> other = makeWizard(true);
    QVERIFY(!other->dismiss());
    QVERIFY(other->cancel());
    QCOMPARE(other->currentState(), 5);
    QCOMPARE(m_deair->stops, 0);
}

void TestDeairationWizard::manualRunThroughTheSteps()
{
    NavigationProbe probe;
    std::shared_ptr<DeairationWizardDataModel> wizard = showWizard(true);
    // Steps open on later turns of the loop, so the pages are polled.
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", "PreparationLandingScreen"}));
    auto landing = std::dynamic_pointer_cast<DeairationLandingDataModel>(probe.topModel());
    QVERIFY(landing);
    QCOMPARE(landing->title(), QStringLiteral("BOILER_DEAERATION_INSTRUCTION_TITLE"));
    QCOMPARE(landing->checkList(), (QStringList{"DEAERATION_CHECK_AIR_PURGE_VALVE_TASK_DESCRIPTION",
                                                "DEAERATION_CHECK_TAP_OPEN_TASK_DESCRIPTION"}));

    // Started: no notice, and the landing stays until the appliance runs.
    landing->handleLongSelectPress();
    QCOMPARE(m_deair->starts, 1);
    QCOMPARE(probe.notifications(), QStringList());
    refreshTop(probe);
    // Gives queued navigation time to run, so a step opened too early would show up.
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(landing));

    m_deair->running = true;
    refreshTop(probe);
    QTRY_COMPARE(pages(probe).size(), 3);
    QCOMPARE(pages(probe).last(), QStringLiteral("ProgressScreen"));
    auto progress = std::dynamic_pointer_cast<DeAerationProgressDataModel>(probe.topModel());
    QVERIFY(progress);
    QCOMPARE(progress->hintText(), QStringLiteral("DEAERATION_IN_PROGRESS_ABORT_HINTTEXT"));
    m_progress.percentage = 40;
    m_progress.remainingSeconds = 360;
    refreshTop(probe);
    QCOMPARE(progress->progressLabel(), QStringLiteral("40%"));
    // Remaining time is shown as minutes and seconds: 360 seconds gives "06:00".
    QCOMPARE(progress->timeRemaining(), QStringLiteral("06:00"));

    // Done: the progress leaves and the wizard ends.
    m_deair->running = false;
    refreshTop(probe);
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(pages(probe).size(), 3);
    QCOMPARE(wizard->currentState(), 4);
}

void TestDeairationWizard::automaticEndsWithoutAStep()
{
    NavigationProbe probe;
    std::shared_ptr<DeairationWizardDataModel> wizard = makeWizard(false);
    // Automatic, available and without an error: the state is already 4 before the wizard is
    // shown, so no step ever opens.
    QCOMPARE(wizard->currentState(), 4); // decided at construction
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(pages(probe), QStringList{"BackgroundOnlyScreen"});
}

void TestDeairationWizard::automaticWaitsUntilItRuns()
{
    NavigationProbe probe;
    auto deair = tavrino::make_unique<FakeDeair>();
    deair->available = false;
    m_deair = deair.get();
    auto wizard = std::make_shared<DeairationWizardDataModel>(std::move(deair), &m_progress, nullptr, nullptr, false);
    // Automatic but not available: the wizard waits in state 3, and showing it opens the wait
    // screen.
    QCOMPARE(wizard->currentState(), 3);
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", "WaitScreen"}));
    QCOMPARE(probe.topModel()->title(), QStringLiteral("WAIT_SCREEN_WAIT_TEXT"));
    // A refresh while nothing runs leaves only the two pages.
    refreshTop(probe);
    QTest::qWait(10);
    QCOMPARE(pages(probe).size(), 2);

    m_deair->running = true;
    refreshTop(probe);
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", "WaitScreen", "ProgressScreen"}));
    // Automatic and not available: neither abort nor dismiss.
    QCOMPARE(std::dynamic_pointer_cast<ProgressDataModel>(probe.topModel())->hintText(),
             QStringLiteral("DEAERATION_IN_PROGRESS_HINTTEXT"));
}

void TestDeairationWizard::errorStepByKind_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("page");
    QTest::newRow("other error") << 1 << 10 << "ErrorPopup";
    QTest::newRow("low water pressure") << 2 << 6 << "WaterErrorPopup";
    QTest::newRow("high water pressure") << 2 << 7 << "WaterErrorPopup";
}

void TestDeairationWizard::errorStepByKind()
{
    QFETCH(int, group);
    QFETCH(int, code);
    QFETCH(QString, page);
    NavigationProbe probe;
    // The error is cleared before construction, so a running fake starts the wizard in 1 and it
    // opens the progress step at once.
    post(1, 0xFF, 3);
    auto deair = tavrino::make_unique<FakeDeair>();
    deair->running = true;
    m_deair = deair.get();
    auto wizard = std::make_shared<DeairationWizardDataModel>(std::move(deair), &m_progress, nullptr, nullptr, true);
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    QTRY_COMPARE(pages(probe).size(), 2);
    QCOMPARE(pages(probe).last(), QStringLiteral("ProgressScreen"));

    // The error stops the deaeration: the popup of its kind.
    m_deair->running = false;
    // Group 2 codes 6 and 7 open the water pressure popup, and other errors the general one; the
    // wizard moves to 2 either way.
    post(group, code, 3);
    refreshTop(probe);
    QTRY_COMPARE(pages(probe).size(), 3);
    QCOMPARE(pages(probe).last(), page);
    QCOMPARE(wizard->currentState(), 2);

    // Cleared while deaeration is available: the wizard ends.
    post(group, 0xFF, 3);
    refreshTop(probe);
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(pages(probe).size(), 3);
    QCOMPARE(wizard->currentState(), 4);
}

void TestDeairationWizard::landingBackAndRefusedStart()
{
    NavigationProbe probe;
    std::shared_ptr<DeairationWizardDataModel> wizard = showWizard(true);
    QTRY_COMPARE(pages(probe).size(), 2);
    std::shared_ptr<DataModel> landing = probe.topModel();

    m_deair->startAnswer = false;
    landing->handleLongSelectPress();
    // A refused start is reported, and the landing stays on top in state 0.
    QCOMPARE(probe.notifications(), QStringList{"2 DEAERATION_COULD_NOT_BE_STARTED 5000"});
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), landing);
    QCOMPARE(wizard->currentState(), 0);

    // Going back from the landing ends the wizard in 5 without sending a stop.
    landing->goBack();
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(wizard->currentState(), 5);
    QCOMPARE(pages(probe).size(), 2);
    QCOMPARE(m_deair->stops, 0);
}

void TestDeairationWizard::progressAbortAndDismiss()
{
    {
        // Automatic: back is not offered, select dismisses.
        NavigationProbe probe;
        auto deair = tavrino::make_unique<FakeDeair>();
        deair->running = true;
        m_deair = deair.get();
        auto wizard =
            std::make_shared<DeairationWizardDataModel>(std::move(deair), &m_progress, nullptr, nullptr, false);
        NavigationManager::instance().showScreen(
            tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")), NavigationRequest(10, nullptr));
        QTRY_COMPARE(pages(probe).size(), 2);
        auto progress = std::dynamic_pointer_cast<ProgressDataModel>(probe.topModel());
        QVERIFY(!progress->isAbortAllowed());
        QVERIFY(progress->isDismissAllowed());
        // Dismissing an automatic run ends the wizard in 5 without a stop and without a notice.
        progress->dismiss();
        QTRY_VERIFY(!probe.topModel());
        QCOMPARE(wizard->currentState(), 5);
        QCOMPARE(m_deair->stops, 0);
        QCOMPARE(probe.notifications(), QStringList());
    }
    cleanup();

    // Manual: dismiss is not available, a failed stop is told.
    NavigationProbe probe;
    auto deair = tavrino::make_unique<FakeDeair>();
    deair->running = true;
    deair->stopAnswer = false;
    m_deair = deair.get();
    auto wizard = std::make_shared<DeairationWizardDataModel>(std::move(deair), &m_progress, nullptr, nullptr, true);
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    QTRY_COMPARE(pages(probe).size(), 2);
    auto progress = std::dynamic_pointer_cast<ProgressDataModel>(probe.topModel());
    QVERIFY(!progress->isDismissAllowed());
    QCOMPARE(progress->confirmAbortText(), QStringLiteral("DEAERATION_ABORT_CONFORMATION_HINTTEXT"));
    // Dismiss is refused with a notice. The abort's stop is refused as well and is reported, so
    // the progress step stays on top in state 1.
    progress->dismiss();
    progress->abort();
    QCOMPARE(probe.notifications(),
             (QStringList{"2 ACTION_NOT_AVAILABLE 5000", "2 DEAERATION_ABORT_FAILED 5000"}));
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(progress));
    QCOMPARE(wizard->currentState(), 1);

    m_deair->stopAnswer = true;
    progress->abort();
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(wizard->currentState(), 5);
    // Two stops were sent: the refused one and the accepted one that ends the wizard in 5.
    QCOMPARE(m_deair->stops, 2);
}

void TestDeairationWizard::finishedProgressLeavesOnlyFromTheTop()
{
    NavigationProbe probe;
    std::shared_ptr<DeairationWizardDataModel> wizard = makeWizard(true);
    m_deair->running = true;
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    QTRY_COMPARE(pages(probe).size(), 2);
    const std::shared_ptr<DataModel> progress = probe.topModel();
    QVERIFY(std::dynamic_pointer_cast<DeAerationProgressDataModel>(progress));

    // Done, but a screen covers the step before it leaves: the cover stays.
    m_deair->running = false;
    refreshTop(probe);
    auto cover = std::make_shared<DataModel>(QStringLiteral("Cover"), QString());
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(cover, QStringLiteral("BackgroundOnlyScreen")), NavigationRequest(10, nullptr)));
    // Delivers what the refresh queued while the cover is on top, so the cover must stay.
    QCoreApplication::sendPostedEvents();
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(cover));

    // Back on the step, it leaves and the wizard ends.
    NavigationManager::instance().goBack();
    QCOMPARE(probe.topModel(), progress);
    refreshTop(probe);
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(wizard->currentState(), 4);
}

TAVRINO_TEST_MAIN(TestDeairationWizard)
#include "tst_deairationwizard.moc"
