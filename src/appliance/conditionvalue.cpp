/*
 * Returns the kept value and recomputes it only while marked dirty.
 */
#include "appliance/conditionvalue.h"

ConditionValue::~ConditionValue() = default;

int ConditionValue::getValue(IFunctionUnit *functionUnit)
{
    if (dirty)
        update(functionUnit);
    dirty = false;
    return value;
}
