/*
 * Reads and writes the fields of a structure value in place in its byte vector, using the bit
 * offset, bit length and data type that the bound datapoint's layout gives for each field. A read
 * gathers the field's bytes into one little-endian 64-bit word, then shifts, masks and
 * sign-extends it; value() turns that into text for numbers, enumerations, strings and times of
 * day. A write goes from setValue(double) through the int32 and uint32 overloads, which grow the
 * bytes when needed. The new bits are then merged into the existing bytes, so neighbouring fields
 * keep theirs.
 */
#include "datapoints/kvostruct.h"

#include "datapoints/conversions.h"
#include "datapoints/imetadatapointstructure.h"
#include "dictionary/datapointvaluetext.h"
#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/kvodate.h"
#include "foundation/logger.h"

#include <cmath>

namespace {

// The most bytes a non-string field may cover when it is read as a number; with the shift, its
// bits must still fit the 64-bit word that gather builds.
constexpr int MaxReadSpan = 7;
// Byte length of the bus time-of-day form that value() rebuilds from a field's raw number.
constexpr int TimeOfDayBytes = 6;

// Where a field of at least one bit lies. Computed in 64 bits, so that no
// offset wraps round to the start of the value.
struct Span
{
    uint64_t first;
    uint64_t last;
    unsigned shift;

    uint64_t length() const { return last - first + 1; }
};

// Example: a field at bit offset 13 with 5 bits covers bits 13 to 17, so first is byte 1, last is
// byte 2 and the shift is 5. Callers rule out fields of 0 bits first.
Span spanOf(const StructureField *field)
{
    const uint64_t offset = field->BitOffset;
    return {offset / 8, (offset + field->BitLength - 1) / 8, unsigned(offset % 8)};
}

// Shifting a 64-bit 1 by 64 is undefined in C++, so a count of 64 or more gives all ones directly.
uint64_t lowBits(unsigned count)
{
    return count >= 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1;
}

bool isSignedType(uint32_t type)
{
    return type == ObdDataType::I8 || type == ObdDataType::I16 || type == ObdDataType::I32;
}

bool isStringType(uint32_t type)
{
    return type == ObdDataType::VisibleString || type == ObdDataType::OctetString;
}

// The span's bytes as one little-endian number; the span holds at most 8.
uint64_t gather(const std::vector<unsigned char> &bytes, const Span &span)
{
    // Walks from the last byte down to the first, so the first byte ends lowest: bytes 0x34 0x12
    // give 0x1234. The post-decrement test stops at a first byte of 0 without the unsigned index
    // wrapping.
    uint64_t word = 0;
    for (uint64_t i = span.last + 1; i-- > span.first;)
        word = (word << 8) | bytes[i];
    return word;
}

} // namespace

KVOstruct::KVOstruct(IMetaDataPointStructure *metaDataPoint)
    : metaDataPoint(metaDataPoint)
{}

// Returns 0 when the value is bound to no datapoint, as a default-constructed one is.
int KVOstruct::size() const
{
    if (!metaDataPoint) {
        LOGF(LogLevel::Critical, "No MetaDataPointStructure loaded");
        return 0;
    }
    return metaDataPoint->getStructure().fields.size();
}

// The bounds check goes through size(), so an unbound value gets null for every index.
const StructureField *KVOstruct::getStructField(int index) const
{
    if (index >= 0 && index < size())
        return metaDataPoint->getStructure().fields.at(index);
    LOGF(LogLevel::Error, "Bad Index!");
    return nullptr;
}

// Every failure returns -1 with ok false, and -1 is also a valid signed field value, so callers
// must go by ok.
int64_t KVOstruct::valueInt(int index, bool *ok) const
{
    if (ok)
        *ok = false;
    if (index == -1)
        return -1;
    const StructureField *field = getStructField(index);
    if (!field) {
        LOGF(LogLevel::Warning, "Accessing CANstruct with invalid index:%d", index);
        return -1;
    }
    // A field without bits has nothing to read.
    if (field->BitLength == 0)
        return -1;
    const Span span = spanOf(field);
    if (span.last >= bytes.size()) {
        LOGF(LogLevel::Warning, "requesting invalid data from CANstruct! (byte:%d, but only %d bytes avaliable)",
             int(span.last), int(bytes.size()));
        return -1;
    }
    if (span.length() > MaxReadSpan)
        return -1;

    uint64_t raw = (gather(bytes, span) >> span.shift) & lowBits(field->BitLength);
    // Example: an I8 field of 4 bits holding 0b1010 reads raw 10. Its top bit is set, so every bit
    // above it is filled in and the result is -6.
    if (isSignedType(field->dataType) && (raw >> (field->BitLength - 1)) & 1)
        raw |= ~lowBits(field->BitLength);
    if (ok)
        *ok = true;
    return int64_t(raw);
}

QString KVOstruct::value(int index, bool formatted, bool withUnit) const
{
    if (!metaDataPoint) {
        LOGF(LogLevel::Critical, "No MetaDataPointStructure loaded");
        return QStringLiteral("");
    }
    if (index == -1)
        return QString();
    const StructureField *field = getStructField(index);
    bool ok = false;
    // The numeric read runs for strings too. A string wider than 7 bytes fails it, which is why
    // wholeString is checked next.
    const int64_t raw = valueInt(index, &ok);
    // A string longer than a number is read all the same, when its bytes are
    // all there.
    const bool wholeString = field && isStringType(field->dataType) && field->BitLength > 0 &&
                             spanOf(field).last < bytes.size();
    if (!field || (!ok && !wholeString)) {
        LOGF(LogLevel::Warning, "Accessing CANstruct with invalid index:%d", index);
        return QString();
    }

    switch (field->dataType) {
    case ObdDataType::I8:
    case ObdDataType::I16:
    case ObdDataType::I32:
    case ObdDataType::U8:
    case ObdDataType::U16:
    case ObdDataType::U32:
    case ObdDataType::U64: {
        // Unformatted numbers are the raw number, with no gain or unit applied.
        if (!formatted)
            return QString::number(raw);
        const auto *numeric = dynamic_cast<const StructureFieldNumeric *>(field);
        // A field without a numeric description is shown with gain 1 and no unit.
        const double gain = numeric ? numeric->Gain : 1.0;
        const QString unit = numeric && withUnit ? numeric->Unit : QString();
        return formatDataPointValueWithUnit(qint64(raw), gain, unit, -1, true);
    }
    case ObdDataType::Enumeration: {
        if (!formatted)
            return QString::number(raw);
        const auto *enumField = dynamic_cast<const StructureFieldEnum *>(field);
        return ObjectDictionaryHelper::getInstance()->getEnumDescription(enumField ? enumField->EnumName : QString(),
                                                                         int(raw));
    }
    case ObdDataType::VisibleString:
    case ObdDataType::OctetString: {
        const Span span = spanOf(field);
        // Only whole bytes can be copied, so a string that does not start on a byte boundary is
        // shown empty.
        if (span.shift != 0) {
            LOGF(LogLevel::Warning, "STRANGE: unalligned string found!");
            return QStringLiteral("");
        }
        // Every byte of the span is copied as a Latin-1 character, NUL bytes included.
        return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data() + span.first), int(span.length()));
    }
    case ObdDataType::TimeOfDay: {
        // Splits the raw number back into six little-endian bytes, the form that BitfieldToKVODate
        // reads.
        std::vector<unsigned char> timeOfDay(TimeOfDayBytes);
        for (int i = 0; i < TimeOfDayBytes; ++i)
            timeOfDay[size_t(i)] = static_cast<unsigned char>(uint64_t(raw) >> (8 * i));
        KVODate date;
        BitfieldToKVODate(date, timeOfDay);
        return date.toLocalString();
    }
    default:
        return QString();
    }
}

double KVOstruct::getFieldMin(int index) const
{
    const auto *field = dynamic_cast<const StructureFieldNumeric *>(getStructField(index));
    // Only numeric fields with bits and a type from I8 to U32 in ObdDataType's order have a range;
    // any other field gives -1.
    if (!field || field->dataType < ObdDataType::I8 || field->dataType > ObdDataType::U32 || field->BitLength == 0)
        return -1.0;
    if (!isSignedType(field->dataType))
        return 0.0;
    // The floor of the positive product, then negated.
    return -std::floor(std::ldexp(1.0, int(field->BitLength) - 1) * field->Gain);
}

double KVOstruct::getFieldMax(int index) const
{
    const auto *field = dynamic_cast<const StructureFieldNumeric *>(getStructField(index));
    if (!field || field->dataType < ObdDataType::I8 || field->dataType > ObdDataType::U32 || field->BitLength == 0)
        return -1.0;
    const int valueBits = isSignedType(field->dataType) ? int(field->BitLength) - 1 : int(field->BitLength);
    // Example: an unsigned 8-bit field with gain 0.1 gives floor(255 * 0.1) = 25; a signed 8-bit
    // field with gain 1 gives 127.
    return std::floor((std::ldexp(1.0, valueBits) - 1.0) * field->Gain);
}

void KVOstruct::setValue(int index, double value)
{
    const StructureField *field = getStructField(index);
    if (!field) {
        LOGF(LogLevel::Warning, "Accessing CANstruct with invalid index:%d", index);
        return;
    }
    const auto *numeric = dynamic_cast<const StructureFieldNumeric *>(field);
    if (!numeric) {
        LOGF(LogLevel::Warning, "Not a Numeric StructField: %d", index);
        return;
    }
    const uint32_t type = numeric->dataType;
    if (type == ObdDataType::Unknown || (type >= ObdDataType::Real32 && type <= ObdDataType::Structure)) {
        LOGF(LogLevel::Critical, "TBD");
        return;
    }
    if (type > ObdDataType::U32)
        return;
    // No gain, no raw number; a quotient no 64-bit number holds is no value
    // either. std::round takes halves away from zero.
    if (numeric->Gain == 0.0)
        return;
    // Example: 21.5 with gain 0.5 rounds to raw 43.
    const double rounded = std::round(value / numeric->Gain);
    if (!std::isfinite(rounded) || rounded < -0x1p63 || rounded >= 0x1p63)
        return;
    // The low 32 bits; the field takes only its own bits of them.
    const uint32_t raw = uint32_t(uint64_t(int64_t(rounded)));
    // Signed types take the int32 overload, where a one-bit field stores whether the number is
    // positive, so -1 stores 0. Through the uint32 overload, -1 would store 1.
    if (type <= ObdDataType::I32)
        setValue(index, int32_t(raw));
    else
        setValue(index, raw);
}

void KVOstruct::setValue(int index, int32_t raw)
{
    // Looked up and reported here, so that a bad index is reported once.
    const StructureField *field = getStructField(index);
    if (!field) {
        LOGF(LogLevel::Warning, "Accessing CANstruct with invalid index:%d", index);
        return;
    }
    // A one-bit field holds whether the number is positive; a wider one takes
    // the number's low bits, as from an unsigned number.
    setValue(index, field->BitLength == 1 ? uint32_t(raw > 0) : uint32_t(raw));
}

void KVOstruct::setValue(int index, uint32_t raw)
{
    const StructureField *field = getStructField(index);
    if (!field) {
        LOGF(LogLevel::Warning, "Accessing CANstruct with invalid index:%d", index);
        return;
    }
    if (field->BitLength == 0 || field->BitLength > 32) {
        LOGF(LogLevel::Error, "Struct Memeber: %s has %d bits, but max 32 bits supported ",
             field->Name.toLocal8Bit().constData(), int(field->BitLength));
        return;
    }
    // Room is made first, so that writeBits can gather and scatter the whole span inside the
    // vector.
    if (!makeRoomFor(field))
        return;
    // A one-bit field stores 1 for any nonzero raw, so raw 2 stores 1 rather than its low bit 0.
    writeBits(field, field->BitLength == 1 ? uint32_t(raw != 0) : raw);
}

// The new bytes are zero, so fields not yet written read as 0.
bool KVOstruct::makeRoomFor(const StructureField *field)
{
    const Span span = spanOf(field);
    if (span.last >= uint64_t(MaxBytes))
        return false;
    if (span.last >= bytes.size())
        bytes.resize(size_t(span.last + 1), 0);
    return true;
}

// Read-modify-write: the bits of the span's current word outside the mask are kept, so fields
// sharing a byte stay intact. Example: 5 bits at offset 13 use mask 0x1F << 5 over bytes 1 and 2.
void KVOstruct::writeBits(const StructureField *field, uint32_t raw)
{
    const Span span = spanOf(field);
    const uint64_t mask = lowBits(field->BitLength) << span.shift;
    uint64_t word = gather(bytes, span);
    word = (word & ~mask) | ((uint64_t(raw) << span.shift) & mask);
    for (uint64_t i = span.first; i <= span.last; ++i) {
        bytes[i] = static_cast<unsigned char>(word);
        word >>= 8;
    }
}
