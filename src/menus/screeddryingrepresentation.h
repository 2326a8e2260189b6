#pragma once

#include "app/widgetrepresentation.h"

// The screed drying row of a zone, for an installer. Its value is the text of
// the zone's first screed drying setting (0x344D) when the row was made.
class ScreedDryingRepresentation : public WidgetRepresentation
{
    Q_OBJECT
public:
    explicit ScreedDryingRepresentation(IFunctionUnit *functionUnit);

    void onSelected() override;

private:
    void updateScreedDryingValue();
};
