#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of a hot-water zone's set points, unless a hot-water OpenTherm
// device runs it.
class ActivitySetpointsDHWSMS : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit ActivitySetpointsDHWSMS(IFunctionUnit *functionUnit);
};
