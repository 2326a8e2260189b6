#pragma once

#include "service/completiondatamodel.h"

class IGasCalibrationWizard;

// The gas calibration wizard's step after a calibration that ended early,
// on "CompletionScreen": stays until select confirms the result and leaves.
class GasCalibrationPrematurelyEndedDataModel : public CompletionDataModel
{
    Q_OBJECT
public:
    // Not owned; may be null (then the step is never due and select does
    // nothing).
    explicit GasCalibrationPrematurelyEndedDataModel(IGasCalibrationWizard *wizard);
    ~GasCalibrationPrematurelyEndedDataModel() override;

    void onEntry() override;
    int getWizardRelevanceLevel() override;
    void handleSelectPress() override;

private:
    IGasCalibrationWizard *m_wizard;
};
