#pragma once

#include "app/menudescription.h"

// "SystemSettingsMenu": the settings of the display unit itself.
class SystemSettingsDescription : public MenuDescription
{
    Q_OBJECT
public:
    SystemSettingsDescription();

    QString title() const override;
    QString description() const override;
};
