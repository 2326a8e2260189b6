#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// Base of the parameter menus of the zone types (function group 0x0101).
class SpecializedZoneMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
protected:
    SpecializedZoneMenuDescription();
};
