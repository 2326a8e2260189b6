#pragma once

#include "datapoints/dayschedule.h"
#include "datapoints/kvocustomerrorparam.h"
#include "datapoints/kvoerrorparam.h"
#include "datapoints/notificationentry.h"
#include "datapoints/producermanagerstatusbitfield.h"
#include "datapoints/zonelinkedroomunit.h"
#include "foundation/kvodate.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The value bytes of CANIP replies as typed values, and typed values as the
// bytes of CANIP writes. Pure: no bus, no dictionary, no state. Multi-byte
// values are little-endian, and nothing reads past the payload. Decoders that
// can refuse a payload answer false and leave their output alone.
class CANIPConversions
{
public:
    // The 6-byte time of day; any other length, or six zero bytes, gives the
    // all-zero date (not set). Fields are not limited to their ranges.
    static KVODate toTimeOfDay(const QByteArray &payload);
    // Six bytes, or eight behind 0x80 0x02 when prefixed; all zero for a date
    // the form cannot hold (before 1984).
    static QByteArray fromTimeOfDay(const KVODate &value, bool prefixed);

    // Exactly 19 bytes, else false.
    static bool toDaySchedule(DaySchedule &out, const QByteArray &payload);
    static QByteArray fromDaySchedule(const DaySchedule &value);

    // A value by its dictionary data type code: numeric entries scaled by the
    // gain, others taken as they come where that is meaningful. Types it
    // cannot take give 0 with a warning; so does a payload shorter than the
    // type's width.
    static double convertToUserType(const QByteArray &payload, uint32_t dataType, bool numeric, double gain);
    // Truncated toward zero into an int.
    static int toUserInt(double value);

    // The first byte; 0 for an empty payload.
    static uint8_t firstByte(const QByteArray &payload);
    // Exactly 2 bytes, else 0xFFFF in both fields.
    static KvoErrorParam toErrorParam(const QByteArray &payload);
    // Exactly 4 bytes, else 0xFFFF, 0xFF, 0xFF.
    static KvoCustomErrorParam toCustomErrorParam(const QByteArray &payload);
    // One entry per whole 25-byte record; the count is logged.
    static notificationList toNotifications(const QByteArray &payload);
    // At least 4 bytes, else false.
    static bool toZoneLinkedRoomUnit(ZoneLinkedRoomUnit &out, const QByteArray &payload);
    // Latin-1 up to the first zero byte.
    static QString toText(const QByteArray &payload);
    // False for an empty payload.
    static bool toProducerManagerStatus(producerManagerStatusBitfield &out, const QByteArray &payload);

    // An integer as `width` bytes (1, 2 or 4), least significant first.
    static QByteArray fromInteger(uint32_t value, int width);
    static QByteArray fromText(const QString &text);
};
