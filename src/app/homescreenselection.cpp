#include "app/homescreenselection.h"

#include "datapoints/inode.h"

namespace {

HomeScreenInstallation &installation()
{
    // TODO(function-unit registry): read FunctionUnitMapper's getActiveNodes
    // and getFunctionUnitByType once the registry holds the nodes; until then
    // the installation has no active node.
    static HomeScreenInstallation current;
    return current;
}

QList<INode *> activeNodes()
{
    return installation().activeNodes ? installation().activeNodes() : QList<INode *>();
}

IFunctionUnit *functionUnitByType(uint16_t functionGroupId, int variant, int subtype)
{
    return installation().functionUnitByType ? installation().functionUnitByType(functionGroupId, variant, subtype)
                                             : nullptr;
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
    if (IFunctionUnit *unit = functionUnitByType(producer, cascadeManager, 3))
        return unit;
    return functionUnitByType(producer, cascadeManager, 4);
}

bool useGraphicalCascadeHomeScreen()
{
    const QList<INode *> nodes = activeNodes();
    for (INode *node : nodes) {
        if (node && node->getDeviceTypeHigh() == 0x19 && node->getDeviceTypeLow() == 0x0C)
            return isCascadeInstalled() != nullptr;
    }
    return false;
}
