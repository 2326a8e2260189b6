#pragma once

#include "app/menudescription.h"

// "SystemSettingsWizardMenu": the guided first-run commissioning of the display unit.
class SystemSettingsWizardDescription : public MenuDescription
{
    Q_OBJECT
public:
    SystemSettingsWizardDescription();

    QString title() const override;
    QString description() const override;
};
