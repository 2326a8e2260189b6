#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's pump management, for an installer on the bus
// master.
class CascadePumpManagement : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadePumpManagement(IFunctionUnit *functionUnit);
};
