#pragma once

#include "app/menudescription.h"

// "MainMenu": the root menu, which the menu button opens.
class MainMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    MainMenuDescription();

    QString title() const override;
    QString description() const override;
};
