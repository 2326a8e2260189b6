#pragma once

#include "app/widgetrepresentation.h"

// The hot-water boost row of the primary hot-water circuit. Its value is the time the change still
// runs, refreshed with the menu's values.
class ShortTempChangeDHWRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ShortTempChangeDHWRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
    void updateValue() override;
};
