#pragma once

#include "app/menudescription.h"

// "InstallerDetails": the installer's details kept by the installation's master node.
class InstallerDetailsMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    InstallerDetailsMenuDescription();

    QString title() const override;
    QString description() const override;
    // The two details, read-only for a user.
    QList<QObject *> createMenuItems() override;
    using MenuDescription::createMenuItems;
};

// Appends the installer's name and telephone number of the master node of
// line 0; nothing without that node.
void appendInstallerDetails(const MenuDescription &description, QList<QObject *> &rows, bool readOnly);
