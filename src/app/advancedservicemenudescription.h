#pragma once

#include "app/menudescription.h"

// "AdvancedServiceMenu": the installer's advanced service menu.
class AdvancedServiceMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    AdvancedServiceMenuDescription();

    QString title() const override;
    QString description() const override;
};
