#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of a hot-water zone's anti-legionella settings, for an installer,
// unless an OpenTherm device runs the zone.
class AntiLegionella : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit AntiLegionella(IFunctionUnit *functionUnit);
};
