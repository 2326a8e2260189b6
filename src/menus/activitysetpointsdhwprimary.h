#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the primary hot-water circuit's set points, unless a hot-water
// OpenTherm device runs it.
class ActivitySetpointsDHWPrimary : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit ActivitySetpointsDHWPrimary(IFunctionUnit *functionUnit);
};
