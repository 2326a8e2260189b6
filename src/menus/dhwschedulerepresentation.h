#pragma once

#include "app/widgetrepresentation.h"

// The schedule row of the primary hot-water circuit, unless a hot-water
// OpenTherm device runs the schedule.
class DHWScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit DHWScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
