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
    // Date and time, country and language, daylight saving, installer
    // details, cost calculation (with a heat pump), activity names (cooling
    // ones with a node that cools), brightness, click sound, firmware update
    // (installers, while files are offered) and the licence notice.
    QList<QObject *> createMenuItems() override;
};
