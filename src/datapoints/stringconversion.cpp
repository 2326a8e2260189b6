/*
 * Converts between the bus's std::string text and QString as UTF-8, cutting at the first NUL in
 * both directions, and shortens texts by their UTF-8 size.
 */
#include "datapoints/stringconversion.h"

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
    // Characters after an embedded NUL are dropped when writing.
    raw.assign(utf8.constData(), size_t(end < 0 ? utf8.size() : end));
}

QString StringConversion::shortened(const QString &text, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        int next = end + 1;
        // A surrogate pair is taken as one character, so it is never split.
        if (text.at(end).isHighSurrogate() && next < text.size() && text.at(next).isLowSurrogate())
            ++next;
        // Measured by the encoder that writes it, so that any character
        // (an unpaired surrogate too) counts what it will cost.
        const int size = text.midRef(end, next - end).toUtf8().size();
        // Using >= keeps the total strictly below maxBytes, leaving a byte for the ending NUL.
        // Worked: "aé" with maxBytes 3 takes "a" (1 byte), then "é" would reach 3, so "a" is
        // returned; maxBytes 0 or less gives an empty text.
        if (bytes + size >= maxBytes)
            break;
        bytes += size;
        end = next;
    }
    return text.left(end);
}

void StringConversion::decode(QString &out, const std::string &raw)
{
    fromBytes(out, raw);
}

void StringConversion::encode(std::string &out, const QString &value)
{
    toBytes(out, value);
}
