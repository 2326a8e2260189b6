#pragma once

#include "app/widgetrepresentation.h"

// The temporary temperature change row of a central-heating zone. Its value is the time the change still
// runs, refreshed with the menu's values.
class ShortTempChangeZoneWithSetpointRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ShortTempChangeZoneWithSetpointRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
    void updateValue() override;
};
