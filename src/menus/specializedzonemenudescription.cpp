#include "menus/specializedzonemenudescription.h"

SpecializedZoneMenuDescription::SpecializedZoneMenuDescription() = default;
