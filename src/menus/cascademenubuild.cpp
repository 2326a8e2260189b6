/*
 * Holds the helpers that the cascade menu descriptions call while building their rows: a start
 * check that resets the rules engine, the unit's subtype taken from its function-group type, and
 * the lookup of the node's low-loss header unit.
 */
#include "menus/cascademenubuild.h"

#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "system/functionunit.h"

namespace {

constexpr uint16_t LowLossHeaderGroup = 0x0314;

} // namespace

bool startCascadeMenuBuild(IFunctionUnit *cascade)
{
    if (!cascade)
        return false;
    RulesEngine::instance().invalidate();
    return true;
}

int cascadeSubtype(IFunctionUnit *cascade)
{
    // The unit is dereferenced without a check, so callers must already have passed
    // startCascadeMenuBuild. For example, a type of 0x04012345 shifted right by 24 gives 4.
    return int(cascade->getFunctionGroupType() >> 24);
}

IFunctionUnit *cascadeHeaderUnit(IFunctionUnit *cascade)
{
    INode *node = cascade->getNode();
    // A unit without a node returns null instead of failing.
    return node ? node->getFunctionUnitByType(LowLossHeaderGroup, -1, -1) : nullptr;
}
