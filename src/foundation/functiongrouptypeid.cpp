#include "foundation/functiongrouptypeid.h"

FunctionGroupTypeId::FunctionGroupTypeId(const QString &number)
{
    QString text = number;
    text.remove(QStringLiteral("FG"));
    text.replace(QStringLiteral("_X_"), QStringLiteral("00"));
    text.replace(QStringLiteral("_A_"), QStringLiteral("01"));
    text.replace(QStringLiteral("_B_"), QStringLiteral("02"));
    bool ok = false;
    // A signed 32-bit number: ids from 0x8000 on do not fit and give 0.
    const int32_t value = text.toInt(&ok, 16);
    const uint32_t bits = ok ? static_cast<uint32_t>(value) : 0;
    id = uint16_t(bits >> 16);
    variant = uint8_t((bits >> 8) & 0xFF);
    subtype = uint8_t(bits & 0xFF);
}
