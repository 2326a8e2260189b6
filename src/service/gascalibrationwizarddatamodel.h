#pragma once

#include "service/igascalibrationwizard.h"
#include "service/iwizardrelevancelevelstrategy.h"
#include "service/wizardsequencemenudatamodel.h"

#include <memory>

class IFunctionUnit;
class IGasCalibrationService;
class IMetaDataPoint;
class IProgressState;
class IWaterPressureService;

// The gas calibration wizard on "BackgroundOnlyScreen", over one node's
// services: it starts the appliance's calibration and follows it through
// the appliance's calibration events. Opened from the menu (manual), as a
// step of the first-run settings wizard and by a calibration event of the
// appliance (both not manual).
//
// Six steps (landing, progress, finished, ended early, water error, error),
// each due in one state of a six-state machine fed by the last calibration
// event, the current error, the appliance's enabled flag (0x2274) and the
// abort and confirm flags the steps set. Every read of the state takes one
// step of the machine.
class GasCalibrationWizardDataModel : public WizardSequenceMenuDataModel,
                                      public IGasCalibrationWizardStateContext,
                                      public IGasCalibrationWizard
{
    Q_OBJECT
public:
    enum Step {
        LandingItem = 0,
        ProgressItem = 1,
        FinishedItem = 2,
        PrematurelyEndedItem = 3,
        WaterErrorItem = 4,
        ErrorItem = 5
    };

    // None of the pointers is owned; any may be null. The datapoint is the
    // node's 0x5013, shown while the calibration runs. Without a gas
    // calibration unit in the installation the wizard has no steps and ends
    // on entry.
    GasCalibrationWizardDataModel(IGasCalibrationService *service, IProgressState *progressState,
                                  IMetaDataPoint *progressDataPoint, IWaterPressureService *waterPressureService,
                                  bool manual);
    ~GasCalibrationWizardDataModel() override;

    bool isManual() const { return m_manual; }

    // The installation's gas calibration unit (0x1020, variant 0, subtype 5);
    // null when there is none.
    static IFunctionUnit *calibrationUnit();

    // Takes the code of every calibration event, of any node; lets every
    // event through.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onFinish() override;
    // As a step of the first-run wizard: due while the appliance has
    // calibration switched off; otherwise a manual wizard stays due until
    // completed, an automatic one never is.
    int getWizardRelevanceLevel() override;
    int indexOfItemToShow() override;

    int calibrationEventType() override { return m_eventCode; }
    bool isErrorActive() override;
    bool isCalibrationEnabled() override;
    bool isAbortRequested() override { return m_abortRequested; }
    bool isResultConfirmed() override { return m_resultConfirmed; }

    IGasCalibrationWizardState *currentState() override;
    bool startCalibration() override;
    bool abortCalibration() override;
    bool isAbortAllowed() override;
    void confirmResult() override;

private:
    void updateState();

    IGasCalibrationService *m_service;
    std::unique_ptr<IGasCalibrationWizardState> m_state;
    int m_eventCode = -1; // no event yet
    bool m_manual;
    bool m_abortRequested = false;
    bool m_resultConfirmed = false;
};

// Wants the wizard's error steps while the wizard is in its error state.
class GasCalibrationWizardErrorRelevanceStrategy : public IWizardRelevanceLevelStrategy
{
public:
    // Not owned; may be null (never wanted).
    explicit GasCalibrationWizardErrorRelevanceStrategy(IGasCalibrationWizard *wizard);
    int getWizardRelevanceLevel() override;

private:
    IGasCalibrationWizard *m_wizard;
};
