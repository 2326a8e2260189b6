#pragma once

#include "app/staticmenurepresentation.h"

// The row of the installation's cost calculation menu; it applies only to an
// installation with a heat-pump producer.
class CostCalculationMenuRepresentation : public StaticMenuRepresentation
{
    Q_OBJECT
public:
    // The unit is not used: the menu is the installation's. The menu
    // builders hand every row their unit.
    explicit CostCalculationMenuRepresentation(IFunctionUnit *functionUnit = nullptr);

    // A producer unit of function group 0x1001, variant 1, subtype 0x41.
    bool isAvailable() override;
};
