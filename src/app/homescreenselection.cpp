/*
 * Decides whether the graphical cascade home screen applies by asking the installation through a
 * replaceable pair of callbacks. Each helper uses its callback when one is set and falls back to
 * FunctionUnitMapper otherwise, so either callback can be replaced alone.
 */
#include "app/homescreenselection.h"

#include "datapoints/inode.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

namespace {

HomeScreenInstallation &installation()
{
    static HomeScreenInstallation current;
    return current;
}

QList<INode *> activeNodes()
{
    if (installation().activeNodes)
        return installation().activeNodes();
    return FunctionUnitMapper::instance()->getActiveNodes();
}

IFunctionUnit *functionUnitByType(uint16_t functionGroupId, int variant, int subtype)
{
    if (installation().functionUnitByType)
        return installation().functionUnitByType(functionGroupId, variant, subtype);
    return FunctionUnitMapper::instance()->getFunctionUnitByType(functionGroupId, variant, subtype);
}

} // namespace

void setHomeScreenInstallation(HomeScreenInstallation replacement)
{
    installation() = std::move(replacement);
}

IFunctionUnit *isCascadeInstalled()
{
    const uint16_t producer = 0x1001;
    const int cascadeManager = 2;
    // Subtype 3 is preferred; subtype 4 is tried only when no subtype-3 unit exists.
    if (IFunctionUnit *unit = functionUnitByType(producer, cascadeManager, 3))
        return unit;
    return functionUnitByType(producer, cascadeManager, 4);
}

bool useGraphicalCascadeHomeScreen()
{
    const QList<INode *> nodes = activeNodes();
    for (INode *node : nodes) {
        // The first matching node decides, and its answer depends only on whether a cascade
        // manager unit exists, not on which node matched.
        if (node && node->getDeviceTypeHigh() == 0x19 && node->getDeviceTypeLow() == 0x0C)
            return isCascadeInstalled() != nullptr;
    }
    return false;
}
