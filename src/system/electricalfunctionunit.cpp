/*
 * Gives the electrical function group a name and a packed type, both derived from its stored
 * discovery record through GenericFunctionUnit; updateFunctionGroup replaces that record, so name
 * and type follow the newest one.
 */
#include "system/electricalfunctionunit.h"

#include "system/genericfunctionunit.h"

ElectricalFunctionUnit::ElectricalFunctionUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup)
    : FunctionUnit(node)
    , m_functionGroup(std::move(functionGroup))
    , m_demandProgram(this)
    , m_powerProgram(this)
{}

ElectricalFunctionUnit::~ElectricalFunctionUnit() = default;

QString ElectricalFunctionUnit::getName()
{
    return GenericFunctionUnit::nameOf(getFunctionGroupType());
}

uint32_t ElectricalFunctionUnit::getFunctionGroupType()
{
    return GenericFunctionUnit::packedTypeOf(m_functionGroup);
}

void ElectricalFunctionUnit::updateFunctionGroup(const SystemDiscoveryFunctionGroup &functionGroup)
{
    m_functionGroup = functionGroup;
}
