#pragma once

#include "app/widgetrepresentation.h"

// The schedule row of a hot-water zone.
class ZoneOnOffSetpointsScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ZoneOnOffSetpointsScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
