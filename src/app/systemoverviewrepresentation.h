#pragma once

#include "app/menuitemrepresentation.h"

// The main menu's entry to the classic main screen, offered while the home
// screen is the graphical cascade overview.
class SystemOverviewRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    SystemOverviewRepresentation();
    ~SystemOverviewRepresentation() override;

    // Opens the main screen without a title.
    void onSelected() override;
};
