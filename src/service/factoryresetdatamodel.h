#pragma once

#include "app/confirmdatamodel.h"

// The confirmation of a factory reset of every device, after which the unit
// restarts.
class FactoryResetDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    FactoryResetDataModel();
    ~FactoryResetDataModel() override;

    // Stops the status polling, resets every active node, then restarts.
    void onConfirmed() override;
    // Starts the restart; tells the user whether it started, and logs when
    // not.
    void sendRebootSignal();
};
