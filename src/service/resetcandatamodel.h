#pragma once

#include "app/confirmdatamodel.h"

// The confirmation of an automatic detection of the local bus devices, asked
// of the master node of line 0: it says the detection is running once the
// master accepted the command, and that it could not be executed when there
// is no master or the master refused or did not answer. The confirmation
// stays on screen afterwards; back leaves it.
class ResetCANDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    ResetCANDataModel();
    ~ResetCANDataModel() override;

    void onConfirmed() override;
    void clearPage() override {}
};
