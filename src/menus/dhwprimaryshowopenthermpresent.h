#pragma once

#include "app/widgetrepresentation.h"

// A read-only row telling that a hot-water OpenTherm device runs the primary
// hot-water circuit; shown only then.
class DHWPrimaryShowOpenThermPresent : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit DHWPrimaryShowOpenThermPresent(IFunctionUnit *functionUnit);

    // Opens nothing.
    void onSelected() override;
};
