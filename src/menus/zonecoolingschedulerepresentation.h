#pragma once

#include "app/widgetrepresentation.h"

// The cooling schedule row of a zone, while the installation can cool.
class ZoneCoolingScheduleRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ZoneCoolingScheduleRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
