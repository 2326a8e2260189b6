#pragma once

#include "app/widgetrepresentation.h"

// The boost row of a hot-water zone. Its value is the time the change still
// runs, refreshed with the menu's values.
class ShortTempChangeZoneWithoutSetPointRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ShortTempChangeZoneWithoutSetPointRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
    void updateValue() override;
};
