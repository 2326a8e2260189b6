#pragma once

#include "app/menudescription.h"

// "SystemSettingsWizardMenu": the guided first-run commissioning of the display unit.
// The wizard opens the first step still to be done until none is left; the
// progress is what the settings and the appliance hold, so an interrupted
// wizard resumes where it stopped.
class SystemSettingsWizardDescription : public MenuDescription
{
    Q_OBJECT
public:
    SystemSettingsWizardDescription();

    QString title() const override;
    QString description() const override;
    // The steps, each a wizard item whose model tells whether it is still to
    // be done: country and language, configuration numbers, daylight
    // saving, date and time, then, as far as the installation has them, gas
    // type, deaeration and gas calibration.
    QList<QObject *> createMenuItems() override;
};
