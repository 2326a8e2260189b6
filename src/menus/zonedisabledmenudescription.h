#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_01": the parameter menu of a disabled zone.
class ZoneDisabledMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneDisabledMenuDescription();
};
