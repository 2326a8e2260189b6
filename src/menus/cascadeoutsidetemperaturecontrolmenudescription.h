#pragma once

#include "app/menudescription.h"

// "CascadeOutsideTemperatureControlMenu": the outside temperature control of a cascade manager.
class CascadeOutsideTemperatureControlMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadeOutsideTemperatureControlMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
