#pragma once

#include "app/datamodel.h"

// The first screen after start-up, "ConnectToBusScreen", shown again after
// a change of the installation's configuration. Buttons are off while it is
// pushed, and the appliance-state poller stays stopped until the
// system-settings wizard, which runs above it, has finished; then the screen
// sends the user to the home screen and starts the poller again.
class ConnectToBusDataModel : public DataModel
{
    Q_OBJECT
public:
    ConnectToBusDataModel();

    // Opens the system-settings wizard above the current screen.
    static void connectToBus();

    void onEntry() override;
    // The wizard has finished.
    void onConfirmReEntry() override;
};
