#pragma once

#include "app/menudescription.h"

// "CascadeLowLossHeaderMenu": the low-loss header of a cascade manager.
class CascadeLowLossHeaderMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadeLowLossHeaderMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
