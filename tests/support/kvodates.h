#pragma once

#include "foundation/kvodate.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdint>

// A date and time from its six fields, for test data. The program fills a
// KVODate field by field and has no use for such a constructor.
KVODate kvoDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The six bytes the bus carries for the date (all zero: not set).
QByteArray timestampBytes(const KVODate &date);
// The same six bytes as they stand: milliseconds since midnight (4 bytes),
// then days since 1 January 1984 (2 bytes), little-endian; any values, also
// ones that are no time of day.
QByteArray timeOfDayBytes(uint32_t msSinceMidnight, uint16_t daysSince1984);
// The date of six bus bytes; 0001-01-01 for bytes that are no date.
KVODate dateOfBytes(const QByteArray &bytes);

// Dates as columns of Qt Test data tables.
Q_DECLARE_METATYPE(KVODate)
