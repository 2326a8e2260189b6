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

KVODate dateOfBytes(const QByteArray &bytes)
{
    KVODate value = kvoDate(1, 1, 1);
    TimeConversion::fromBytes(value, std::vector<unsigned char>(bytes.constBegin(), bytes.constEnd()));
    return value;
}
