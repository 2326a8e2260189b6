#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's low-loss header, for an installer on the bus
// master.
class CascadeLowLossHeader : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadeLowLossHeader(IFunctionUnit *functionUnit);
};
