#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// Identity of a function group: group id, variant (X, A, B = 0, 1, 2) and
// subtype, as written in a group number such as "FG3400_A_01".
struct FunctionGroupTypeId
{
    uint16_t id = 0;
    uint8_t variant = 0;
    uint8_t subtype = 0;

    FunctionGroupTypeId() = default;
    FunctionGroupTypeId(uint16_t groupId, uint8_t groupVariant, uint8_t groupSubtype)
        : id(groupId), variant(groupVariant), subtype(groupSubtype)
    {
    }
    explicit FunctionGroupTypeId(const QString &number);

    // Group id in bits 15-0, variant in bits 23-16, subtype in bits 31-24.
    uint32_t toKey() const { return uint32_t(id) | (uint32_t(variant) << 16) | (uint32_t(subtype) << 24); }
    static FunctionGroupTypeId fromKey(uint32_t key)
    {
        return FunctionGroupTypeId(uint16_t(key & 0xFFFF), uint8_t((key >> 16) & 0xFF), uint8_t(key >> 24));
    }

    bool operator==(const FunctionGroupTypeId &other) const
    {
        return id == other.id && variant == other.variant && subtype == other.subtype;
    }
    bool operator!=(const FunctionGroupTypeId &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(FunctionGroupTypeId)
