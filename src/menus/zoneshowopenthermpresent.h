#pragma once

#include "app/widgetrepresentation.h"

// A read-only row telling that an OpenTherm device runs the zone; shown only
// then.
class ZoneShowOpenThermPresent : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ZoneShowOpenThermPresent(IFunctionUnit *functionUnit);

    // Opens nothing.
    void onSelected() override;
};
