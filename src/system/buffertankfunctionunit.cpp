/*
 * Gives the buffer tank unit's name and packed type, both worked out anew from the stored function
 * group on each call, so updateFunctionGroup changes both.
 */
#include "system/buffertankfunctionunit.h"

#include "system/genericfunctionunit.h"

BufferTankFunctionUnit::BufferTankFunctionUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup)
    : FunctionUnit(node)
    , m_functionGroup(std::move(functionGroup))
    , m_timeProgram(this)
{}

BufferTankFunctionUnit::~BufferTankFunctionUnit() = default;

QString BufferTankFunctionUnit::getName()
{
    // The name is looked up from the packed type, so it follows the function group.
    return GenericFunctionUnit::nameOf(getFunctionGroupType());
}

uint32_t BufferTankFunctionUnit::getFunctionGroupType()
{
    return GenericFunctionUnit::packedTypeOf(m_functionGroup);
}

void BufferTankFunctionUnit::updateFunctionGroup(const SystemDiscoveryFunctionGroup &functionGroup)
{
    m_functionGroup = functionGroup;
}
