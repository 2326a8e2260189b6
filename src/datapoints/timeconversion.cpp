/*
 * Converts between KVODate and the 6-byte time of day. fromBytes counts whole years forward from
 * 1984, then whole months, and toBytes sums the same quantities back. Both use floorQuarter to
 * account for every fourth year and call daysInMonth with months counted from 0.
 */
#include "datapoints/timeconversion.h"

#include "datapoints/conversions.h"

#include <cstdint>

namespace {

constexpr int kFirstYear = 1984;
constexpr uint32_t kMsecsMask = 0x0FFFFFFF;

// floor(n / 4) for any sign.
int floorQuarter(int n)
{
    // For negative n it rounds away from zero, so floorQuarter(-1) is -1; in toBytes this cancels
    // the 1-based day for dates in 1984.
    return n >= 0 ? n / 4 : -((-n + 3) / 4);
}

} // namespace

bool TimeConversion::isEncodable(const KVODate &value)
{
    // Months outside 1..12 have no place in the month table.
    return value.year >= kFirstYear && value.month >= 1 && value.month <= 12;
}

void TimeConversion::fromBytes(KVODate &out, const std::vector<unsigned char> &raw)
{
    if (raw.size() != size_t(TimeConversion::kSize))
        return;
    const uint32_t msecs =
        (uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 | uint32_t(raw[3]) << 24) & kMsecsMask;
    const int days = int(raw[4]) | int(raw[5]) << 8;
    if (msecs == 0 && days == 0) {
        out = KVODate();
        return;
    }

    int y = 0;
    // Each pass tests the first day number of year y+1; for y=0 that is 366, so days 0 to 365 stay
    // in 1984.
    while (days >= 365 * (y + 1) + floorQuarter(y) + 1)
        ++y;
    const int year = kFirstYear + y;
    int dayOfYear = y == 0 ? days : (days - 1 - 365 * y - floorQuarter(y - 1)) & 0xFFFF;
    int month = 0;
    while (month < 11 && dayOfYear >= daysInMonth(month, year)) {
        dayOfYear -= daysInMonth(month, year);
        ++month;
    }

    // Example: 3723000 ms gives hour 1, minute 2, second 3.
    const uint32_t seconds = msecs / 1000;
    out.year = year;
    out.month = month + 1;
    out.day = dayOfYear + 1;
    out.hour = int(msecs / 3600000);
    out.minute = int((seconds % 3600) / 60);
    out.second = int(seconds % 60);
}

void TimeConversion::toBytes(std::vector<unsigned char> &raw, const KVODate &value)
{
    // Zero-filled first so that a refused date still yields the 6 bytes of "not set".
    raw.assign(TimeConversion::kSize, 0);
    if (!isEncodable(value))
        return;
    const int y = value.year - kFirstYear;
    int daysBeforeMonth = 0;
    for (int month = 0; month < value.month - 1; ++month)
        daysBeforeMonth += daysInMonth(month, value.year);
    // Example: 1 January 1985 gives y=1 and 365 + 1 + 0 + floorQuarter(0) = 366, which fromBytes
    // turns back into year 1985, day 0.
    const int64_t days = int64_t(365) * y + value.day + daysBeforeMonth + floorQuarter(y - 1);
    const uint16_t dayCount = uint16_t(uint64_t(days) & 0xFFFF);
    const int64_t msecs = (int64_t(value.hour) * 3600 + int64_t(value.minute) * 60 + value.second) * 1000;
    const uint32_t msecCount = uint32_t(uint64_t(msecs) & 0xFFFFFFFF);

    raw[0] = uint8_t(msecCount);
    raw[1] = uint8_t(msecCount >> 8);
    raw[2] = uint8_t(msecCount >> 16);
    raw[3] = uint8_t(msecCount >> 24);
    raw[4] = uint8_t(dayCount);
    raw[5] = uint8_t(dayCount >> 8);
}

void TimeConversion::decode(KVODate &out, const std::vector<unsigned char> &raw)
{
    fromBytes(out, raw);
}

void TimeConversion::encode(std::vector<unsigned char> &out, const KVODate &value)
{
    toBytes(out, value);
}
