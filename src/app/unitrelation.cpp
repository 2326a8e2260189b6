#include "app/unitrelation.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "system/functionunit.h"

#include <algorithm>

// Compares each function unit the node lists, converted to the interface type, with the given unit
// by address; null entries in the list never match.
bool nodeHoldsFunctionUnit(INode *node, IFunctionUnit *functionUnit)
{
    if (!node || !functionUnit)
        return false;
    const QList<FunctionUnit *> units = node->getFunctionUnits(false);
    return std::any_of(units.cbegin(), units.cend(), [functionUnit](FunctionUnit *unit) {
        return unit && static_cast<IFunctionUnit *>(unit) == functionUnit;
    });
}
