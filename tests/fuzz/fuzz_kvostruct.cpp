// A structure value from any bytes under any layout: every field read as a
// number and as text, then written with numbers of every form. Input: the
// number of fields; per field its kind (plain, numeric, enumeration, string),
// type code, bit offset (2 bytes, or 4 after a choice byte from 0xF0), bit
// length, gain choice (from 0x80: 8 bytes of a double follow); the number of
// writes, per write the field (-1 to the field count), the form and the
// number (4 bytes, or 8 for a double); then the value's bytes.

#include "../support/fakestructuredatapoint.h"
#include "datapoints/kvostruct.h"
#include "datapoints/structconversion.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const KVOstruct &value)
{
    Bytes raw;
    StructConversion::toBytes(raw, value);
    return raw;
}

// Only I8, I16 and I32 fields get sign-extended in checkRead; every other type code is read as
// unsigned.
bool isSignedType(uint32_t type)
{
    return type == ObdDataType::I8 || type == ObdDataType::I16 || type == ObdDataType::I32;
}

// Index of the byte holding the field's last bit, computed in 64 bits so a 32-bit offset plus
// length cannot wrap; for example, offset 12 and length 8 give (12+8-1)/8 = 2. Callers check the
// length is nonzero before using it.
uint64_t lastByteOf(const StructureField *field)
{
    return (uint64_t(field->BitOffset) + field->BitLength - 1) / 8;
}

// Bits count from the least significant bit of byte 0 upward, and a bit past the end of the bytes
// reads as 0.
bool bitAt(const Bytes &bytes, uint64_t bit)
{
    return bit / 8 < bytes.size() && (bytes[bit / 8] >> (bit % 8)) & 1;
}

void checkRead(const KVOstruct &value, int index, const StructureField *field, const Bytes &bytes)
{
    bool ok = false;
    const int64_t raw = value.valueInt(index, &ok);
    const uint32_t length = field->BitLength;
    // A read succeeds only for a nonempty field whose last byte lies inside the value and which
    // spans at most 7 bytes. For example, offset 3 and length 56 span bytes 0 to 7, which is eight
    // bytes, so that read fails.
    const bool readable = length > 0 && lastByteOf(field) < bytes.size() &&
                          lastByteOf(field) - field->BitOffset / 8 + 1 <= 7;
    FUZZ_CHECK(ok == readable);
    if (ok) {
        // Bit by bit, sign-extended for the signed types.
        uint64_t expected = 0;
        // Since a readable field spans at most 7 bytes, its length is at most 56, so every shift
        // here stays below 64.
        for (uint32_t i = 0; i < length; ++i)
            expected |= uint64_t(bitAt(bytes, uint64_t(field->BitOffset) + i)) << i;
        // For example, length 4 with bits 1010 gives 0xA; the top bit is set, so the bits above
        // are filled with ones, giving -6.
        if (isSignedType(field->dataType) && (expected >> (length - 1)) & 1)
            expected |= ~uint64_t(0) << length;
        FUZZ_CHECK(raw == int64_t(expected));
    } else {
        // A failed read must also return -1.
        FUZZ_CHECK(raw == -1);
    }
    // All four format and unit combinations are only exercised here; just the plain text of the
    // integer types is compared below.
    for (bool formatted : {false, true}) {
        for (bool withUnit : {false, true})
            value.value(index, formatted, withUnit);
    }
    if (ok && field->dataType >= ObdDataType::I8 && field->dataType <= ObdDataType::U32)
        FUZZ_CHECK(value.value(index, false, false) == QString::number(raw));
    value.getFieldMin(index);
    value.getFieldMax(index);
}

// Bits outside the field kept their values; new bytes outside it are zero.
void checkOutside(const Bytes &before, const Bytes &after, const StructureField *field)
{
    const uint64_t first = field->BitOffset / 8;
    const uint64_t last = lastByteOf(field);
    for (uint64_t i = 0; i < after.size(); ++i) {
        if (i >= first && i <= last)
            continue;
        // A byte outside the field's byte range keeps its old value, or is 0 if the write grew the
        // value to reach it.
        FUZZ_CHECK(after[i] == (i < before.size() ? before[i] : 0));
    }
    // Inside the field's first and last bytes, every bit outside the field is compared, stopping
    // at the end of the new bytes.
    for (uint64_t bit = first * 8; bit < (last + 1) * 8 && bit / 8 < after.size(); ++bit) {
        if (bit >= field->BitOffset && bit < uint64_t(field->BitOffset) + field->BitLength)
            continue;
        FUZZ_CHECK(bitAt(after, bit) == bitAt(before, bit));
    }
}

void checkWrite(KVOstruct &value, int index, const StructureField *field, int form, uint64_t number)
{
    const Bytes before = bytesOf(value);
    // Form 0 passes the number as signed 32 bits and form 1 as unsigned. Form 2 reuses its 8 bytes
    // as a double, which may be NaN or infinite.
    if (form == 0)
        value.setValue(index, int32_t(uint32_t(number)));
    else if (form == 1)
        value.setValue(index, uint32_t(number));
    else {
        double real;
        std::memcpy(&real, &number, sizeof real);
        value.setValue(index, real);
    }
    const Bytes after = bytesOf(value);
    // An index of -1 or of the field count has no field, and a write to it must leave every byte
    // as it was.
    if (!field) {
        FUZZ_CHECK(after == before);
        return;
    }
    const uint32_t length = field->BitLength;
    // Writes are accepted only for fields of 1 to 32 bits whose last byte lies below MaxBytes; any
    // other write must change nothing.
    const bool writable = length >= 1 && length <= 32 && lastByteOf(field) < uint64_t(KVOstruct::MaxBytes);
    if (!writable) {
        FUZZ_CHECK(after == before);
        return;
    }
    // A write never shrinks the bytes, and grows them only up to the field.
    FUZZ_CHECK(after.size() >= before.size());
    FUZZ_CHECK(after.size() == before.size() || after.size() == lastByteOf(field) + 1);
    checkOutside(before, after, field);
    // For the double form only the bits outside the field are checked; the stored bits are not
    // predicted.
    if (form == 2)
        return;
    uint32_t expected = uint32_t(number);
    // A one-bit field holds 1 for form 0 only if the number is positive as signed, and for form 1
    // if it is nonzero. For example, 0xFFFFFFFF gives -1 and thus 0 for form 0, but 1 for form 1.
    if (length == 1)
        expected = form == 0 ? int32_t(uint32_t(number)) > 0 : expected != 0;
    // Otherwise the field holds the low length bits of the number, least significant first.
    for (uint32_t i = 0; i < length; ++i)
        FUZZ_CHECK(bitAt(after, uint64_t(field->BitOffset) + i) == bool((expected >> i) & 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const double gains[] = {1.0, 0.1, 0.01, 0.5, 10.0, 0.0, -0.5, 0.001};
    static const char *const enumNames[] = {"Mode", "NoSuchEnumeration"};
    static const char *const units[] = {"", "°C", "HoursMinutes", "%"};
    loadFuzzDictionary();
    FuzzReader in(data, size);

    FakeStructureDataPoint dp;
    const int fieldCount = in.byte() % 9;
    for (int i = 0; i < fieldCount; ++i) {
        const uint8_t kind = in.byte();
        const uint32_t type = in.byte() % 16;
        // The choice byte is consumed either way: below 0xF0 a 2-byte offset follows, otherwise a
        // 4-byte one.
        const uint32_t offset = in.byte() < 0xF0 ? in.integer<uint16_t>() : in.integer<uint32_t>();
        const uint32_t length = in.byte();
        const uint8_t gainChoice = in.byte();
        const double gain = gainChoice < 0x80 ? gains[gainChoice % 8] : in.real();
        // The low two bits of kind pick the field kind; kind / 4 picks the unit or the enumeration
        // name.
        switch (kind % 4) {
        case 0:
            dp.addField(type, offset, length, QStringLiteral("Field%1").arg(i));
            break;
        case 1: {
            StructureFieldNumeric *field = dp.addNumeric(type, offset, length, gain, units[kind / 4 % 4]);
            field->Name = QStringLiteral("Zahl-\u00e4%1").arg(i);
            break;
        }
        case 2:
            dp.addEnum(offset, length, enumNames[kind / 4 % 2])->dataType = type;
            break;
        default:
            dp.addString(type, offset, length);
            break;
        }
    }
    struct Write
    {
        int index;
        int form;
        uint64_t number;
    };
    std::vector<Write> writes(in.byte() % 8);
    for (Write &write : writes) {
        // The index runs from -1 to the field count, so both ends with no field are reached. For
        // example, with 3 fields, byte % 5 - 1 gives -1 to 3.
        write.index = in.byte() % (fieldCount + 2) - 1;
        write.form = in.byte() % 3;
        write.number = write.form == 2 ? in.integer<uint64_t>() : in.integer<uint32_t>();
    }
    // The layout and writes are read first; the remaining bytes are the value.
    const QByteArray rest = in.rest();

    KVOstruct value(&dp);
    StructConversion::fromBytes(value, Bytes(rest.constBegin(), rest.constEnd()));
    FUZZ_CHECK(value.size() == fieldCount);
    const Bytes bytes = bytesOf(value);
    for (int i = -1; i <= fieldCount; ++i) {
        const StructureField *field = i >= 0 && i < fieldCount ? dp.layout.fields.at(i) : nullptr;
        FUZZ_CHECK(value.getStructField(i) == field);
        if (field) {
            checkRead(value, i, field, bytes);
        } else {
            bool ok = true;
            FUZZ_CHECK(value.valueInt(i, &ok) == -1 && !ok);
            FUZZ_CHECK(value.value(i, true, true).isNull());
        }
    }

    // Writes apply in order, each checked against the bytes just before it.
    for (const Write &write : writes) {
        const StructureField *field = write.index >= 0 && write.index < fieldCount ? dp.layout.fields.at(write.index)
                                                                                   : nullptr;
        checkWrite(value, write.index, field, write.form, write.number);
    }
    const Bytes written = bytesOf(value);
    // Writes grow the value only up to MaxBytes, so it can end larger than the input only up to
    // that bound.
    FUZZ_CHECK(written.size() <= std::max(bytes.size(), size_t(KVOstruct::MaxBytes)));
    // Each field must read from the final bytes exactly as it would from freshly loaded ones.
    for (int i = 0; i < fieldCount; ++i)
        checkRead(value, i, dp.layout.fields.at(i), written);
    return 0;
}
