#pragma once

#include "app/menudescription.h"

// "LicenseInformationMenu": the licence notice of the user-interface framework; a menu without rows.
class LicenseInformationDescription : public MenuDescription
{
    Q_OBJECT
public:
    LicenseInformationDescription();

    QString title() const override;
    QString description() const override;
    // The screen shows the notice itself.
    QList<QObject *> createMenuItems() override;
};
