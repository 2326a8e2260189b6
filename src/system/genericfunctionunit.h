#pragma once

#include "system/functionunit.h"
#include "system/systemdiscoveryfunctiongroup.h"

// Any other function group of a node (outdoor sensor, pumps, ...): its record,
// its dictionary name and its type, and the base's datapoint view.
class GenericFunctionUnit : public FunctionUnit
{
    Q_OBJECT
public:
    GenericFunctionUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup);
    ~GenericFunctionUnit() override;

    // The dictionary's short text of the group.
    QString getName() override;
    // The group number read as hexadecimal | side << 16 | type << 24.
    uint32_t getFunctionGroupType() override;

    void updateFunctionGroup(const SystemDiscoveryFunctionGroup &functionGroup);
    const SystemDiscoveryFunctionGroup &getFunctionGroup() const { return m_functionGroup; }

    // The packed type and the dictionary's short text of a group record, as
    // the units of plain function groups give them.
    static uint32_t packedTypeOf(const SystemDiscoveryFunctionGroup &functionGroup);
    static QString nameOf(uint32_t packedType);

private:
    SystemDiscoveryFunctionGroup m_functionGroup;
};
