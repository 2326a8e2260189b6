/*
 * Shows the wizard's step after a calibration ended early. The step is due only while the wizard
 * reports PrematurelyEnded. It has no timer: only select confirms the result to the wizard and
 * leaves.
 */
#include "service/gascalibrationprematurelyendeddatamodel.h"

#include "app/navigationmanager.h"
#include "service/hintsymbols.h"
#include "service/igascalibrationwizard.h"

GasCalibrationPrematurelyEndedDataModel::GasCalibrationPrematurelyEndedDataModel(IGasCalibrationWizard *wizard)
    : m_wizard(wizard)
{
    setTitle(qtTrId("CALIBRATION_PREMATURELY_ENDED_TITLE"));
}

GasCalibrationPrematurelyEndedDataModel::~GasCalibrationPrematurelyEndedDataModel() = default;

void GasCalibrationPrematurelyEndedDataModel::onEntry()
{
    setTitle(qtTrId("CALIBRATION_PREMATURELY_ENDED_TITLE"));
    setDescription(QString());
    setHintText(qtTrId("GAS_CALIBRATION_PREMATURELY_ENDED_HINTTEXT").arg(HintSymbol::CheckMark));
    setCompletionText(qtTrId("GAS_CALIBRATION_PREMATURELY_ENDED_TEXT"));
}

int GasCalibrationPrematurelyEndedDataModel::getWizardRelevanceLevel()
{
    IGasCalibrationWizardState *state = m_wizard ? m_wizard->currentState() : nullptr;
    return state && state->stateId() == IGasCalibrationWizardState::PrematurelyEnded ? WizardStepToShow : 0;
}

void GasCalibrationPrematurelyEndedDataModel::handleSelectPress()
{
    // With no wizard, select does nothing and the step stays.
    if (!m_wizard)
        return;
    m_wizard->confirmResult();
    NavigationManager::instance().confirmAndExit();
}

