#pragma once

#include "app/widgetrepresentation.h"

// The row of a zone's cooling activity temperatures: shown by its rules, and
// only when the zone has its activity set points (0x3412).
class ActivitySetpointsCoolingRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ActivitySetpointsCoolingRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
    bool isAvailable() override;
};
