#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's producer switching, for an installer on the bus
// master.
class CascadeProducerSwitching : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadeProducerSwitching(IFunctionUnit *functionUnit);
};
