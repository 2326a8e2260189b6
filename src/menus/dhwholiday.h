#pragma once

#include "menus/holidayunitrepresentation.h"

// The holiday row of the primary hot-water circuit, unless a hot-water OpenTherm device runs it.
class DHWHoliday : public HolidayunitRepresentation
{
    Q_OBJECT
public:
    explicit DHWHoliday(IFunctionUnit *functionUnit);
};
