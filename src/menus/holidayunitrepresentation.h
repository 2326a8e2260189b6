#pragma once

#include "app/widgetrepresentation.h"

// The holiday row of one unit. Its value tells the state of the unit's
// holiday when the row was made: "NOT_SET" (no end, or an end that has
// passed), "SET" (it starts later) or "ACTIVE" (it has begun).
class HolidayunitRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit HolidayunitRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;

private:
    void updateHolidayState();
};
