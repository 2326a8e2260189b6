/*
 * Builds and reads the six-byte bus form of dates for tests: dates go to bytes and back through
 * TimeConversion, while timeOfDayBytes writes the raw fields itself so tests can feed any value.
 */
#include "kvodates.h"

#include "datapoints/timeconversion.h"

#include <vector>

KVODate kvoDate(int year, int month, int day, int hour, int minute, int second)
{
    KVODate d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    return d;
}

QByteArray timestampBytes(const KVODate &date)
{
    std::vector<unsigned char> bytes;
    TimeConversion::toBytes(bytes, date);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

QByteArray timeOfDayBytes(uint32_t msSinceMidnight, uint16_t daysSince1984)
{
    QByteArray bytes;
    // Least significant byte first: 86400000 ms (0x05265C00) becomes 00 5C 26 05.
    for (int i = 0; i < 4; ++i)
        bytes += char((msSinceMidnight >> (8 * i)) & 0xFF);
    bytes += char(daysSince1984 & 0xFF);
    bytes += char(daysSince1984 >> 8);
    return bytes;
}

KVODate dateOfBytes(const QByteArray &bytes)
{
    KVODate value = kvoDate(1, 1, 1);
    TimeConversion::fromBytes(value, std::vector<unsigned char>(bytes.constBegin(), bytes.constEnd()));
    return value;
}
