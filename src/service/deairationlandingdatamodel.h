#pragma once

#include "service/preparationlandingdatamodel.h"

class IDeairationWizard;

// The deaeration wizard's landing: what to check before the air purge; a
// long select starts it, back cancels the wizard. Leaves on its refresh once
// the wizard is no longer waiting for the start (state 0).
class DeairationLandingDataModel : public PreparationLandingDataModel
{
    Q_OBJECT
public:
    // Not owned; may be null (then the step is never due).
    explicit DeairationLandingDataModel(IDeairationWizard *wizard);
    ~DeairationLandingDataModel() override;

    void goBack() override;
    void onEntry() override;
    int getWizardRelevanceLevel() override;
    void handleLongSelectPress() override;
    void updateModelContent() override;

private:
    IDeairationWizard *m_wizard;
};
