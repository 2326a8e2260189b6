#pragma once

#include "app/widgetrepresentation.h"

// The row of a zone's heating activity temperatures: shown by its rules, and
// only when the zone has its activity set points (0x340C).
class ActivitySetpointsHeatingRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ActivitySetpointsHeatingRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
    bool isAvailable() override;
};
