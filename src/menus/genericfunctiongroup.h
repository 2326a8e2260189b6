#pragma once

#include "app/widgetrepresentation.h"

// The row that shows an installer every parameter, signal and counter of the
// unit.
class GenericFunctionGroup : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit GenericFunctionGroup(IFunctionUnit *functionUnit);

    void onSelected() override;
};
