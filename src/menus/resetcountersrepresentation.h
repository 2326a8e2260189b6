#pragma once

#include "app/widgetrepresentation.h"

// Resets the energy counters of the unit's node (a heat pump). Without a unit
// it does nothing.
class ResetCountersRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ResetCountersRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
