/*
 * Builds a read-only row showing the unit's parent device name, gated by an installer rule.
 */
#include "menus/parentdevice.h"

#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"

ParentDevice::ParentDevice(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "ZONE_PARENT_DEVICE_NAME", "ZONE_PARENT_DEVICE_NAME_DESCRIPTION");
    // The row applies only while the installer condition is greater than 1.
    appendRule(RuleCombination::OR, &RulesEngine::instance().installerCondition, RuleComparison::GREATER, 1);
    setOrder(0.1F);
    setReadOnly(true);
    setItemType(DATAPOINT_READONLY);
    // Without a unit or a node, no value is set.
    INode *node = functionUnit ? functionUnit->getNode() : nullptr;
    if (node)
        setValue(node->getDisplayName());
}
