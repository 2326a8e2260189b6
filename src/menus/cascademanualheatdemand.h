#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's manual heat demand, for an installer on the bus
// master.
class CascadeManualHeatDemand : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadeManualHeatDemand(IFunctionUnit *functionUnit);
};
