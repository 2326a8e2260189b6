/*
 * Gives a plain function group its packed type and dictionary name, both derived from the record
 * the unit keeps. updateFunctionGroup replaces that record, so later calls to getName and
 * getFunctionGroupType follow the new values.
 */
#include "system/genericfunctionunit.h"

#include "dictionary/objectdictionaryhelper.h"

GenericFunctionUnit::GenericFunctionUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup)
    : FunctionUnit(node)
    , m_functionGroup(std::move(functionGroup))
{}

GenericFunctionUnit::~GenericFunctionUnit() = default;

uint32_t GenericFunctionUnit::packedTypeOf(const SystemDiscoveryFunctionGroup &functionGroup)
{
    // For the id "1A", side 2 and type 3, the result is 0x1A | 0x20000 | 0x3000000 = 0x0302001A.
    // Text that is not hexadecimal reads as 0, and only the low 16 bits of the id are kept.
    const uint32_t id = QString::fromStdString(functionGroup.functionGroupID).toUInt(nullptr, 16) & 0xFFFF;
    return id | uint32_t(functionGroup.connectionSide) << 16 | uint32_t(functionGroup.functionGroupType) << 24;
}

QString GenericFunctionUnit::nameOf(uint32_t packedType)
{
    return ObjectDictionaryHelper::getInstance()->getFunctionGroupDescription(packedType,
                                                                              ObjectDictionaryHelper::ShortText);
}

QString GenericFunctionUnit::getName()
{
    return nameOf(getFunctionGroupType());
}

uint32_t GenericFunctionUnit::getFunctionGroupType()
{
    return packedTypeOf(m_functionGroup);
}

void GenericFunctionUnit::updateFunctionGroup(const SystemDiscoveryFunctionGroup &functionGroup)
{
    m_functionGroup = functionGroup;
}
