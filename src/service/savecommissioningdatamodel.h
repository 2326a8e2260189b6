#pragma once

#include "app/confirmdatamodel.h"

// The confirmation of saving the devices' current settings as the
// commissioning settings.
class SaveCommissioningDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    SaveCommissioningDataModel();
    ~SaveCommissioningDataModel() override;

    // Tells the user whether the files were written.
    void onConfirmed() override;
};
