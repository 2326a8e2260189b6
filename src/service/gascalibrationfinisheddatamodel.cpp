/*
 * Ends the gas calibration wizard after a successful calibration. The step is due only while the
 * wizard reports FinishedSuccesfully. Entry starts a ten-second single-shot timer; select, or the
 * timer's timeout, confirms the result to the wizard and leaves the screen. Leaving by any way
 * stops the timer.
 */
#include "service/gascalibrationfinisheddatamodel.h"

#include "app/navigationmanager.h"
#include "service/hintsymbols.h"
#include "service/igascalibrationwizard.h"

namespace {

const int exitTimeout = 10000;

} // namespace

GasCalibrationFinishedDataModel::GasCalibrationFinishedDataModel(IGasCalibrationWizard *wizard)
    : m_wizard(wizard)
{
    setTitle(qtTrId("CALlIBRATION_COMPLETED_TITLE"));
    m_exitTimer.setSingleShot(true);
    m_exitTimer.setInterval(exitTimeout);
    connect(&m_exitTimer, &QTimer::timeout, this, &GasCalibrationFinishedDataModel::exitScreen);
}

GasCalibrationFinishedDataModel::~GasCalibrationFinishedDataModel() = default;

void GasCalibrationFinishedDataModel::onEntry()
{
    setTitle(qtTrId("CALlIBRATION_COMPLETED_TITLE"));
    setDescription(QString());
    setHintText(qtTrId("GAS_CALIBRATION_CONFIRM_CALIBRATED_HINTTEXT").arg(HintSymbol::CheckMark));
    setCompletionText(qtTrId("GAS_CALIBRATION_COMPLETIONTEXT"));
    m_exitTimer.start();
}

void GasCalibrationFinishedDataModel::onExit()
{
    // Stopped here, so a timeout cannot confirm and navigate again after the step was left.
    m_exitTimer.stop();
}

int GasCalibrationFinishedDataModel::getWizardRelevanceLevel()
{
    IGasCalibrationWizardState *state = m_wizard ? m_wizard->currentState() : nullptr;
    return state && state->stateId() == IGasCalibrationWizardState::FinishedSuccesfully ? WizardStepToShow : 0;
}

void GasCalibrationFinishedDataModel::handleSelectPress()
{
    exitScreen();
}

void GasCalibrationFinishedDataModel::exitScreen()
{
    // With no wizard, neither the timer nor select leaves the screen.
    if (!m_wizard)
        return;
    m_wizard->confirmResult();
    NavigationManager::instance().confirmAndExit();
}
