#pragma once

#include "app/datamodel.h"

class IDeairationWizard;

// The deaeration wizard's wait step ("WaitScreen"): shown while there is
// nothing to start, run or show; leaves on its refresh once the wizard's
// state is no longer the waiting one.
class DeairationWaitDataModel : public DataModel
{
    Q_OBJECT
public:
    // Not owned; may be null (then the step never leaves by itself).
    explicit DeairationWaitDataModel(IDeairationWizard *wizard);
    ~DeairationWaitDataModel() override;

    void updateModelContent() override;

private:
    IDeairationWizard *m_wizard;
};
