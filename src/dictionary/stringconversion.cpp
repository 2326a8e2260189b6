/*
 * Converts between QString and UTF-8 std::string, cutting each side at its first NUL byte; decode
 * and encode forward to fromBytes and toBytes. Example: bytes "ab\0cd" decode to "ab".
 */
#include "dictionary/stringconversion.h"

#include <QByteArray>

void StringConversion::fromBytes(QString &out, const std::string &raw)
{
    const size_t end = raw.find('\0');
    const size_t length = end == std::string::npos ? raw.size() : end;
    out = QString::fromUtf8(raw.data(), int(length));
}

void StringConversion::toBytes(std::string &raw, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    const int end = utf8.indexOf('\0');
    raw.assign(utf8.constData(), size_t(end < 0 ? utf8.size() : end));
}

void StringConversion::decode(QString &out, const std::string &raw)
{
    fromBytes(out, raw);
}

void StringConversion::encode(std::string &out, const QString &value)
{
    toBytes(out, value);
}
