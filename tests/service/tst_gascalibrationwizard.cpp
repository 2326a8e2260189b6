/*
 * Tests the gas calibration wizard at three levels. The state objects are tested alone, fed by
 * FakeContext through makeState. The wizard model's flags and commands are tested against
 * FakeGasCalibrationService. Whole screen flows run through NavigationManager and are recorded by
 * NavigationProbe. Calibration and error events are posted to the HMIEventAggregator singleton and
 * delivered at once, and a wizard built after an event starts from that event, so the aggregator
 * is reset between tests. The burner unit sits on a DataPointBench whose bus holds the calibration
 * state value, and the installation answers hand that unit out only for the matching function
 * group.
 */
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "appliance/errorpriorityevent.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fakeprogressstate.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "service/gascalibrationfinisheddatamodel.h"
#include "service/gascalibrationlandingdatamodel.h"
#include "service/gascalibrationprematurelyendeddatamodel.h"
#include "service/gascalibrationprogressdatamodel.h"
#include "service/gascalibrationwizarddatamodel.h"
#include "service/gascalibrationwizardstates.h"
#include "service/wizarderrordatamodel.h"
#include "service/wizardwatererrordatamodel.h"
#include "system/appliancetessavancalibrationevent.h"
#include "system/errorentry.h"
#include "system/igascalibrationservice.h"
#include "system/installationanswers.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Data point index of the burner's calibration state on the bench bus. setCalibrationState writes
// it and the progress page reads it for its status text, which the tests expect as "Ignition" for
// 3 and "Calibrating at low load" for 5.
constexpr uint16_t CalibrationState = 0x4227;
// Stands for "no calibration event yet" as calibrationEventType; relevanceAsAWizardStep posts no
// event for it.
constexpr int NoEvent = -1;

// The node's calibration as a test sets it; counts the commands and the
// reads of the enabled flag.
class FakeGasCalibrationService : public IGasCalibrationService
{
public:
    bool isCalibrationActive() override { return active; }
    bool isCalibrationAvailable() override { return true; }
    bool isCalibrationEnabled() override
    {
        ++enabledReads;
        return enabled;
    }
    bool startCalibration() override
    {
        ++starts;
        return startAnswer;
    }
    bool stopCalibration() override
    {
        ++stops;
        return stopAnswer;
    }

    // Whether a run is going on. While it is false, the tests see abortCalibration send no stop
    // command.
    bool active = false;
    bool enabled = true;
    bool startAnswer = true;
    bool stopAnswer = true;
    int enabledReads = 0;
    int starts = 0;
    int stops = 0;
};

// The inputs of one transition; counts the reads of the enabled flag.
class FakeContext : public IGasCalibrationWizardStateContext
{
public:
    int calibrationEventType() override { return code; }
    bool isErrorActive() override { return error; }
    bool isCalibrationEnabled() override
    {
        ++enabledReads;
        return enabled;
    }
    bool isAbortRequested() override { return abort; }
    bool isResultConfirmed() override { return confirmed; }

    int code = NoEvent;
    bool error = false;
    bool enabled = false;
    bool abort = false;
    bool confirmed = false;
    // Lets transitions check that a state reads the enabled flag only when its decision depends on
    // it.
    int enabledReads = 0;
};

// Ids 0 to 4 give the five states in order. Every other id gives the completed state, which the
// transition rows expect to report id 5.
std::unique_ptr<IGasCalibrationWizardState> makeState(int id)
{
    switch (id) {
    case 0: return std::make_unique<GasCalibrationWizardNotStartedState>();
    case 1: return std::make_unique<GasCalibrationWizardRunningState>();
    case 2: return std::make_unique<GasCalibrationWizardErrorState>();
    case 3: return std::make_unique<GasCalibrationWizardFinishedSuccesfullyState>();
    case 4: return std::make_unique<GasCalibrationWizardPrematurelyEndedState>();
    default: return std::make_unique<GasCalibrationWizardCompletedState>();
    }
}

// Two calls in a row can give different ids (0, then 3, in flagsSurviveAllButTheEntryIntoRunning).
// The number and placement of these calls therefore matter in the sequences below.
int stateOf(GasCalibrationWizardDataModel &wizard)
{
    return wizard.currentState()->stateId();
}

} // namespace

class TestGasCalibrationWizard : public QObject
{
    Q_OBJECT

    // Function group 0x1020, variant 0, subtype 5.
    static constexpr uint32_t GasCalibrationType = 0x05001020;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void transitions_data();
    void transitions();
    void countingErrors_data();
    void countingErrors();
    void flagsSurviveAllButTheEntryIntoRunning();
    void abortAndStartThroughTheService();
    void relevanceAsAWizardStep_data();
    void relevanceAsAWizardStep();

    void newWizardOpensTheLanding();
    void noStepsWithoutTheUnit();
    void errorStepSaysItHoldsTheCalibration_data();
    void errorStepSaysItHoldsTheCalibration();
    void laterWizardStartsFromTheLastEvent();
    void landingStartAndHint_data();
    void landingStartAndHint();
    void landingBackAbortsFirst();
    void progressStatusAndAbort();
    void progressNoLongerDueStillRefreshes();
    void prematurelyEndedWaitsForSelect();

private:
    std::shared_ptr<GasCalibrationWizardDataModel> makeWizard(bool manual);
    std::shared_ptr<GasCalibrationWizardDataModel> showWizard(bool manual);
    void postCalibration(int code);
    void postError(int group, int code, int priority);
    static QStringList pages(const NavigationProbe &probe);
    // Writes value as a single byte at CalibrationState for the bench's node.
    void setCalibrationState(uint8_t value)
    {
        m_bench.bus.setValue(Line, NodeId, CalibrationState, 0, QByteArray(1, char(value)));
    }

    QTemporaryDir m_settingsFolder;
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_unit;
    FakeGasCalibrationService m_service;
    FakeProgressState m_progress;
    // Every error event points at this one entry. Each postError therefore overwrites the previous
    // error, and the error step's currentError can be compared by address.
    ErrorEntry m_current;
};

void TestGasCalibrationWizard::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // Settings go to a temporary folder that lasts for the whole test case.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    QVERIFY(openSampleDictionary());
}

void TestGasCalibrationWizard::cleanupTestCase()
{
    // Restores default installation answers. This keeps the lambda set in init, which captures
    // this, from being called once the test object is gone.
    setInstallationAnswers(InstallationAnswers());
    closeSampleDictionary();
}

void TestGasCalibrationWizard::init()
{
    m_bench.setUp();
    // State 3 is the value every test sees unless it writes another.
    setCalibrationState(3);
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Burner"));
    m_unit->functionGroupType = GasCalibrationType;
    InstallationAnswers answers;
    // Hands out the unit only for group 0x1020, variant 0, subtype 5, and only while m_unit
    // exists. noStepsWithoutTheUnit resets m_unit so that the lookup yields null.
    answers.functionUnitByType = [this](uint16_t id, int variant, int subtype) -> IFunctionUnit * {
        const bool matches = m_unit && id == 0x1020 && variant == 0 && subtype == 5;
        return matches ? m_unit.get() : nullptr;
    };
    setInstallationAnswers(answers);
    // Fresh fakes for each test clear the counters and answers the previous test left behind.
    m_service = FakeGasCalibrationService();
    m_progress = FakeProgressState();
}

void TestGasCalibrationWizard::cleanup()
{
    // Screens are cleared first, and their queued work and deletions are flushed while the
    // aggregator, unit and bench still exist. The aggregator is reset before the next test builds
    // a wizard.
    NavigationManager::instance().clearScreens();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HMIEventAggregator::resetForTesting();
    m_unit.reset();
    m_bench.tearDown();
}

std::shared_ptr<GasCalibrationWizardDataModel> TestGasCalibrationWizard::makeWizard(bool manual)
{
    return std::make_shared<GasCalibrationWizardDataModel>(&m_service, &m_progress, nullptr, nullptr, manual);
}

std::shared_ptr<GasCalibrationWizardDataModel> TestGasCalibrationWizard::showWizard(bool manual)
{
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = makeWizard(manual);
    // The wizard sits on a background screen and its first page opens on top, which is why pages()
    // always starts with "BackgroundOnlyScreen".
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    return wizard;
}

void TestGasCalibrationWizard::postCalibration(int code)
{
    // Posting and then flushing the aggregator's queue delivers the event before returning, so a
    // test can check the wizard's state on the next line.
    HMIEventAggregator::postEvent(new ApplianceTessavanCalibrationEvent(nullptr, code, 0.0), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

void TestGasCalibrationWizard::postError(int group, int code, int priority)
{
    m_current.setErrorGroup(group);
    m_current.setErrorCode(code);
    m_current.setErrorPriority(priority);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_current), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

QStringList TestGasCalibrationWizard::pages(const NavigationProbe &probe)
{
    QStringList names;
    for (const NavigationProbe::Opened &opened : probe.opened)
        names << opened.page;
    return names;
}

// Each row is one step from state with the event code and the input letters; readsEnabled tells
// whether the step asked for the enabled flag. From not started, an active error wins over an
// abort. An abort reads the enabled flag to choose between completed (5) and staying (0).
void TestGasCalibrationWizard::transitions_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("inputs"); // E error, R enabled, A abort, C confirmed
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("readsEnabled");
    // Not started.
    QTest::newRow("0: code 2 starts") << 0 << 2 << "EA" << 1 << false;
    QTest::newRow("0: code 12 starts") << 0 << 12 << "" << 1 << false;
    QTest::newRow("0: code 5 before error") << 0 << 5 << "E" << 4 << false;
    QTest::newRow("0: code 4 before error") << 0 << 4 << "E" << 3 << false;
    QTest::newRow("0: error before abort") << 0 << NoEvent << "EAR" << 2 << false;
    QTest::newRow("0: abort, enabled") << 0 << NoEvent << "AR" << 5 << true;
    QTest::newRow("0: abort, disabled") << 0 << NoEvent << "A" << 0 << true;
    QTest::newRow("0: no abort, enabled not read") << 0 << NoEvent << "RC" << 0 << false;
    QTest::newRow("0: code 3 waits") << 0 << 3 << "R" << 0 << false;
    // Running.
    QTest::newRow("1: code 5") << 1 << 5 << "AR" << 4 << false;
    QTest::newRow("1: abort, enabled") << 1 << 2 << "AR" << 4 << true;
    QTest::newRow("1: abort, disabled, code 4") << 1 << 4 << "A" << 3 << true;
    QTest::newRow("1: code 4") << 1 << 4 << "R" << 3 << false;
    QTest::newRow("1: code 3 with error") << 1 << 3 << "ER" << 2 << false;
    QTest::newRow("1: code 3, enabled stays") << 1 << 3 << "R" << 1 << true;
    QTest::newRow("1: code 3, disabled") << 1 << 3 << "" << 0 << true;
    QTest::newRow("1: code 1") << 1 << 1 << "R" << 0 << false;
    QTest::newRow("1: code 2 stays, error ignored") << 1 << 2 << "ER" << 1 << false;
    // Error.
    QTest::newRow("2: code 9") << 2 << 9 << "E" << 1 << false;
    QTest::newRow("2: code 5") << 2 << 5 << "E" << 4 << false;
    QTest::newRow("2: code 4") << 2 << 4 << "E" << 3 << false;
    QTest::newRow("2: error gone") << 2 << 3 << "RA" << 0 << false;
    QTest::newRow("2: error stays") << 2 << 3 << "E" << 2 << false;
    // The two ends wait for the confirmation.
    QTest::newRow("3: confirmed, enabled") << 3 << 4 << "CR" << 5 << true;
    QTest::newRow("3: confirmed, disabled") << 3 << 4 << "C" << 0 << true;
    QTest::newRow("3: not confirmed") << 3 << 2 << "RE" << 3 << false;
    QTest::newRow("4: confirmed, enabled") << 4 << 5 << "CR" << 5 << true;
    QTest::newRow("4: confirmed, disabled") << 4 << 5 << "C" << 0 << true;
    QTest::newRow("4: not confirmed") << 4 << 2 << "RA" << 4 << false;
    QTest::newRow("5 is final") << 5 << 2 << "ERAC" << 5 << false;
}

void TestGasCalibrationWizard::transitions()
{
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(QString, inputs);
    QFETCH(int, next);
    QFETCH(bool, readsEnabled);
    FakeContext context;
    context.code = code;
    context.error = inputs.contains(QLatin1Char('E'));
    context.enabled = inputs.contains(QLatin1Char('R'));
    context.abort = inputs.contains(QLatin1Char('A'));
    context.confirmed = inputs.contains(QLatin1Char('C'));
    std::unique_ptr<IGasCalibrationWizardState> current = makeState(state);
    // nextState returns the same object when the state holds and a new one otherwise. The new one
    // belongs to the caller and is deleted here, while current goes with its unique_ptr.
    IGasCalibrationWizardState *result = current->nextState(&context);
    QCOMPARE(result->stateId(), next);
    QCOMPARE(result == current.get(), next == state);
    if (result != current.get())
        delete result;
    QCOMPARE(context.enabledReads > 0, readsEnabled);
}

// Priorities 0 to 3 count as blocking errors, except group 0x14 with code 0x27 at priority 3.
// Priorities 4 and 6 and code 0xFF do not count.
void TestGasCalibrationWizard::countingErrors_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("counts");
    QTest::newRow("locking") << 1 << 10 << 0 << true;
    QTest::newRow("priority 2") << 0x14 << 0x27 << 2 << true;
    QTest::newRow("priority 3") << 1 << 10 << 3 << true;
    QTest::newRow("priority 3, 0x14/0x27 tolerated") << 0x14 << 0x27 << 3 << false;
    QTest::newRow("priority 3, 0x14/0x28") << 0x14 << 0x28 << 3 << true;
    QTest::newRow("priority 4") << 1 << 10 << 4 << false;
    QTest::newRow("warning") << 1 << 10 << 6 << false;
    QTest::newRow("cleared") << 1 << 0xFF << 0 << false;
}

void TestGasCalibrationWizard::countingErrors()
{
    QFETCH(int, group);
    QFETCH(int, code);
    QFETCH(int, priority);
    QFETCH(bool, counts);
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = makeWizard(true);
    QVERIFY(!wizard->isErrorActive()); // no event yet
    postError(group, code, priority);
    QCOMPARE(wizard->isErrorActive(), counts);
    // A counting error moves the newly built wizard straight to the error state 2; otherwise it
    // stays not started.
    QCOMPARE(stateOf(*wizard), counts ? 2 : 0);
}

void TestGasCalibrationWizard::flagsSurviveAllButTheEntryIntoRunning()
{
    m_service.enabled = false;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = makeWizard(false);
    QVERIFY(wizard->abortCalibration()); // nothing runs: only the flag
    QCOMPARE(m_service.stops, 0);
    wizard->confirmResult();
    // Abort is requested but calibration is off and no event has come, so state 0 holds.
    QCOMPARE(stateOf(*wizard), 0);

    postCalibration(4); // the event takes its step: finished
    QCOMPARE(stateOf(*wizard), 0); // confirmed, calibration switched off
    QVERIFY(wizard->isAbortRequested());
    QVERIFY(wizard->isResultConfirmed());
    // The code stays: the next step goes to the end again.
    QCOMPARE(stateOf(*wizard), 3);

    // Entering running clears both flags; this is the one step that does.
    postCalibration(2);
    QCOMPARE(stateOf(*wizard), 1);
    QVERIFY(!wizard->isAbortRequested());
    QVERIFY(!wizard->isResultConfirmed());

    // Running into the error state keeps them.
    wizard->confirmResult();
    postError(1, 10, 0);
    postCalibration(3);
    QCOMPARE(stateOf(*wizard), 2);
    QVERIFY(wizard->isResultConfirmed());
}

void TestGasCalibrationWizard::abortAndStartThroughTheService()
{
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = makeWizard(true);
    m_service.startAnswer = false;
    // A refused start returns false after exactly one command.
    QVERIFY(!wizard->startCalibration());
    QCOMPARE(m_service.starts, 1);

    // Running: the stop command decides the flag.
    m_service.active = true;
    m_service.stopAnswer = false;
    QVERIFY(!wizard->abortCalibration());
    QVERIFY(!wizard->isAbortRequested());
    m_service.stopAnswer = true;
    QVERIFY(wizard->abortCalibration());
    QVERIFY(wizard->isAbortRequested());
    QCOMPARE(m_service.stops, 2);

    // Built without service or progress: start fails, abort succeeds without any command,
    // calibration counts as off, and the relevance level is 0.
    GasCalibrationWizardDataModel without(nullptr, nullptr, nullptr, nullptr, false);
    QVERIFY(!without.startCalibration());
    QVERIFY(without.abortCalibration());
    QVERIFY(!without.isCalibrationEnabled());
    QCOMPARE(without.getWizardRelevanceLevel(), 0);
    QVERIFY(!without.isAbortAllowed()); // not manual, not started
    // After a code 2 event, aborting is allowed even though this wizard is not manual.
    postCalibration(2);
    QVERIFY(without.isAbortAllowed());
}

void TestGasCalibrationWizard::relevanceAsAWizardStep_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("level");
    // Level 2 whenever calibration is off, and for a manual wizard until it is completed. Level 0
    // for an automatic wizard with calibration on, and for a completed manual one.
    QTest::newRow("off, automatic") << false << false << NoEvent << false << 2;
    QTest::newRow("off, automatic, finished and confirmed") << false << false << 4 << true << 2;
    QTest::newRow("off, manual, running") << true << false << 2 << false << 2;
    QTest::newRow("on, manual, not started") << true << true << NoEvent << false << 2;
    QTest::newRow("on, manual, finished") << true << true << 4 << false << 2;
    QTest::newRow("on, manual, completed") << true << true << 4 << true << 0;
    QTest::newRow("on, automatic, not started") << false << true << NoEvent << false << 0;
    QTest::newRow("on, automatic, running") << false << true << 2 << false << 0;
}

void TestGasCalibrationWizard::relevanceAsAWizardStep()
{
    QFETCH(bool, manual);
    QFETCH(bool, enabled);
    QFETCH(int, code);
    QFETCH(bool, confirmed);
    QFETCH(int, level);
    m_service.enabled = enabled;
    if (code != NoEvent)
        postCalibration(code);
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = makeWizard(manual);
    wizard->getWizardRelevanceLevel(); // first step: the event's state
    // The confirmation acts on the state that first step reached. A manual wizard that is finished
    // and confirmed becomes completed, which gives level 0.
    if (confirmed)
        wizard->confirmResult();
    QCOMPARE(wizard->getWizardRelevanceLevel(), level);
}

void TestGasCalibrationWizard::newWizardOpensTheLanding()
{
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(true);
    QCOMPARE(wizard->title(), QStringLiteral("BOILER_CALIBRATION_TITLE"));
    QCOMPARE(wizard->menuItems().size(), 6);
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", "PreparationLandingScreen"}));
    QCOMPARE(probe.opened.last().modelClass, QStringLiteral("GasCalibrationLandingDataModel"));
    QCOMPARE(stateOf(*wizard), 0);
    auto landing = std::dynamic_pointer_cast<GasCalibrationLandingDataModel>(probe.topModel());
    QVERIFY(landing);
    QCOMPARE(landing->checkList(), (QStringList{"GAS_CALIBRATION_CHECK_FLUE_TASK_DESCRIPTION",
                                                "GAS_CALIBRATION_CHECK_GAS_PRESSURE_TASK_DESCRIPTION",
                                                "GAS_CALIBRATION_CHECK_VALVES_TAP_TASK_DESCRIPTION"}));
    QCOMPARE(landing->taskDescription(), QStringLiteral("GAS_CALIBRATION_CHECK_TASK_DESCRIPTION"));
    QCOMPARE(landing->leadTimeInfo(), QStringLiteral("GAS_CALIBRATION_DURATION_INFOTEXT"));

    // The appliance starts: the landing leaves at the event and the
    // progress opens.
    postCalibration(2);
    // The landing leaves only on its own refresh after the event, not when the event arrives.
    landing->updateModelContent(); // its refresh
    QTRY_COMPARE(pages(probe).size(), 3);
    QCOMPARE(pages(probe).last(), QStringLiteral("ProgressScreen"));
    auto progress = std::dynamic_pointer_cast<GasCalibrationProgressDataModel>(probe.topModel());
    QVERIFY(progress);
    QCOMPARE(progress->hintText(), QStringLiteral("GAS_CALIBRATION_ABORT_HINTTEXT"));

    // Finished: the completion confirms by itself after its time.
    postCalibration(4);
    progress->updateModelContent();
    QTRY_COMPARE(pages(probe).size(), 4);
    QCOMPARE(probe.opened.last().modelClass, QStringLiteral("GasCalibrationFinishedDataModel"));
    QCOMPARE(pages(probe).last(), QStringLiteral("CompletionScreen"));
    auto finished = std::dynamic_pointer_cast<GasCalibrationFinishedDataModel>(probe.topModel());
    QVERIFY(finished);
    QCOMPARE(finished->completionText(), QStringLiteral("GAS_CALIBRATION_COMPLETIONTEXT"));
    QVERIFY(finished->exitTimer().isActive());
    QCOMPARE(finished->exitTimer().interval(), 10000);
    // Emits the timeout at once instead of waiting the 10000 ms.
    QVERIFY(QMetaObject::invokeMethod(&finished->exitTimer(), "timeout"));
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(pages(probe).size(), 4);
    // The timeout confirms the result, so the wizard ends completed (5) and closes its pages.
    QCOMPARE(stateOf(*wizard), 5);
    QVERIFY(!finished->exitTimer().isActive());
}

void TestGasCalibrationWizard::noStepsWithoutTheUnit()
{
    // With m_unit gone, the lookup set up in init yields null. The wizard therefore has no steps
    // and opens no page over the background.
    m_unit.reset();
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(true);
    QVERIFY(wizard->menuItems().isEmpty());
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(pages(probe), QStringList{"BackgroundOnlyScreen"});
}

void TestGasCalibrationWizard::errorStepSaysItHoldsTheCalibration_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("page");
    QTest::newRow("blocking error") << 2 << 10 << "ErrorPopup";
    QTest::newRow("water-pressure error") << 2 << 6 << "WaterErrorPopup";
}

void TestGasCalibrationWizard::errorStepSaysItHoldsTheCalibration()
{
    QFETCH(int, group);
    QFETCH(int, code);
    QFETCH(QString, page);
    // The installer chooses the calibration while a blocking error is
    // active: the error step opens, and it says that the error is what
    // keeps the calibration from running.
    postError(group, code, 3);
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(true);
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", page}));
    auto step = std::dynamic_pointer_cast<ActiveErrorDataModel>(probe.topModel());
    QVERIFY(step);
    QCOMPARE(step->heldText(), QStringLiteral("BOILER_CALIBRATION_HELD_BY_ERROR"));
    QCOMPARE(step->currentError(), &m_current);

    // What its page's select (confirmAndExit) and back (goBack) do: the
    // wizard shows the step again while the error lasts. Its hint says so.
    QVERIFY(step->isWizardStep());
    // Each reopening shows the same model as a new page, so the page list grows by one per press.
    NavigationManager::instance().confirmAndExit();
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", page, page}));
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(step));
    NavigationManager::instance().goBack();
    QTRY_COMPARE(pages(probe), (QStringList{"BackgroundOnlyScreen", page, page, page}));
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(step));
}

void TestGasCalibrationWizard::laterWizardStartsFromTheLastEvent()
{
    // The event comes before the wizard exists, and the wizard opens on the finished page straight
    // away.
    postCalibration(4);
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(false);
    QTRY_COMPARE(pages(probe).size(), 2);
    QCOMPARE(probe.opened.last().modelClass, QStringLiteral("GasCalibrationFinishedDataModel"));
    auto finished = std::dynamic_pointer_cast<GasCalibrationFinishedDataModel>(probe.topModel());
    QVERIFY(finished);

    // Leaving early (home) stops the timer: nothing is confirmed.
    NavigationManager::instance().clearScreens();
    QVERIFY(!finished->exitTimer().isActive());
    QVERIFY(!wizard->isResultConfirmed());
}

void TestGasCalibrationWizard::landingStartAndHint_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("notification");
    const QString manualHint = QStringLiteral("GAS_CALIBRATION_START_CANCEL_HINTTEXT");
    const QString automaticHint = QStringLiteral("GAS_CALIBRATION_START_HINTTEXT");
    QTest::newRow("manual, accepted") << true << true << manualHint
                                      << "0 GAS_CALIBRATION_STARTED_SUCCESSFULLY_NOTIFICATION 5000";
    QTest::newRow("automatic, refused") << false << false << automaticHint
                                        << "2 CALIBRATION_COULD_NOT_BE_STARTED 5000";
}

void TestGasCalibrationWizard::landingStartAndHint()
{
    QFETCH(bool, manual);
    QFETCH(bool, accepted);
    QFETCH(QString, hint);
    QFETCH(QString, notification);
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(manual);
    QTRY_COMPARE(pages(probe).size(), 2);
    auto landing = std::dynamic_pointer_cast<GasCalibrationLandingDataModel>(probe.topModel());
    QVERIFY(landing);
    // The hint names its buttons' symbols; the exact text is the id here.
    QCOMPARE(landing->hintText(), hint);

    m_service.startAnswer = accepted;
    // A long select sends the start command once and reports its answer as a notification.
    landing->handleLongSelectPress();
    QCOMPARE(m_service.starts, 1);
    QCOMPARE(probe.notifications(), QStringList{notification});
    // The landing stays until the appliance's event.
    landing->updateModelContent();
    // A short wait lets any queued navigation run, so the check shows that the landing really
    // stays.
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(landing));
}

void TestGasCalibrationWizard::landingBackAbortsFirst()
{
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(true);
    QTRY_COMPARE(pages(probe).size(), 2);
    std::shared_ptr<DataModel> landing = probe.topModel();

    // A refused stop keeps the landing.
    m_service.active = true;
    m_service.stopAnswer = false;
    landing->goBack();
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), landing);

    // Calibration switched off: the wizard shows the landing again.
    m_service.active = false;
    m_service.enabled = false;
    landing->goBack();
    QTRY_COMPARE(pages(probe).size(), 3);
    QCOMPARE(pages(probe).last(), QStringLiteral("PreparationLandingScreen"));

    // Switched on: the abort ends the wizard.
    m_service.enabled = true;
    probe.topModel()->goBack();
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(stateOf(*wizard), 5);
    // The single stop counted is the refused one from the first back; with nothing running, the
    // later backs send none.
    QCOMPARE(m_service.stops, 1);
}

void TestGasCalibrationWizard::progressStatusAndAbort()
{
    postCalibration(2);
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(false);
    QTRY_COMPARE(pages(probe).size(), 2);
    auto progress = std::dynamic_pointer_cast<GasCalibrationProgressDataModel>(probe.topModel());
    QVERIFY(progress);
    m_progress.percentage = 40;
    progress->updateModelContent();
    QCOMPARE(progress->progressLabel(), QStringLiteral("40%"));
    // Value 3 set in init gives this text. A failed read keeps the label with "--", and a missing
    // data point drops the label as well.
    QCOMPARE(progress->statusText(), QStringLiteral("Burner state: Ignition"));
    m_bench.bus.failReadsOf(Line, NodeId, CalibrationState, 0);
    progress->updateModelContent();
    QCOMPARE(progress->statusText(), QStringLiteral("Burner state: --"));
    m_unit->missingIndexes.insert(CalibrationState);
    progress->updateModelContent();
    QCOMPARE(progress->statusText(), QStringLiteral("--"));
    QCOMPARE(progress->confirmAbortText(), QStringLiteral("GAS_CALIBRATION_ABORT_CONFORMATION_HINTTEXT"));

    // Running, the abort is allowed for an automatic wizard too.
    QVERIFY(progress->isAbortAllowed());
    m_service.active = true;
    m_service.stopAnswer = false;
    // A refused stop reports the failure, and the page stays even after a refresh.
    progress->abort();
    QCOMPARE(probe.notifications().last(), QStringLiteral("2 GAS_CALIBRATION_ABORT_FAILED_NOTIFICATION 5000"));
    progress->updateModelContent();
    QTest::qWait(10);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(progress));

    // Stopped and switched on: ended early, waiting for select.
    m_service.stopAnswer = true;
    progress->abort();
    QCOMPARE(probe.notifications().last(),
             QStringLiteral("0 GAS_CALIBRATION_ABORTED_SUCCESSFULLY_NOTIFICATION 5000"));
    progress->updateModelContent();
    QTRY_COMPARE(pages(probe).size(), 3);
    QCOMPARE(probe.opened.last().modelClass, QStringLiteral("GasCalibrationPrematurelyEndedDataModel"));
}

void TestGasCalibrationWizard::progressNoLongerDueStillRefreshes()
{
    // A progress model with no wizard behind it has relevance 0 and allows no abort, yet
    // refreshing still fills the label and the status; abort is still callable on it.
    GasCalibrationProgressDataModel orphan(&m_progress, nullptr, nullptr);
    QCOMPARE(orphan.getWizardRelevanceLevel(), 0);
    QVERIFY(!orphan.isAbortAllowed());
    m_progress.percentage = 70;
    setCalibrationState(5);
    orphan.updateModelContent();
    QCOMPARE(orphan.progressLabel(), QStringLiteral("70%"));
    QCOMPARE(orphan.statusText(), QStringLiteral("Burner state: Calibrating at low load"));
    orphan.abort();
}

void TestGasCalibrationWizard::prematurelyEndedWaitsForSelect()
{
    // Code 5 arrives before the wizard exists, so the wizard opens on the prematurely ended page.
    postCalibration(5);
    NavigationProbe probe;
    std::shared_ptr<GasCalibrationWizardDataModel> wizard = showWizard(true);
    QTRY_COMPARE(pages(probe).size(), 2);
    auto ended = std::dynamic_pointer_cast<GasCalibrationPrematurelyEndedDataModel>(probe.topModel());
    QVERIFY(ended);
    QCOMPARE(pages(probe).last(), QStringLiteral("CompletionScreen"));
    QCOMPARE(ended->title(), QStringLiteral("CALIBRATION_PREMATURELY_ENDED_TITLE"));
    QCOMPARE(ended->completionText(), QStringLiteral("GAS_CALIBRATION_PREMATURELY_ENDED_TEXT"));
    // This page waits for select: after 20 ms it is still on top.
    QTest::qWait(20);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(ended));

    // Confirmed with calibration switched on: the wizard ends.
    ended->handleSelectPress();
    QVERIFY(wizard->isResultConfirmed());
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(stateOf(*wizard), 5);

    // Without a wizard, the page reports relevance level 0.
    GasCalibrationPrematurelyEndedDataModel orphan(nullptr);
    QCOMPARE(orphan.getWizardRelevanceLevel(), 0);
    orphan.handleSelectPress(); // nothing to confirm
}

TAVRINO_TEST_MAIN(TestGasCalibrationWizard)
#include "tst_gascalibrationwizard.moc"
