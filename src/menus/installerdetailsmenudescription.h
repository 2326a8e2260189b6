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
};
