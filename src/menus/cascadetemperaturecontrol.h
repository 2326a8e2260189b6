#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's temperature control, for an installer on the bus
// master.
class CascadeTemperatureControl : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadeTemperatureControl(IFunctionUnit *functionUnit);
};
