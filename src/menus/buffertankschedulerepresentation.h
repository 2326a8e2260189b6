#pragma once

#include "app/widgetrepresentation.h"

// The schedule row of a buffer tank.
class BufferTankScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit BufferTankScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
