/*
 * Turns CANIP reply payloads into typed values and typed values into write payloads, with small
 * helpers in an anonymous namespace doing the byte access. Time and schedule bytes go to
 * TimeConversion and ScheduleConversion after a length check. Numeric values are read
 * little-endian and scaled by a gain. Fixed-layout records such as error parameters and
 * notifications are picked apart byte by byte. Each function works only on its arguments, so the
 * calls can come in any order.
 */
#include "datapoints/canipconversions.h"

#include "datapoints/conversions.h"
#include "datapoints/scheduleconversion.h"
#include "datapoints/timeconversion.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/logger.h"

#include <QtEndian>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Passed with the value to timeCommandToBytes when a write asks for the prefixed time form.
constexpr uint8_t kTimePrefixFlags = 0x80;
constexpr uint8_t kTimePrefixKind = 0x02;
// Each notification record takes this many bytes; a record whose code equals
// kNotificationWithParameters also carries two parameter bytes at offsets 5 and 6.
constexpr int kNotificationRecordSize = 25;
constexpr uint16_t kNotificationWithParameters = 0x1003;

// Copies the payload into the byte vector that TimeConversion and ScheduleConversion take.
Bytes toBytes(const QByteArray &payload)
{
    return Bytes(payload.begin(), payload.end());
}

QByteArray fromBytes(const Bytes &raw)
{
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

// Casting through uint8_t gives 0..255 even where char is signed, so the shifts and ORs that build
// words from two bytes pick up no sign bits; 0xFF stays 255 instead of becoming -1.
uint8_t byteAt(const QByteArray &payload, int i)
{
    return uint8_t(payload.at(i));
}

// The little-endian integer of `width` bytes at the start of the payload, as T;
// false when the payload is shorter.
template <typename T> bool leadingValue(const QByteArray &payload, T &value)
{
    // Only the first sizeof(T) bytes are read, and any longer tail stays unread; when the payload
    // is too short, value is left as it was.
    if (payload.size() < int(sizeof(T)))
        return false;
    value = qFromLittleEndian<T>(payload.constData());
    return true;
}

// A short payload gives 0.0, not an error. Example for int16_t: bytes 0x2C 0x01 read as 300 and a
// gain of 0.1 gives 30.0, while bytes 0xFF 0xFF read as -1.
template <typename T> double scaled(const QByteArray &payload, double gain)
{
    T value = 0;
    return leadingValue(payload, value) ? double(value) * gain : 0.0;
}

void warnUserType(const char *text)
{
    Logger::logfDefault("CANIPConversions", "convertToUserType", __LINE__, LogLevel::Warning, "%s", text);
}

} // namespace

KVODate CANIPConversions::toTimeOfDay(const QByteArray &payload)
{
    KVODate date;
    // Any other length leaves the default-constructed date.
    if (payload.size() == TimeConversion::kSize)
        TimeConversion::fromBytes(date, toBytes(payload));
    return date;
}

QByteArray CANIPConversions::fromTimeOfDay(const KVODate &value, bool prefixed)
{
    Bytes raw;
    // The prefix bytes go in front of the six time bytes, eight bytes in all.
    if (prefixed)
        timeCommandToBytes(raw, value, kTimePrefixFlags, kTimePrefixKind);
    else
        TimeConversion::toBytes(raw, value);
    return fromBytes(raw);
}

bool CANIPConversions::toDaySchedule(DaySchedule &out, const QByteArray &payload)
{
    constexpr int kScheduleSize = 19;
    if (payload.size() != kScheduleSize)
        return false;
    ScheduleConversion::fromBytes(out, toBytes(payload));
    return true;
}

QByteArray CANIPConversions::fromDaySchedule(const DaySchedule &value)
{
    Bytes raw;
    ScheduleConversion::toBytes(raw, value);
    return fromBytes(raw);
}

// With numeric true, the width follows the data type and the gain applies; any type not listed is
// read as one unsigned byte. With numeric false, only the unlisted types give a value, the first
// byte unscaled, and every listed type is refused with a warning.
double CANIPConversions::convertToUserType(const QByteArray &payload, uint32_t dataType, bool numeric, double gain)
{
    if (numeric) {
        switch (dataType) {
        case ObdDataType::I8:
            warnUserType("convertToUserType scaled I8");
            return 0.0;
        case ObdDataType::I16:
            return scaled<int16_t>(payload, gain);
        case ObdDataType::I32:
            return scaled<int32_t>(payload, gain);
        case ObdDataType::U16:
            return scaled<uint16_t>(payload, gain);
        case ObdDataType::U32:
            return scaled<uint32_t>(payload, gain);
        default:
            return scaled<uint8_t>(payload, gain);
        }
    }
    switch (dataType) {
    case ObdDataType::I8:
        warnUserType("convertToUserType not scaled I8");
        return 0.0;
    case ObdDataType::I16:
        warnUserType("convertToUserType not scaled I16");
        return 0.0;
    case ObdDataType::I32:
        warnUserType("convertToUserType not scaled I32");
        return 0.0;
    case ObdDataType::U16:
        warnUserType("convertToUserType not scaled U16");
        return 0.0;
    case ObdDataType::U32:
        warnUserType("convertToUserType not scaled U32");
        return 0.0;
    default:
        return scaled<uint8_t>(payload, 1.0);
    }
}

int CANIPConversions::toUserInt(double value)
{
    // A gain can scale a value past what an int holds; keep it at the limit
    // rather than leave the conversion undefined.
    const double truncated = std::trunc(value);
    // trunc keeps NaN and infinities; NaN maps to 0 here, and infinities fall into the two limit
    // checks below. Examples: -2.7 gives -2, and 3.0e9 gives the int maximum.
    if (std::isnan(truncated))
        return 0;
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(truncated);
}

uint8_t CANIPConversions::firstByte(const QByteArray &payload)
{
    return payload.isEmpty() ? 0 : byteAt(payload, 0);
}

KvoErrorParam CANIPConversions::toErrorParam(const QByteArray &payload)
{
    KvoErrorParam param;
    // A single byte cannot hold 0xFFFF, so this value marks both fields as not received.
    param.byte1 = 0xFFFF;
    param.byte0 = 0xFFFF;
    if (payload.size() == 2) {
        param.byte1 = byteAt(payload, 1);
        param.byte0 = byteAt(payload, 0);
    }
    return param;
}

KvoCustomErrorParam CANIPConversions::toCustomErrorParam(const QByteArray &payload)
{
    KvoCustomErrorParam param;
    param.word = 0xFFFF;
    param.byte1 = 0xFF;
    param.byte0 = 0xFF;
    if (payload.size() == 4) {
        // Bytes 2 and 3 form the word least significant first: 0x34 0x12 gives 0x1234.
        param.word = uint16_t(byteAt(payload, 2) | byteAt(payload, 3) << 8);
        param.byte1 = byteAt(payload, 1);
        param.byte0 = byteAt(payload, 0);
    }
    return param;
}

notificationList CANIPConversions::toNotifications(const QByteArray &payload)
{
    // Only whole records count. 60 bytes give 2 entries and the last 10 bytes are ignored, so
    // every offset read below stays inside the payload.
    const int count = payload.size() / kNotificationRecordSize;
    Logger::logfDefault("canipconversionshelper", "convertToUserType", __LINE__, LogLevel::Error,
                        "--- Anatal messages in notification bericht [%d]", count);
    notificationList list;
    list.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const int at = k * kNotificationRecordSize;
        NotificationEntry entry;
        entry.byte0 = byteAt(payload, at);
        entry.byte1 = byteAt(payload, at + 1);
        entry.code = uint16_t(byteAt(payload, at + 2) | byteAt(payload, at + 3) << 8);
        entry.byte4 = byteAt(payload, at + 4);
        // parameter1 comes from offset 6 and parameter2 from offset 5, in that crossed order;
        // other codes leave both parameters as constructed.
        if (entry.code == kNotificationWithParameters) {
            entry.parameter1 = byteAt(payload, at + 6);
            entry.parameter2 = byteAt(payload, at + 5);
        }
        list.push_back(entry);
    }
    return list;
}

bool CANIPConversions::toZoneLinkedRoomUnit(ZoneLinkedRoomUnit &out, const QByteArray &payload)
{
    return leadingValue(payload, out);
}

QString CANIPConversions::toText(const QByteArray &payload)
{
    // Without a zero byte, the whole payload is taken.
    const int end = payload.indexOf('\0');
    return QString::fromLatin1(payload.constData(), end < 0 ? payload.size() : end);
}

bool CANIPConversions::toProducerManagerStatus(producerManagerStatusBitfield &out, const QByteArray &payload)
{
    if (payload.isEmpty())
        return false;
    const uint8_t status = byteAt(payload, 0);
    // Bit i of the first byte goes to flags[i], least significant bit first: status 0x05 sets
    // flags 0 and 2.
    for (size_t i = 0; i < out.flags.size(); ++i)
        out.flags[i] = (status >> i) & 1u;
    return true;
}

QByteArray CANIPConversions::fromInteger(uint32_t value, int width)
{
    // Widths above 4 keep their extra bytes zero. Example: 0x01020304 at width 2 gives 0x04 0x03.
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width && i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray CANIPConversions::fromText(const QString &text)
{
    // QString::toLatin1 replaces characters outside Latin-1 with a question mark.
    return text.toLatin1();
}
