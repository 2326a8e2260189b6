#pragma once

#include "dictionary/obdtext.h"

#include <cstdint>

// Data type codes of dictionary entries and structure fields; 1 to 10 follow
// the basic data types of CiA 301.
namespace ObdDataType {
enum : uint32_t {
    Unknown = 0,
    Bit = 1,
    I8 = 2,
    I16 = 3,
    I32 = 4,
    U8 = 5,
    U16 = 6,
    U32 = 7,
    Real32 = 8,
    VisibleString = 9,
    OctetString = 10,
    TimeOfDay = 11,
    U64 = 12,
    Enumeration = 13,
    Structure = 14,
};

// A raw 32-bit value (or limit) seen as the type sees it: the low bytes,
// signed for the signed types.
double narrowed(uint32_t raw, uint32_t type);
// The bytes a value of an integer or enumeration type takes; 0 for others.
int byteWidth(uint32_t type);
}

class Enum;
class Structure;

// One datapoint entry of the object dictionary. Kinds are told apart by
// dynamic cast. The entries a reader makes live in their dictionary's arena,
// texts included (see ObdText); the dictionary destroys them.
class ObdMetaDataPoint
{
public:
    explicit ObdMetaDataPoint(uint32_t type) : dataType(type) {}
    virtual ~ObdMetaDataPoint();

    // Index × 65536 + SubIndex, in 32 bits.
    uint32_t key() const { return (Index << 16) | SubIndex; }
    static uint32_t makeKey(uint32_t index, uint32_t subIndex) { return (index << 16) | subIndex; }

    // Numbers and flags first, texts after: no padding between them.
    uint32_t dataType;
    uint32_t Index = 0;
    uint32_t SubIndex = 0;
    uint32_t MaxArraySize = 0;
    bool IsArray = false;
    bool isReadOnly = false;
    ObdText Name;
    ObdText FriendlyName;
    ObdText Class;
    ObdText Description;
    ObdText ShortDescription;
    ObdText MediumDescription;
    ObdText LongDescription;
};

class ObdMetaDataPointNumeric : public ObdMetaDataPoint
{
public:
    ObdMetaDataPointNumeric(uint32_t type, uint32_t index, uint32_t subIndex);

    ObdText Unit;
    double Gain = 0.0;
    ObdText DisplayGroup;
    ObdText OutOfRangeEnumValue;
};

class ObdMetaDataPointEnum : public ObdMetaDataPoint
{
public:
    ObdMetaDataPointEnum() : ObdMetaDataPoint(ObdDataType::Enumeration) {}

    ObdText EnumName;
    Enum *enumeration = nullptr; // not owned
};

class ObdMetaDataPointString : public ObdMetaDataPoint
{
public:
    explicit ObdMetaDataPointString(uint32_t type = ObdDataType::VisibleString) : ObdMetaDataPoint(type) {}

    uint32_t Length = 0;
};

class ObdMetaDataPointStructure : public ObdMetaDataPoint
{
public:
    ObdMetaDataPointStructure() : ObdMetaDataPoint(ObdDataType::Structure) {}

    ObdText StructName;
    Structure *structure = nullptr; // not owned
};

class ObdMetaDataPointTimestamp : public ObdMetaDataPoint
{
public:
    ObdMetaDataPointTimestamp() : ObdMetaDataPoint(ObdDataType::TimeOfDay) {}
};

class ObdMetaDataPointUnknown : public ObdMetaDataPoint
{
public:
    ObdMetaDataPointUnknown() : ObdMetaDataPoint(ObdDataType::Unknown) {}
};
