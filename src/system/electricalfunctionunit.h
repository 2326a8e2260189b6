#pragma once

#include "system/functionunit.h"
#include "system/systemdiscoveryfunctiongroup.h"
#include "system/timeprogramelectricaldemand.h"
#include "system/timeprogrampower.h"

// The electrical function group of a node (0x1001, type 5, side B): its
// datapoints sit at sub-index 1, and it has a demand and a power program.
// It is no consumer: its time program and activity are null.
class ElectricalFunctionUnit : public FunctionUnit
{
public:
    static constexpr int OwnSubIndex = 1;

    ElectricalFunctionUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup);
    ~ElectricalFunctionUnit() override;

    int getSubIndex() override { return OwnSubIndex; }
    // The dictionary's short text of the group.
    QString getName() override;
    uint32_t getFunctionGroupType() override;

    void updateFunctionGroup(const SystemDiscoveryFunctionGroup &functionGroup);
    const SystemDiscoveryFunctionGroup &getFunctionGroup() const { return m_functionGroup; }
    TimeProgramElectricalDemand *getDemandTimeProgram() { return &m_demandProgram; }
    TimeProgramPower *getPowerTimeProgram() { return &m_powerProgram; }

private:
    SystemDiscoveryFunctionGroup m_functionGroup;
    TimeProgramElectricalDemand m_demandProgram;
    TimeProgramPower m_powerProgram;
};
