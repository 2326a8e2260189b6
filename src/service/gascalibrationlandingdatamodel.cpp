#include "service/gascalibrationlandingdatamodel.h"

#include "app/navigationmanager.h"
#include "foundation/hmieventaggregator.h"
#include "service/igascalibrationwizard.h"
#include "system/appliancetessavancalibrationevent.h"

namespace {

const int mustBeShown = 2;
const int infoNotification = 0;
const int errorNotification = 2;
const int notificationTime = 5000;
const QChar checkMark(0x2713);
// The back key's symbol, a hooked arrow the display font draws.
const QChar backArrow(0x21A9);

} // namespace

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
    updateModelContent();
    return false;
}

void GasCalibrationLandingDataModel::goBack()
{
    if (m_wizard && m_wizard->abortCalibration())
        NavigationManager::instance().goBack();
}

void GasCalibrationLandingDataModel::onEntry()
{
    setTitle(qtTrId("BOILER_CALIBRATION_TITLE"));
    setDescription(qtTrId("BOILER_CALIBRATION_DESCRIPTION"));
    if (m_wizard && m_wizard->isAbortAllowed())
        setHintText(qtTrId("GAS_CALIBRATION_START_CANCEL_HINTTEXT").arg(checkMark).arg(backArrow));
    else
        setHintText(qtTrId("GAS_CALIBRATION_START_HINTTEXT").arg(checkMark));
    setTaskDescription(qtTrId("GAS_CALIBRATION_CHECK_TASK_DESCRIPTION"));
    setLeadTimeInfo(qtTrId("GAS_CALIBRATION_DURATION_INFOTEXT"));
    setCheckList({qtTrId("GAS_CALIBRATION_CHECK_FLUE_TASK_DESCRIPTION"),
                  qtTrId("GAS_CALIBRATION_CHECK_GAS_PRESSURE_TASK_DESCRIPTION"),
                  qtTrId("GAS_CALIBRATION_CHECK_VALVES_TAP_TASK_DESCRIPTION")});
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
    return state && state->stateId() == IGasCalibrationWizardState::NotStarted ? mustBeShown : 0;
}

void GasCalibrationLandingDataModel::handleLongSelectPress()
{
    // The landing stays: the appliance's calibration event moves the wizard on.
    if (m_wizard && m_wizard->startCalibration())
        setNotificationText(infoNotification, qtTrId("GAS_CALIBRATION_STARTED_SUCCESSFULLY_NOTIFICATION"),
                            notificationTime);
    else
        setNotificationText(errorNotification, qtTrId("CALIBRATION_COULD_NOT_BE_STARTED"), notificationTime);
}

void GasCalibrationLandingDataModel::updateModelContent()
{
    if (getWizardRelevanceLevel() != mustBeShown)
        NavigationManager::instance().confirmAndExit();
}
