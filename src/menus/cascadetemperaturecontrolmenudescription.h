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
};
