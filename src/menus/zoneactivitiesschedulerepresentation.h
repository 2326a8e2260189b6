#pragma once

#include "app/widgetrepresentation.h"

// The heating schedule row of a zone whose switch points take activities: the
// zone has an outdoor sensor, a room unit or a heating strategy, and no
// OpenTherm device.
class ZoneActivitiesScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ZoneActivitiesScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
