#pragma once

#include "app/widgetrepresentation.h"

// The row that opens the datapoint search of the whole installation, for an
// installer; made without a unit, it always applies.
class SearchDatapointsRepresentation : public WidgetRepresentation
{
public:
    explicit SearchDatapointsRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
