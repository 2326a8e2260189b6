#pragma once

#include <QString>

#include <cstdint>

class StructureField;

// A structure value: several fields packed at bit positions of one byte string.
// Every operation takes the field's position in the layout's field list.
class IKVOstruct
{
public:
    virtual ~IKVOstruct() = default;

    // Number of fields of the layout.
    virtual int size() const = 0;
    // Smallest and largest scaled value a numeric field (types I8 to U32) can
    // hold; -1.0 for both for any other field.
    virtual double getFieldMin(int index) const = 0;
    virtual double getFieldMax(int index) const = 0;
    // The field as text: unformatted the raw number; formatted the scaled
    // value (with its unit when asked), the enumeration text, the string or
    // the date and time. A null text when the field cannot be read.
    virtual QString value(int index, bool formatted, bool withUnit) const = 0;
    // The field's raw number, sign-extended for the signed types.
    virtual int64_t valueInt(int index, bool *ok) const = 0;
    // A scaled value, divided by the field's gain and rounded.
    virtual void setValue(int index, double value) = 0;
    // A raw number, cut to the field's bits.
    virtual void setValue(int index, int32_t raw) = 0;
    virtual void setValue(int index, uint32_t raw) = 0;
    // Null when the index names no field.
    virtual const StructureField *getStructField(int index) const = 0;
};
