#pragma once

#include "app/legacymenurepresentation.h"

// Opens the holiday of all zones.
class HolidayRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    HolidayRepresentation();

    void onSelected() override;
};
