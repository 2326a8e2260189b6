/*
 * Interprets the data-type codes of dictionary entries and builds numeric entries. narrowed and
 * byteWidth both switch on the same codes, so a raw 32-bit value and the space it takes agree for
 * each integer and enumeration type. The numeric entry constructor checks its code and only logs a
 * bad one.
 */
#include "dictionary/obdmetadatapoint.h"

#include "foundation/logger.h"

double ObdDataType::narrowed(uint32_t raw, uint32_t type)
{
    switch (type) {
    case I8:
        // The low byte is taken as signed: raw 0x000000FF gives -1, and raw 0x0000007F gives 127.
        return double(int8_t(uint8_t(raw & 0xFF)));
    case I16:
        return double(int16_t(uint16_t(raw & 0xFFFF)));
    case I32:
        return double(int32_t(raw));
    case U8:
    case Enumeration:
        // An enumeration is read like U8, from its low byte only.
        return double(raw & 0xFF);
    case U16:
        return double(raw & 0xFFFF);
    default:
        return double(raw);
    }
}

int ObdDataType::byteWidth(uint32_t type)
{
    switch (type) {
    case I8:
    case U8:
    case Enumeration:
        return 1;
    case I16:
    case U16:
        return 2;
    case I32:
    case U32:
        return 4;
    default:
        return 0;
    }
}

ObdMetaDataPoint::~ObdMetaDataPoint() = default;

ObdMetaDataPointNumeric::ObdMetaDataPointNumeric(uint32_t type, uint32_t index, uint32_t subIndex)
    : ObdMetaDataPoint(type)
{
    Index = index;
    SubIndex = subIndex;
    // Codes 2 to 8 (I8 to Real32) and 12 (U64) count as numeric. Any other code is logged, but the
    // entry is still built with that type.
    const bool numeric = (type >= ObdDataType::I8 && type <= ObdDataType::Real32) || type == ObdDataType::U64;
    if (!numeric)
        LOGF(LogLevel::Error, "Invalid numeric datatype: %d", static_cast<int>(type));
}
