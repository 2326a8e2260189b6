#pragma once

#include "system/functionunit.h"
#include "system/systemdiscoveryfunctiongroup.h"
#include "system/timeprogrambuffertank.h"

// A buffer tank's function group (0x0501 on side B) with its one time
// program; the configuration assembler builds it for such records.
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
