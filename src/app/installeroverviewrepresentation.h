#pragma once

#include "app/menuitemrepresentation.h"

// The main menu's entry to the installer overview of every unit of every
// device. The main menu offers it to installers only.
class InstallerOverviewRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    InstallerOverviewRepresentation();
    ~InstallerOverviewRepresentation() override;

    void onSelected() override;
};
