#pragma once

#include "app/menudescriptionwidgetrepresentation.h"

// The row of the cascade's general settings; always shown.
class CascadeGeneralSetup : public MenuDescriptionWidgetRepresentation
{
    Q_OBJECT
public:
    explicit CascadeGeneralSetup(IFunctionUnit *functionUnit);
};
