#pragma once

#include "service/progressdatamodel.h"

class IGasCalibrationWizard;

// The gas calibration wizard's progress step: the calibration's percentage
// and remaining time, the burner's calibration state (0x4227) as status and
// the flow temperature as live value. Back aborts (after a confirmation)
// when the wizard allows it. Due while the calibration runs; re-checks at
// every hub event and refresh and leaves once it is no longer due.
class GasCalibrationProgressDataModel : public ProgressDataModel
{
    Q_OBJECT
public:
    // None is owned; any may be null.
    GasCalibrationProgressDataModel(IProgressState *progressState, IMetaDataPoint *dataPoint,
                                    IGasCalibrationWizard *wizard);
    ~GasCalibrationProgressDataModel() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void onEntry() override;
    void onBackReEntry() override;
    void onConfirmReEntry() override;
    void onExit() override;
    int getWizardRelevanceLevel() override;
    // Asks to leave when no longer due, and refreshes all the same.
    void updateModelContent() override;

    bool isAbortAllowed() override;
    void abort() override;
    QString confirmAbortText() override;

private:
    // "<name>: <value text>" of the calibration state; "--" without it.
    static QString calibrationStateText();

    IGasCalibrationWizard *m_wizard;
};
