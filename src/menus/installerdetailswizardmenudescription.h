#pragma once

#include "app/menudescription.h"

// "InstallerDetailsWizard": the installer's details as a wizard, always editable.
class InstallerDetailsWizardMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    InstallerDetailsWizardMenuDescription();

    QString title() const override;
    QString description() const override;
    QList<QObject *> createMenuItems() override;
    using MenuDescription::createMenuItems;
};
