#pragma once

#include "system/functionunit.h"
#include "system/systemdiscoveryfunctiongroup.h"
#include "system/timeprogrambuffertank.h"

// A buffer tank's function group with its one time program. No discovery
// builds it yet; it is ready for the installations that have one.
class BufferTankFunctionUnit : public FunctionUnit
{
public:
    BufferTankFunctionUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup);
    ~BufferTankFunctionUnit() override;

    int getSubIndex() override { return 0; }
    ITimeProgram *getTimeProgram() override { return &m_timeProgram; }
    // The dictionary's short text of the group.
    QString getName() override;
    uint32_t getFunctionGroupType() override;

    void updateFunctionGroup(const SystemDiscoveryFunctionGroup &functionGroup);
    const SystemDiscoveryFunctionGroup &getFunctionGroup() const { return m_functionGroup; }

private:
    SystemDiscoveryFunctionGroup m_functionGroup;
    TimeProgramBufferTank m_timeProgram;
};
