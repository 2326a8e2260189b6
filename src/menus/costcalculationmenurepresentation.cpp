/*
 * Makes the cost calculation row depend only on whether the installation has a heat-pump producer
 * unit.
 */
#include "menus/costcalculationmenurepresentation.h"

#include "system/installationanswers.h"

CostCalculationMenuRepresentation::CostCalculationMenuRepresentation(IFunctionUnit *functionUnit)
    : StaticMenuRepresentation(QStringLiteral("CostCalculation"), nullptr)
{
    Q_UNUSED(functionUnit)
}

bool CostCalculationMenuRepresentation::isAvailable()
{
    const uint16_t producer = 0x1001;
    const int producerVariant = 1;
    const int heatPump = 0x41;
    // Any matching unit is enough; a null answer hides the row.
    return installationFunctionUnitByType(producer, producerVariant, heatPump) != nullptr;
}
