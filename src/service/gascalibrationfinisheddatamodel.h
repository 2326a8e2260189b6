#pragma once

#include "service/completiondatamodel.h"

#include <QTimer>

class IGasCalibrationWizard;

// The gas calibration wizard's step after a successful calibration, on
// "CompletionScreen": select confirms the result and leaves; without a
// press the step does so by itself 10 s after entry.
class GasCalibrationFinishedDataModel : public CompletionDataModel
{
    Q_OBJECT
public:
    // Not owned; may be null (then the step is never due and select does
    // nothing).
    explicit GasCalibrationFinishedDataModel(IGasCalibrationWizard *wizard);
    ~GasCalibrationFinishedDataModel() override;

    void onEntry() override;
    void onExit() override;
    int getWizardRelevanceLevel() override;
    void handleSelectPress() override;

    // For tests: the timer that leaves the step.
    QTimer &exitTimer() { return m_exitTimer; }

public slots:
    // Confirms the result to the wizard and leaves.
    void exitScreen();

private:
    IGasCalibrationWizard *m_wizard;
    QTimer m_exitTimer;
};
