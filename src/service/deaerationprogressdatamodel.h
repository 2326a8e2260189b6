#pragma once

#include "service/progressdatamodel.h"

class IDeairationWizard;

// The deaeration wizard's progress step: the purge's percentage and
// remaining time with the water pressure as live value. Abort (back) and
// dismiss (select) go to the wizard, which decides whether they are allowed.
// Leaves once the wizard is no longer in its running state.
class DeAerationProgressDataModel : public ProgressDataModel
{
    Q_OBJECT
public:
    // None is owned; any may be null. The datapoint is the water pressure
    // (0x5016).
    DeAerationProgressDataModel(IProgressState *progressState, IMetaDataPoint *pressure, IDeairationWizard *wizard);
    ~DeAerationProgressDataModel() override;

    // Sets the texts only: unlike its base it does not ask for the user's
    // attention (the base's exit still clears it).
    void onEntry() override;
    int getWizardRelevanceLevel() override;
    void updateModelContent() override;

    bool isAbortAllowed() override;
    void abort() override;
    QString confirmAbortText() override;
    bool isDismissAllowed() override;
    void dismiss() override;

private:
    // Abort and dismiss: not allowed, done (the step leaves) or failed.
    void runUserEnd(bool (IDeairationWizard::*allowed)(), bool (IDeairationWizard::*action)(),
                    const QString &failure);

    IDeairationWizard *m_wizard;
};
