#pragma once

#include "dictionary/datapointproperties.h"

#include <QByteArray>

#include <cstdint>

// Raw bus numbers of a numeric datapoint, for tests that set its limits and
// value on a fake bus.

// A properties record with raw limits and step (before the gain).
inline DatapointProperties rawProperties(uint16_t index, uint8_t subIndex, int32_t minimum, int32_t maximum,
                                         uint8_t step)
{
    DatapointProperties properties;
    properties.objectIndex = index;
    properties.subIndex = subIndex;
    properties.minimum = minimum;
    properties.maximum = maximum;
    properties.increment = step;
    return properties;
}

// A raw 8-bit value as the bus carries it.
inline QByteArray u8(uint8_t value)
{
    return QByteArray(1, char(value));
}

// A string value as the bus carries it: its bytes and a closing NUL.
inline QByteArray nulTerminated(const char *value)
{
    return QByteArray(value) + '\0';
}

// A raw 16-bit value as the bus carries it (little-endian).
inline QByteArray raw16Bytes(int value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
    return bytes;
}

// A properties record of a writable menu datapoint: limit 100, write level 1.
inline DatapointProperties menuRecord(uint16_t index, uint8_t subIndex = 0)
{
    DatapointProperties record;
    record.objectIndex = index;
    record.subIndex = subIndex;
    record.maximum = 100;
    record.writeAccessLevel = 1;
    return record;
}
