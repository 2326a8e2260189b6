#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of a boiler's manual heat demand menu. Its value tells whether the
// demand is on: the set point's text, "SET" when the unit has no set point,
// else "NOT_SET". The value is computed when its builder asks, not by the
// menu's periodic refresh.
class ManualHeatDemand : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit ManualHeatDemand(IFunctionUnit *functionUnit);

    // Reads the demand switch (0x3002) and set point (0x301C) of the unit.
    void refreshValueText();
};
