#pragma once

#include "app/datamodel.h"

// The first screen after start-up, "ConnectToBusScreen", shown again after
// a change of the installation's configuration. Buttons are off while it is
// pushed; the system-settings wizard then runs above it, and when the wizard
// has finished the screen sends the user to the home screen.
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
