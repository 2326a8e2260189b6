#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's power control, for an installer on the bus master
// of a cascade controlled by power.
class CascadePowerControl : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadePowerControl(IFunctionUnit *functionUnit);
};
