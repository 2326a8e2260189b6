#pragma once

#include "app/menudescription.h"

#include <functional>

// "AdvancedServiceMenu": the installer's advanced service menu.
class AdvancedServiceMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    AdvancedServiceMenuDescription();

    QString title() const override;
    QString description() const override;
    // The revert row only while commissioning settings are stored.
    QList<QObject *> createMenuItems() override;

    // Whether commissioning settings are stored; by default the settings
    // files say (both commissioning files present).
    static void setCommissioningSettingsTest(std::function<bool()> test);
};
