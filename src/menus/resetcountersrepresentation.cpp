/*
 * A settings row that resets the energy counters: selecting it opens a confirm screen on a reset
 * model made for the unit's node, and a row without a unit ignores the selection.
 */
#include "menus/resetcountersrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/ifunctionunit.h"

ResetCountersRepresentation::ResetCountersRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "ENERGY_CONSUMPTION_RESET_TITLE", "ENERGY_CONSUMPTION_RESET_DESCRIPTION");
    // Rows sort by falling order value, so 0.69 places this row after any row with a higher order.
    setOrder(0.69F);
}

void ResetCountersRepresentation::onSelected()
{
    if (!functionUnit())
        return;
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("ResetCountersDataModel"),
                                                            functionUnit()->getNode()),
               QStringLiteral("ConfirmScreen"));
}
