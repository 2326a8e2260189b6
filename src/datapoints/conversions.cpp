/*
 * Turns dates into the bus's time-command bytes and back, and counts the days of a month. Encoding
 * checks the system time zone for daylight-saving time, then builds the flags and kind header in
 * front of the 6-byte time of day.
 */
#include "datapoints/conversions.h"

#include "datapoints/timeconversion.h"
#include "foundation/logger.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

constexpr size_t kTimeCommandSize = 8;
constexpr uint8_t kDaylightFlag = 0x80;
constexpr uint8_t kBitfieldKind = 0x02;

} // namespace

int daysInMonth(int month, int year)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 0 || month > 11)
        return 0;
    // Only divisibility by 4 is checked, so 2100 also gets 29 February days.
    if (month == 1 && year % 4 == 0)
        return 29;
    return lengths[month];
}

void BitfieldToKVODate(KVODate &out, const std::vector<unsigned char> &raw)
{
    // Any size other than TimeConversion::kSize leaves out untouched.
    if (raw.size() != size_t(TimeConversion::kSize)) {
        LOGF(LogLevel::Error, "Cannot convert KVOdate with %d bytes ", int(raw.size()));
        return;
    }
    TimeConversion::fromBytes(out, raw);
}

void KVODateToBitfield(std::vector<unsigned char> &raw, const KVODate &value)
{
    const QTimeZone zone(QTimeZone::systemTimeZoneId());
    const QDateTime local(QDate(value.year, value.month, value.day), QTime(value.hour, value.minute, 0), zone);
    // A local time that QDateTime cannot form counts as standard time and gets no flag.
    const bool daylight = local.isValid() && zone.isDaylightTime(local);
    timeCommandToBytes(raw, value, daylight ? kDaylightFlag : 0x00, kBitfieldKind);
}

void timeCommandToBytes(std::vector<unsigned char> &raw, const KVODate &value, uint8_t flags, uint8_t kind)
{
    std::vector<unsigned char> timeOfDay;
    TimeConversion::toBytes(timeOfDay, value);
    // Zeroing all eight bytes before the check is what turns an unencodable date into eight zero
    // bytes.
    raw.assign(kTimeCommandSize, 0);
    if (!TimeConversion::isEncodable(value))
        return;
    raw[0] = flags;
    raw[1] = kind;
    // The time of day fills the bytes from index 2 on, behind flags and kind.
    std::copy(timeOfDay.begin(), timeOfDay.end(), raw.begin() + 2);
}
