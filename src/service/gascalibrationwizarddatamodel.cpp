/*
 * Builds the gas calibration wizard's six steps, each holding the wizard through its
 * IGasCalibrationWizard interface, and runs a state machine that takes one step whenever the
 * wizard or any step reads the current state. Calibration events from the aggregator store their
 * code and step the machine at once. The steps move it further through start, abort and confirm
 * calls, which set the flags the states read. indexOfItemToShow shows the first step that reports
 * itself due, and the completed state sends the index past the last step. The subscription is
 * dropped on finish and again on destruction.
 */
#include "service/gascalibrationwizarddatamodel.h"

#include "app/wizarditemrepresentation.h"
#include "appliance/errorpriorityevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/makeunique.h"
#include "service/gascalibrationfinisheddatamodel.h"
#include "service/gascalibrationlandingdatamodel.h"
#include "service/gascalibrationprematurelyendeddatamodel.h"
#include "service/gascalibrationprogressdatamodel.h"
#include "service/gascalibrationwizardstates.h"
#include "service/wizarderrordatamodel.h"
#include "service/wizardwatererrordatamodel.h"
#include "system/appliancetessavancalibrationevent.h"
#include "system/errorentry.h"
#include "system/igascalibrationservice.h"
#include "system/installationanswers.h"

namespace {

// Priorities above this (larger numbers) are warnings and never count.
const int lowestCountingPriority = 3;
// A blocking error the calibration runs through.
const int toleratedGroup = 0x14;
const int toleratedCode = 0x27;

const uint16_t gasCalibrationGroup = 0x1020;
const int gasCalibrationVariant = 0;
const int gasCalibrationSubtype = 5;

} // namespace

// The base gets no menu description because the steps are set below. The machine starts in the not
// started state, which m_state owns.
GasCalibrationWizardDataModel::GasCalibrationWizardDataModel(IGasCalibrationService *service,
                                                             IProgressState *progressState,
                                                             IMetaDataPoint *progressDataPoint,
                                                             IWaterPressureService *waterPressureService, bool manual)
    : WizardSequenceMenuDataModel(nullptr)
    , m_service(service)
    , m_state(new GasCalibrationWizardNotStartedState)
    , m_manual(manual)
{
    setTitle(qtTrId("BOILER_CALIBRATION_TITLE"));
    if (calibrationUnit()) {
        // The static_cast selects the IGasCalibrationWizard base of this multiply inherited
        // object, so every step and both error strategies hold the same correctly adjusted pointer
        // and read one shared machine.
        auto wizard = static_cast<IGasCalibrationWizard *>(this);
        // The order must match the Step enum, LandingItem 0 to ErrorItem 5, because
        // indexOfItemToShow returns positions in this list. The two CompletionScreen entries
        // differ only in their model, each due in its own result state.
        setMenuItems({
            new WizardItemRepresentation(QStringLiteral("PreparationLandingScreen"),
                                         std::make_shared<GasCalibrationLandingDataModel>(wizard)),
            new WizardItemRepresentation(
                QStringLiteral("ProgressScreen"),
                std::make_shared<GasCalibrationProgressDataModel>(progressState, progressDataPoint, wizard)),
            new WizardItemRepresentation(QStringLiteral("CompletionScreen"),
                                         std::make_shared<GasCalibrationFinishedDataModel>(wizard)),
            new WizardItemRepresentation(QStringLiteral("CompletionScreen"),
                                         std::make_shared<GasCalibrationPrematurelyEndedDataModel>(wizard)),
            new WizardItemRepresentation(
                QStringLiteral("WaterErrorPopup"),
                std::make_shared<WizardWaterErrorDataModel>(
                    tavrino::make_unique<GasCalibrationWizardErrorRelevanceStrategy>(wizard), waterPressureService,
                    "BOILER_CALIBRATION_HELD_BY_ERROR")),
            new WizardItemRepresentation(
                QStringLiteral("ErrorPopup"),
                std::make_shared<WizardErrorDataModel>(
                    tavrino::make_unique<GasCalibrationWizardErrorRelevanceStrategy>(wizard),
                    "BOILER_CALIBRATION_HELD_BY_ERROR")),
        });
    }
    // Starts from the last calibration event posted before the wizard.
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
}

IFunctionUnit *GasCalibrationWizardDataModel::calibrationUnit()
{
    return installationFunctionUnitByType(gasCalibrationGroup, gasCalibrationVariant, gasCalibrationSubtype);
}

GasCalibrationWizardDataModel::~GasCalibrationWizardDataModel()
{
    // Unsubscribing here as well covers a wizard that is destroyed without onFinish, so no
    // listener stays registered for a destroyed object.
    HMIEventAggregator::removeListener(this);
}

bool GasCalibrationWizardDataModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == ApplianceTessavanCalibrationEvent::eventType()) {
        // The dynamic_cast skips an event that carries this type id but is of another class. The
        // code is stored before updateState so that the step reads it. Example: in NotStarted,
        // code 2 leads to Running and clears both flags.
        if (const auto *calibration = dynamic_cast<const ApplianceTessavanCalibrationEvent *>(event)) {
            m_eventCode = calibration->getCalibrationEventType();
            updateState();
        }
    }
    Q_UNUSED(watched)
    return false;
}

void GasCalibrationWizardDataModel::onFinish()
{
    // Unsubscribing before the base finish keeps later events from stepping a wizard that has
    // already ended.
    HMIEventAggregator::removeListener(this);
    WizardSequenceMenuDataModel::onFinish();
}

int GasCalibrationWizardDataModel::getWizardRelevanceLevel()
{
    if (!m_service)
        return 0;
    // The state is read before the enabled check, so every relevance query steps the machine even
    // when the answer does not depend on the state. Example: a manual wizard with calibration
    // enabled that is Running is due; an automatic wizard with calibration enabled gives 0.
    IGasCalibrationWizardState *state = currentState();
    if (!m_service->isCalibrationEnabled())
        return WizardStepToShow;
    if (!m_manual)
        return 0;
    return state->stateId() == IGasCalibrationWizardState::Completed ? 0 : WizardStepToShow;
}

int GasCalibrationWizardDataModel::indexOfItemToShow()
{
    const int steps = menuItems().size();
    // Completed returns the step count, one past the last step. Each relevance query in the loop
    // may step the machine again, because the error strategies call currentState. When no step is
    // due, the landing step is shown.
    if (currentState()->stateId() == IGasCalibrationWizardState::Completed)
        return steps;
    for (int step = 0; step < steps; ++step) {
        if (getItemWizardRelevanceLevel(step) == WizardStepToShow)
            return step;
    }
    return LandingItem;
}

bool GasCalibrationWizardDataModel::isErrorActive()
{
    const ErrorEntry *entry = ErrorPriorityEvent::currentErrorEntry();
    // Example: priority 3 with group 0x14 and code 0x27 gives false; the same error at priority 2
    // gives true. No entry, or NoError, gives false.
    if (!entry || entry->errorPriority() > lowestCountingPriority || entry->errorCode() == ErrorEntry::NoError)
        return false;
    return !(entry->errorPriority() == lowestCountingPriority && entry->errorCode() == toleratedCode &&
             entry->errorGroup() == toleratedGroup);
}

bool GasCalibrationWizardDataModel::isCalibrationEnabled()
{
    // A null service counts as disabled here, whereas getWizardRelevanceLevel returns 0 for a null
    // service.
    return m_service && m_service->isCalibrationEnabled();
}

IGasCalibrationWizardState *GasCalibrationWizardDataModel::currentState()
{
    // Each call may replace the state, so two consecutive calls can return different objects. An
    // earlier pointer is deleted once the state changes.
    updateState();
    return m_state.get();
}

bool GasCalibrationWizardDataModel::startCalibration()
{
    return m_service && m_service->startCalibration();
}

bool GasCalibrationWizardDataModel::abortCalibration()
{
    // With no service, or with no calibration active, the abort counts as requested at once and
    // succeeds. Otherwise the flag follows stopCalibration. While calibration is enabled, the flag
    // moves NotStarted to Completed and Running to PrematurelyEnded.
    if (!m_service || !m_service->isCalibrationActive()) {
        m_abortRequested = true;
        return true;
    }
    m_abortRequested = m_service->stopCalibration();
    return m_abortRequested;
}

bool GasCalibrationWizardDataModel::isAbortAllowed()
{
    // An automatic wizard may abort only after it has left NotStarted. The check itself steps the
    // machine.
    return m_manual || currentState()->stateId() != IGasCalibrationWizardState::NotStarted;
}

void GasCalibrationWizardDataModel::confirmResult()
{
    // The finished and ended-early states read this flag and leave on their next step.
    m_resultConfirmed = true;
}

void GasCalibrationWizardDataModel::updateState()
{
    // nextState returns either m_state itself or a new object, and reset deletes the old state.
    // Both flags are cleared only on entering Running from another state, so an abort left over
    // from an earlier run does not end the new run at its first step.
    IGasCalibrationWizardState *next = m_state->nextState(this);
    if (next == m_state.get())
        return;
    if (m_state->stateId() != IGasCalibrationWizardState::Running &&
        next->stateId() == IGasCalibrationWizardState::Running) {
        m_abortRequested = false;
        m_resultConfirmed = false;
    }
    m_state.reset(next);
}

GasCalibrationWizardErrorRelevanceStrategy::GasCalibrationWizardErrorRelevanceStrategy(IGasCalibrationWizard *wizard)
    : m_wizard(wizard)
{}

int GasCalibrationWizardErrorRelevanceStrategy::getWizardRelevanceLevel()
{
    // Every call steps the wizard's machine. A null wizard is never due.
    return m_wizard && m_wizard->currentState()->stateId() == IGasCalibrationWizardState::Error
               ? DataModel::WizardStepToShow
               : 0;
}
