#pragma once

#include "app/widgetrepresentation.h"

// A read-only row naming the device the unit belongs to, for an installer.
class ParentDevice : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ParentDevice(IFunctionUnit *functionUnit);
};
