#pragma once

class IFunctionUnit;

// One condition the visibility rules test: a value computed for a function
// unit and kept until the rules engine is told to forget it. The cached
// value is not tied to the unit it was computed for.
class ConditionValue
{
public:
    ConditionValue() = default;
    virtual ~ConditionValue();
    ConditionValue(const ConditionValue &) = delete;
    ConditionValue &operator=(const ConditionValue &) = delete;

    // The kept value, computed for the unit first when it was forgotten.
    int getValue(IFunctionUnit *functionUnit);
    // Forgets the value.
    void invalidate() { dirty = true; }
    bool isDirty() const { return dirty; }

protected:
    // Computes the value for the unit into `value`.
    virtual void update(IFunctionUnit *functionUnit) = 0;

    int value = -1;
    bool dirty = true;
};
