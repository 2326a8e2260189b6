#pragma once

#include "app/widgetrepresentation.h"

// The on/off schedule row of a swimming-pool or time-program zone.
class ZoneOnOffScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ZoneOnOffScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
