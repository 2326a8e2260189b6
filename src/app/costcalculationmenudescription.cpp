#include "app/costcalculationmenudescription.h"

CostCalculationMenuDescription::CostCalculationMenuDescription()
{
    setName(QStringLiteral("CostCalculation"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString CostCalculationMenuDescription::title() const
{
    return qtTrId("COST_CALCULATION_TITLE");
}

QString CostCalculationMenuDescription::description() const
{
    return qtTrId("COST_CALCULATION_DESCRIPTION");
}
