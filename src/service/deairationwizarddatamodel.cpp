/*
 * Owns the deaeration object and builds the five step models, which all query back through the
 * IDeairationWizard interface. The state is computed lazily: every currentState call reads the
 * appliance again and applies one transition of nextState. indexOfItemToShow picks the step by
 * asking each step's own relevance, which in turn calls currentState, so the state may advance
 * during that scan. start and abort act on the appliance. cancel, abort and dismiss also force a
 * transition with userEnd set.
 */
#include "service/deairationwizarddatamodel.h"

#include "app/wizarditemrepresentation.h"
#include "appliance/errorpriorityevent.h"
#include "foundation/makeunique.h"
#include "service/deaerationprogressdatamodel.h"
#include "service/deairationlandingdatamodel.h"
#include "service/deairationwaitdatamodel.h"
#include "service/wizarderrordatamodel.h"
#include "service/wizardwatererrordatamodel.h"
#include "system/errorentry.h"
#include "system/ideairobject.h"

namespace {

// Errors of this priority and above (smaller numbers) stop the deaeration.
const int lowestStoppingPriority = 3;

} // namespace

DeairationWizardDataModel::DeairationWizardDataModel(std::unique_ptr<IDeairObject> deair, IProgressState *progress,
                                                     IMetaDataPoint *pressure, IWaterPressureService *waterPressure,
                                                     bool manual)
    : WizardSequenceMenuDataModel(nullptr)
    , m_deair(std::move(deair))
    , m_manual(manual)
{
    setTitle(qtTrId("BOILER_DEAERATION_TITLE"));
    if (!m_deair)
        return;
    // An initial step is taken so that a wizard created during a running purge starts in Running.
    // An automatic one that finds the deaeration already available starts in Done.
    evaluate(false);
    // The cast picks the interface base, so every step gets the same IDeairationWizard pointer.
    auto wizard = static_cast<IDeairationWizard *>(this);
    // The list order must match the Step enum (WaitItem 0 to ProgressItem 4), since the indices
    // select the steps.
    const QList<QObject *> steps {
        new WizardItemRepresentation(QStringLiteral("WaitScreen"), std::make_shared<DeairationWaitDataModel>(wizard)),
        new WizardItemRepresentation(
            QStringLiteral("ErrorPopup"),
            std::make_shared<WizardErrorDataModel>(tavrino::make_unique<DeairationWizardErrorRelevanceStrategy>(wizard),
                                                   "BOILER_DEAERATION_HELD_BY_ERROR")),
        new WizardItemRepresentation(
            QStringLiteral("WaterErrorPopup"),
            std::make_shared<WizardWaterErrorDataModel>(
                tavrino::make_unique<DeairationWizardErrorRelevanceStrategy>(wizard), waterPressure,
                "BOILER_DEAERATION_HELD_BY_ERROR")),
        new WizardItemRepresentation(QStringLiteral("PreparationLandingScreen"),
                                     std::make_shared<DeairationLandingDataModel>(wizard)),
        new WizardItemRepresentation(QStringLiteral("ProgressScreen"),
                                     std::make_shared<DeAerationProgressDataModel>(progress, pressure, wizard)),
    };
    setMenuItems(steps);
}

DeairationWizardDataModel::~DeairationWizardDataModel() = default;

int DeairationWizardDataModel::getWizardRelevanceLevel()
{
    if (!m_deair)
        return 0;
    const int state = currentState();
    return state == Done || state == EndedByUser ? 0 : WizardStepToShow;
}

int DeairationWizardDataModel::indexOfItemToShow()
{
    const int steps = menuItems().size();
    // Once the state is final, or there is no deaeration object, the step count is returned: an
    // index past the last step, which ends the wizard.
    if (getWizardRelevanceLevel() != WizardStepToShow)
        return steps;
    // Progress is checked first, so a running purge wins over an error still present; the water
    // error comes before the generic error.
    for (int step : {ProgressItem, WaterErrorItem, ErrorItem, LandingItem}) {
        if (getItemWizardRelevanceLevel(step) == WizardStepToShow)
            return step;
    }
    return WaitItem;
}

int DeairationWizardDataModel::currentState()
{
    // Without a deaeration object the state stays NotStarted.
    if (m_deair)
        evaluate(false);
    return m_state;
}

bool DeairationWizardDataModel::isAbortAllowed()
{
    if (!m_deair)
        return false;
    // Abort is offered only to a manual wizard, and only when the status bit is set and the
    // deaeration is available. Dismiss is offered only to an automatic one.
    return m_deair->isStatusByte0Bit5Set() && m_deair->isDeairationAvailable() && m_manual;
}

bool DeairationWizardDataModel::isDismissAllowed()
{
    if (!m_deair)
        return false;
    return m_deair->isDeairationAvailable() && !m_manual;
}

bool DeairationWizardDataModel::startDeairation()
{
    // This uses the cached state without reading the appliance again.
    if (m_state != NotStarted || !m_deair || !m_deair->isStatusByte0Bit5Set())
        return false;
    // The next evaluation sees the deaeration running.
    return m_deair->startDeairation();
}

bool DeairationWizardDataModel::cancel()
{
    if (m_state != NotStarted)
        return false;
    // Cancel does not touch the appliance and works without a deaeration object: from NotStarted,
    // userEnd always gives EndedByUser.
    m_state = nextState(m_state, true, false, false, false, m_manual);
    return true;
}

bool DeairationWizardDataModel::abort()
{
    if (!m_deair || !isAbortAllowed())
        return false;
    if (!m_deair->stopDeairation())
        return false;
    // After the stop, a Running wizard moves to EndedByUser.
    evaluate(true);
    return true;
}

bool DeairationWizardDataModel::dismiss()
{
    if (!m_deair || !isDismissAllowed())
        return false;
    // Dismiss does not touch the appliance. userEnd only counts in NotStarted and Running, so from
    // ErrorActive or Waiting the state is left to the inputs.
    evaluate(true);
    return true;
}

int DeairationWizardDataModel::nextState(int state, bool userEnd, bool running, bool error, bool available,
                                         bool manual)
{
    switch (state) {
    case NotStarted:
        if (userEnd)
            return EndedByUser;
        if (running)
            return Running;
        // A manual wizard stays in NotStarted until it is started or cancelled.
        if (!manual && available)
            return Done;
        if (!manual && error)
            return ErrorActive;
        if (!manual)
            return Waiting;
        return state;
    case Running:
        if (userEnd)
            return EndedByUser;
        // Example: the purge stopped with an error in a manual wizard, so the state becomes
        // ErrorActive. An automatic wizard that is still available goes to Done instead.
        if (!running && error && (manual || !available))
            return ErrorActive;
        if (!running && !available)
            return Waiting;
        if (running)
            return Running;
        return Done; // not running and available
    case ErrorActive:
        if (running)
            return Running;
        // An error that clears before the deaeration becomes available leads to Waiting rather
        // than Done.
        if (!error && !available)
            return Waiting;
        if (error)
            return ErrorActive;
        return Done; // no error and available
    case Waiting:
        if (running)
            return Running;
        if (error)
            return ErrorActive;
        if (!manual && available)
            return Done;
        return state;
    default: // final
        // Done and EndedByUser are final: no input moves them.
        return state;
    }
}

void DeairationWizardDataModel::evaluate(bool userEnd)
{
    const bool running = m_deair->isDeairationActive();
    const bool error = isDeairationErrorActive();
    const bool available = m_deair->isDeairationAvailable();
    m_state = nextState(m_state, userEnd, running, error, available, m_manual);
}

bool DeairationWizardDataModel::isDeairationErrorActive()
{
    const ErrorEntry *entry = ErrorPriorityEvent::currentErrorEntry();
    // An entry whose code is NoError does not count, even at a stopping priority.
    return entry && entry->errorPriority() <= lowestStoppingPriority && entry->errorCode() != ErrorEntry::NoError;
}

DeairationWizardErrorRelevanceStrategy::DeairationWizardErrorRelevanceStrategy(IDeairationWizard *wizard)
    : m_wizard(wizard)
{}

int DeairationWizardErrorRelevanceStrategy::getWizardRelevanceLevel()
{
    // The error steps are due only in ErrorActive; a null wizard means never.
    return m_wizard && m_wizard->currentState() == DeairationWizardDataModel::ErrorActive ? DataModel::WizardStepToShow
                                                                                          : 0;
}
