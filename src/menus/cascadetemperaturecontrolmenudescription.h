#pragma once

#include "app/menudescription.h"

// "CascadeTemperatureControlMenu": the temperature control of a cascade manager.
class CascadeTemperatureControlMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadeTemperatureControlMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
