#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's outside temperature control, for an installer on
// the bus master of a cascade controlled by the outside temperature.
class CascadeOutsideTemperatureControl : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadeOutsideTemperatureControl(IFunctionUnit *functionUnit);
};
