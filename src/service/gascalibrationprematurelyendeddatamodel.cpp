#include "service/gascalibrationprematurelyendeddatamodel.h"

#include "app/navigationmanager.h"
#include "service/igascalibrationwizard.h"

namespace {

const int mustBeShown = 2;
const QChar checkMark(0x2713);

} // namespace

GasCalibrationPrematurelyEndedDataModel::GasCalibrationPrematurelyEndedDataModel(IGasCalibrationWizard *wizard)
    : DataModel(QString(), QString())
    , m_wizard(wizard)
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

void GasCalibrationPrematurelyEndedDataModel::setHintText(const QString &hintText)
{
    if (m_hintText == hintText)
        return;
    m_hintText = hintText;
    emit hintTextChanged(m_hintText);
}

void GasCalibrationPrematurelyEndedDataModel::setCompletionText(const QString &completionText)
{
    if (m_completionText == completionText)
        return;
    m_completionText = completionText;
    emit completionTextChanged(m_completionText);
}
