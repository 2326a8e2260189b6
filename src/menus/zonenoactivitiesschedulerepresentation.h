#pragma once

#include "app/widgetrepresentation.h"

// The heating schedule row of a zone without outdoor sensor, room unit,
// heating strategy and OpenTherm device: its switch points take set points.
class ZoneNoActivitiesScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ZoneNoActivitiesScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
