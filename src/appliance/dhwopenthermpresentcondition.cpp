/*
 * Asks the appliance state whether the unit's node has a hot-water OpenTherm device; a null unit
 * passes a null node.
 */
#include "appliance/dhwopenthermpresentcondition.h"

#include "appliance/appliancestate.h"
#include "datapoints/ifunctionunit.h"

void DHWOpenThermPresentCondition::update(IFunctionUnit *functionUnit)
{
    INode *node = functionUnit ? functionUnit->getNode() : nullptr;
    value = ApplianceState::instance().isDHWOpenThermPresent(node) ? 1 : 0;
}
