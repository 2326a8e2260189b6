#pragma once

#include "app/menudescription.h"

// "CascadePowerControlMenu": the power control of a cascade manager.
class CascadePowerControlMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadePowerControlMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
