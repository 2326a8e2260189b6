#pragma once

#include "appliance/conditionvalue.h"

// 1 when the status record of the unit's node reports a hot-water OpenTherm
// device, else 0.
class DHWOpenThermPresentCondition : public ConditionValue
{
protected:
    void update(IFunctionUnit *functionUnit) override;
};
