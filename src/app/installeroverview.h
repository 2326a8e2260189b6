#pragma once

#include "app/menuitemrepresentation.h"

#include <functional>

class FunctionUnit;

// Installer access: shows whether it is on and lets the user switch it. As
// the main menu's first entry (made without a unit) its name and
// description invite to enable or to disable access, decided when the menu
// is built. Selecting it opens the access dialog, which the layer owning
// the code entry hands in.
//
// The home-screen tile made over a unit needs the tile base of the
// function-group tiles, which is not here yet; so far only the entry
// without a unit is built.
class InstallerOverview : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // Null for the main menu's entry. Not owned.
    explicit InstallerOverview(FunctionUnit *unit);
    ~InstallerOverview() override;

    // Opens the code entry, or the end of access while it is on.
    void onSelected() override;

    // What onSelected runs; nothing until it is set.
    static void setAccessDialog(std::function<void()> showAccessDialog);

private:
    FunctionUnit *m_unit;
};
