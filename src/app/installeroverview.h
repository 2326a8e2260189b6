#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// Installer access: shows whether it is on and lets the user switch it. On
// the main screen it is a tile over a unit ("ON"/"OFF"); as the main menu's
// first entry (made without a unit) its name and description invite to
// enable or to disable access, decided when the menu is built. Selecting it
// opens the access helper's dialog.
class InstallerOverview : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    // Null for the main menu's entry. Not owned. With a unit, init() runs.
    explicit InstallerOverview(FunctionUnit *unit);
    ~InstallerOverview() override;

    // Opens the code entry, or the end of access while it is on.
    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateBigItem() override;
};
