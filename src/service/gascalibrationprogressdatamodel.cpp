/*
 * Shows a running gas calibration, adding to the progress base the device's calibration state and
 * a way to abort. The step is due only while the wizard reports Running. It subscribes to the
 * appliance calibration event on entry and on each re-entry, and removes itself as a listener on
 * exit and in the destructor. Each event runs updateModelContent, which leaves the step when it is
 * no longer due and refreshes the status text.
 */
#include "service/gascalibrationprogressdatamodel.h"

#include "app/navigationmanager.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointenum.h"
#include "foundation/hmieventaggregator.h"
#include "service/gascalibrationwizarddatamodel.h"
#include "service/hintsymbols.h"
#include "system/appliancetessavancalibrationevent.h"

namespace {

// Index of the calibration state data point read in calibrationStateText.
const uint16_t calibrationStateIndex = 0x4227;

} // namespace

GasCalibrationProgressDataModel::GasCalibrationProgressDataModel(IProgressState *progressState,
                                                                 IMetaDataPoint *dataPoint,
                                                                 IGasCalibrationWizard *wizard)
    : ProgressDataModel(progressState, dataPoint)
    , m_wizard(wizard)
{
    setTitle(qtTrId("CALIBRATION_PROGRESS_TITLE"));
    setDescription(QString());
}

GasCalibrationProgressDataModel::~GasCalibrationProgressDataModel()
{
    HMIEventAggregator::removeListener(this);
}

bool GasCalibrationProgressDataModel::eventFilter(QObject *, QEvent *)
{
    updateModelContent();
    return false;
}

void GasCalibrationProgressDataModel::onEntry()
{
    setTitle(qtTrId("CALIBRATION_PROGRESS_TITLE"));
    setDescription(QString());
    setHintText(qtTrId("GAS_CALIBRATION_ABORT_HINTTEXT").arg(HintSymbol::BackArrow));
    // Subscribes before the base entry runs.
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
    ProgressDataModel::onEntry();
}

void GasCalibrationProgressDataModel::onBackReEntry()
{
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
}

void GasCalibrationProgressDataModel::onConfirmReEntry()
{
    HMIEventAggregator::subscribe(this, ApplianceTessavanCalibrationEvent::eventType());
}

void GasCalibrationProgressDataModel::onExit()
{
    // The listener is removed before the base exit runs.
    HMIEventAggregator::removeListener(this);
    ProgressDataModel::onExit();
}

int GasCalibrationProgressDataModel::getWizardRelevanceLevel()
{
    IGasCalibrationWizardState *state = m_wizard ? m_wizard->currentState() : nullptr;
    return state && state->stateId() == IGasCalibrationWizardState::Running ? WizardStepToShow : 0;
}

void GasCalibrationProgressDataModel::updateModelContent()
{
    // When the step is no longer due, the exit is requested, and the progress and status text are
    // still updated in this call.
    if (getWizardRelevanceLevel() != WizardStepToShow)
        NavigationManager::instance().confirmAndExit();
    ProgressDataModel::updateModelContent();
    setStatusText(calibrationStateText());
}

bool GasCalibrationProgressDataModel::isAbortAllowed()
{
    // False when there is no wizard, otherwise whatever the wizard allows.
    return m_wizard && m_wizard->isAbortAllowed();
}

void GasCalibrationProgressDataModel::abort()
{
    // The step leaves once the wizard's state leaves running.
    if (m_wizard && m_wizard->abortCalibration())
        setNotificationText(InformationNotification, qtTrId("GAS_CALIBRATION_ABORTED_SUCCESSFULLY_NOTIFICATION"),
                            NotificationMs);
    else
        setNotificationText(ErrorNotification, qtTrId("GAS_CALIBRATION_ABORT_FAILED_NOTIFICATION"), NotificationMs);
}

QString GasCalibrationProgressDataModel::confirmAbortText()
{
    return qtTrId("GAS_CALIBRATION_ABORT_CONFORMATION_HINTTEXT");
}

QString GasCalibrationProgressDataModel::calibrationStateText()
{
    IFunctionUnit *unit = GasCalibrationWizardDataModel::calibrationUnit();
    // The cast yields null when the data point is missing or is not an enumeration, and both cases
    // show "--".
    auto *state = unit ? dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(calibrationStateIndex, -1))
                       : nullptr;
    if (!state)
        return QStringLiteral("--");
    // For example, a data point whose short name is "State" gives "State: " followed by the value
    // text read from the device.
    return state->getName(IMetaDataPoint::ShortName) + QStringLiteral(": ") +
           state->getValueAsString(IMetaDataPoint::ReadFromDevice);
}
