#pragma once

#include "appliance/conditionvalue.h"

class INodeProvider;

// 1 when the master node of line 0 supports cooling, else 0 (also without a
// master node). The unit plays no part.
class CoolingEnabledCondition : public ConditionValue
{
public:
    // Where the master node is found; null (the default) stands for the
    // registry. Not owned.
    void setNodeProvider(INodeProvider *nodes) { m_nodes = nodes; }

protected:
    void update(IFunctionUnit *functionUnit) override;

private:
    INodeProvider *m_nodes = nullptr;
};
