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
    // The access-level rows follow the installer tile; the system overview
    // is offered while the home screen is the cascade overview.
    QList<QObject *> createMenuItems() override;
};
