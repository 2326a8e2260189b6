#pragma once

#include "menus/holidayunitrepresentation.h"

// The holiday row of a zone, unless an OpenTherm device runs the zone.
class Holiday : public HolidayunitRepresentation
{
    Q_OBJECT
public:
    explicit Holiday(IFunctionUnit *functionUnit);
};
