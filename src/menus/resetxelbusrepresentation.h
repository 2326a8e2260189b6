#pragma once

#include "app/widgetrepresentation.h"

// Starts the automatic detection of the system bus devices from the node of
// the unit; shown to an installer on the bus master. Without a unit it does
// nothing.
class ResetXelbusRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ResetXelbusRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
