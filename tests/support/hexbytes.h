#pragma once

#include <QByteArray>

// Bytes written as hexadecimal digits.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
