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

    // Stops the status polling and resets every active node, waiting for
    // each device's answer; restarts only when every device accepted.
    // Otherwise names the devices that did not, polls again and stays
    // usable for another try.
    void onConfirmed() override;
    // Starts the restart; tells the user whether it started, and logs when
    // not.
    void sendRebootSignal();
};
