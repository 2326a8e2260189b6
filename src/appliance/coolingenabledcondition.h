#pragma once

#include "appliance/conditionvalue.h"

// 1 when the master node of line 0 supports cooling, else 0 (also without a
// master node). The unit plays no part.
class CoolingEnabledCondition : public ConditionValue
{
protected:
    void update(IFunctionUnit *functionUnit) override;
};
