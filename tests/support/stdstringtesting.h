#pragma once

#include <QMetaType>
#include <QtTest>

#include <string>

// Standard strings in Qt Test: as data-table columns, and printed in full
// when a QCOMPARE fails.
Q_DECLARE_METATYPE(std::string)

namespace QTest {
template <>
inline char *toString(const std::string &text)
{
    return toString(QByteArray::fromStdString(text));
}
} // namespace QTest
