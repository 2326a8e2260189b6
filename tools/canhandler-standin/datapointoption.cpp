/*
 * Splits "LINE:NODE:INDEX:SUB=HEXBYTES" into four numbers in address[0..3] and the decoded bytes.
 * Numbers are read in base 0, so "0x" means hex and a leading 0 means octal.
 */
#include "datapointoption.h"

#include <QStringList>

#include <cctype>

namespace DatapointOption {

bool parse(const QString &text, int *address, QByteArray *value)
{
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QStringList parts = text.left(equals).split(QLatin1Char(':'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        address[i] = parts.at(i).toInt(&ok, 0);
        if (!ok)
            return false;
    }
    const QByteArray hex = text.mid(equals + 1).toLatin1();
    // Non-hex characters and odd digit counts are refused, and "=" with nothing after it gives an
    // empty value. Failing input may leave address partly filled.
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    if (hex.size() % 2 != 0)
        return false;
    *value = QByteArray::fromHex(hex);
    return true;
}

} // namespace DatapointOption
