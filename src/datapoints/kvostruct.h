#pragma once

#include "datapoints/ikvostruct.h"

#include <vector>

class IMetaDataPointStructure;

// The value of a structure datapoint: the bytes as on the bus, with the
// datapoint whose layout tells where the fields are. Bit b of the value is bit
// b mod 8 of byte b div 8. A value must not outlive its datapoint.
class KVOstruct : public IKVOstruct
{
public:
    // The largest value a field may reach into: a bus value carries at most
    // this many bytes, so a field beyond them is a broken layout.
    static constexpr int MaxBytes = 65535;

    KVOstruct() = default;
    explicit KVOstruct(IMetaDataPointStructure *metaDataPoint);

    int size() const override;
    double getFieldMin(int index) const override;
    double getFieldMax(int index) const override;
    // Strings start on a byte boundary and may be of any length; every other
    // field spans at most 7 bytes.
    QString value(int index, bool formatted, bool withUnit) const override;
    int64_t valueInt(int index, bool *ok) const override;
    // Refused for a gain of 0 or a quotient no 64-bit number holds.
    void setValue(int index, double value) override;
    // Writing past the end grows the bytes with zeros; fields of more than 32
    // bits, of no bits or beyond MaxBytes are refused and leave them as they
    // were.
    void setValue(int index, int32_t raw) override;
    void setValue(int index, uint32_t raw) override;
    const StructureField *getStructField(int index) const override;

private:
    friend class StructConversion;

    // Grows the bytes up to the field's last byte; false when that lies
    // beyond MaxBytes. The field has 1 to 32 bits.
    bool makeRoomFor(const StructureField *field);
    void writeBits(const StructureField *field, uint32_t raw);

    IMetaDataPointStructure *metaDataPoint = nullptr; // not owned
    std::vector<unsigned char> bytes;
};
