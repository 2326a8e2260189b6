#pragma once

#include "app/menudescription.h"

// "CommissioningMenu": the installer's commissioning actions on the heat producer.
class CommissioningMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CommissioningMenuDescription();

    QString title() const override;
    QString description() const override;
};
