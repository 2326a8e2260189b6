/*
 * Shows what to check before a gas calibration and lets the user start or abort it through the
 * wizard. The step is due only while the wizard reports NotStarted. It subscribes to the appliance
 * calibration event on entry and on each re-entry, and removes itself as a listener on exit and in
 * the destructor. Each delivered event re-checks the wizard state and leaves once the step is no
 * longer due.
 */
#include "service/gascalibrationlandingdatamodel.h"

#include "app/navigationmanager.h"
#include "foundation/hmieventaggregator.h"
#include "service/hintsymbols.h"
#include "service/igascalibrationwizard.h"
#include "system/appliancetessavancalibrationevent.h"

GasCalibrationLandingDataModel::GasCalibrationLandingDataModel(IGasCalibrationWizard *wizard)
    : m_wizard(wizard)
{
    setTitle(qtTrId("BOILER_CALIBRATION_TITLE"));
    setDescription(qtTrId("BOILER_CALIBRATION_DESCRIPTION"));
}

GasCalibrationLandingDataModel::~GasCalibrationLandingDataModel()
{
    HMIEventAggregator::removeListener(this);
}

bool GasCalibrationLandingDataModel::eventFilter(QObject *, QEvent *)
{
    // Any event delivered here triggers the re-check; its type and source are not looked at.
    updateModelContent();
    // Returning false lets the event go on to its receiver.
    return false;
}

void GasCalibrationLandingDataModel::goBack()
{
    // The screen is left only when the wizard accepted the abort; with no wizard, back does
    // nothing.
    if (m_wizard && m_wizard->abortCalibration())
        NavigationManager::instance().goBack();
}

void GasCalibrationLandingDataModel::onEntry()
{
    setTitle(qtTrId("BOILER_CALIBRATION_TITLE"));
    setDescription(qtTrId("BOILER_CALIBRATION_DESCRIPTION"));
    // The back symbol appears in the hint only when the wizard allows an abort.
    if (m_wizard && m_wizard->isAbortAllowed())
        setHintText(
            qtTrId("GAS_CALIBRATION_START_CANCEL_HINTTEXT").arg(HintSymbol::CheckMark).arg(HintSymbol::BackArrow));
    else
        setHintText(qtTrId("GAS_CALIBRATION_START_HINTTEXT").arg(HintSymbol::CheckMark));
    setTaskDescription(qtTrId("GAS_CALIBRATION_CHECK_TASK_DESCRIPTION"));
    setLeadTimeInfo(qtTrId("GAS_CALIBRATION_DURATION_INFOTEXT"));
    setCheckList({qtTrId("GAS_CALIBRATION_CHECK_FLUE_TASK_DESCRIPTION"),
                  qtTrId("GAS_CALIBRATION_CHECK_GAS_PRESSURE_TASK_DESCRIPTION"),
                  qtTrId("GAS_CALIBRATION_CHECK_VALVES_TAP_TASK_DESCRIPTION")});
    // Subscribed here and on both re-entries, so events are watched whenever the step is shown.
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
}

void GasCalibrationLandingDataModel::onBackReEntry()
{
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
}

void GasCalibrationLandingDataModel::onConfirmReEntry()
{
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
}

void GasCalibrationLandingDataModel::onExit()
{
    HMIEventAggregator::removeListener(this);
}

int GasCalibrationLandingDataModel::getWizardRelevanceLevel()
{
    IGasCalibrationWizardState *state = m_wizard ? m_wizard->currentState() : nullptr;
    return state && state->stateId() == IGasCalibrationWizardState::NotStarted ? WizardStepToShow : 0;
}

void GasCalibrationLandingDataModel::handleLongSelectPress()
{
    // The landing stays: the appliance's calibration event moves the wizard on.
    if (m_wizard && m_wizard->startCalibration())
        setNotificationText(InformationNotification, qtTrId("GAS_CALIBRATION_STARTED_SUCCESSFULLY_NOTIFICATION"),
                            NotificationMs);
    else
        setNotificationText(ErrorNotification, qtTrId("CALIBRATION_COULD_NOT_BE_STARTED"), NotificationMs);
}

void GasCalibrationLandingDataModel::updateModelContent()
{
    // Once the wizard has moved past NotStarted, the landing leaves by itself.
    if (getWizardRelevanceLevel() != WizardStepToShow)
        NavigationManager::instance().confirmAndExit();
}
