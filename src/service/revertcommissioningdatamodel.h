#pragma once

#include "app/confirmdatamodel.h"

// The confirmation of writing the saved commissioning settings back onto
// the devices. Without the saved files confirming does nothing.
class RevertCommissioningDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    RevertCommissioningDataModel();
    ~RevertCommissioningDataModel() override;

    // A failure lists the devices not matched: the unknown ones, then the
    // missing ones, one a line.
    void onConfirmed() override;
};
