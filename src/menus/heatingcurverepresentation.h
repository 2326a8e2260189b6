#pragma once

#include "app/widgetrepresentation.h"

// The heating-curve row of a zone: shown to an installer when the zone's flow
// follows the outdoor temperature and no OpenTherm device controls it.
class HeatingCurveRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit HeatingCurveRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;
};
