#pragma once

#include "service/preparationlandingdatamodel.h"

class IGasCalibrationWizard;

// The gas calibration wizard's landing: what to check before the
// calibration; a long select starts it, back aborts the wizard. Due while
// the wizard has not started; re-checks at every hub event and refresh and
// leaves once it is no longer due.
class GasCalibrationLandingDataModel : public PreparationLandingDataModel
{
    Q_OBJECT
public:
    // Not owned; may be null (then the step is never due).
    explicit GasCalibrationLandingDataModel(IGasCalibrationWizard *wizard);
    ~GasCalibrationLandingDataModel() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void goBack() override;
    void onEntry() override;
    void onBackReEntry() override;
    void onConfirmReEntry() override;
    void onExit() override;
    int getWizardRelevanceLevel() override;
    void handleLongSelectPress() override;
    void updateModelContent() override;

private:
    IGasCalibrationWizard *m_wizard;
};
