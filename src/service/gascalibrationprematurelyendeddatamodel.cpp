#include "service/gascalibrationprematurelyendeddatamodel.h"

#include "app/navigationmanager.h"
#include "service/igascalibrationwizard.h"

namespace {

const int mustBeShown = 2;
const QChar checkMark(0x2713);

} // namespace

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
    setHintText(qtTrId("GAS_CALIBRATION_PREMATURELY_ENDED_HINTTEXT").arg(checkMark));
    setCompletionText(qtTrId("GAS_CALIBRATION_PREMATURELY_ENDED_TEXT"));
}

int GasCalibrationPrematurelyEndedDataModel::getWizardRelevanceLevel()
{
    IGasCalibrationWizardState *state = m_wizard ? m_wizard->currentState() : nullptr;
    return state && state->stateId() == IGasCalibrationWizardState::PrematurelyEnded ? mustBeShown : 0;
}

void GasCalibrationPrematurelyEndedDataModel::handleSelectPress()
{
    if (!m_wizard)
        return;
    m_wizard->confirmResult();
    NavigationManager::instance().confirmAndExit();
}

