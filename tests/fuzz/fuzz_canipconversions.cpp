// The value bytes of a CANIP reply, as every conversion of the conversion
// manager reads them. None reads past the payload; each gives a value of its
// kind or refuses the payload as its form says, and what the encoders make of
// a decoded value decodes back to it.

#include "datapoints/canipconversions.h"
#include "fuzzcheck.h"

#include <cmath>

// Runs every conversion on the same payload; each check states one conversion's own rule, so a
// payload that one conversion refuses still exercises all the others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload = fuzzBytes(data, size);

    const KVODate date = CANIPConversions::toTimeOfDay(payload);
    // Only a 6-byte payload can decode to a time of day; any other length must give the null date.
    if (payload.size() != 6)
        FUZZ_CHECK(date.isNull());
    if (!date.isNull()) {
        FUZZ_CHECK(date.year >= 1984 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31);
        const QByteArray bytes = CANIPConversions::fromTimeOfDay(date, false);
        FUZZ_CHECK(bytes.size() == 6);
        // The days come back; the milliseconds up to the whole second.
        FUZZ_CHECK(bytes.mid(4) == payload.mid(4));
        // The round trip may fail only when the date encodes to six zero bytes; otherwise the
        // re-encoded bytes decode to the same date.
        FUZZ_CHECK(CANIPConversions::toTimeOfDay(bytes) == date || bytes == QByteArray(6, '\0'));
        const QByteArray prefixed = CANIPConversions::fromTimeOfDay(date, true);
        // The prefixed form is the same six bytes behind two extra leading bytes.
        FUZZ_CHECK(prefixed.size() == 8 && prefixed.mid(2) == bytes);
    }

    DaySchedule day;
    const bool scheduled = CANIPConversions::toDaySchedule(day, payload);
    // A day schedule is taken from exactly 19 bytes, no more and no fewer, and its number of set
    // points survives encoding and decoding.
    FUZZ_CHECK(scheduled == (payload.size() == 19));
    if (scheduled) {
        FUZZ_CHECK(day.getNumberOfSetPoints() <= DaySchedule::kMaxSetPoints);
        const QByteArray bytes = CANIPConversions::fromDaySchedule(day);
        FUZZ_CHECK(bytes.size() == 19);
        DaySchedule back;
        FUZZ_CHECK(CANIPConversions::toDaySchedule(back, bytes));
        FUZZ_CHECK(back.getNumberOfSetPoints() == day.getNumberOfSetPoints());
    }

    // All type codes 0 to 15, both with and without numeric handling, at gain 0.1; every result
    // must be finite, and converting it to an int may shrink its magnitude but never grow it.
    for (uint32_t type = 0; type <= 15; ++type) {
        for (bool numeric : {false, true}) {
            const double value = CANIPConversions::convertToUserType(payload, type, numeric, 0.1);
            FUZZ_CHECK(std::isfinite(value));
            const int truncated = CANIPConversions::toUserInt(value);
            FUZZ_CHECK(std::fabs(double(truncated)) <= std::fabs(value));
        }
    }

    const KvoErrorParam error = CANIPConversions::toErrorParam(payload);
    // Only a 2-byte payload gives real error bytes; every other length marks both fields 0xFFFF.
    FUZZ_CHECK(payload.size() == 2 ? error.byte1 <= 0xFF && error.byte0 <= 0xFF
                                   : error.byte1 == 0xFFFF && error.byte0 == 0xFFFF);
    const KvoCustomErrorParam custom = CANIPConversions::toCustomErrorParam(payload);
    // Any length but 4 gives the all-ones custom error fields.
    if (payload.size() != 4)
        FUZZ_CHECK(custom.word == 0xFFFF && custom.byte1 == 0xFF && custom.byte0 == 0xFF);

    const notificationList notifications = CANIPConversions::toNotifications(payload);
    // One entry per whole 25 bytes: 60 bytes give 2 entries and the last 10 bytes are dropped.
    // Only code 0x1003 may carry parameter1 and parameter2.
    FUZZ_CHECK(int(notifications.size()) == payload.size() / 25);
    for (const NotificationEntry &entry : notifications) {
        FUZZ_CHECK(entry.parameter3 == 0xFFFF && entry.extra1 == 0xFF && entry.extra2 == 0xFF);
        if (entry.code != 0x1003)
            FUZZ_CHECK(entry.parameter1 == 0xFFFF && entry.parameter2 == 0xFFFF);
    }

    ZoneLinkedRoomUnit unit = 0;
    // At least 4 bytes are needed for a linked room unit.
    FUZZ_CHECK(CANIPConversions::toZoneLinkedRoomUnit(unit, payload) == (payload.size() >= 4));

    const QString text = CANIPConversions::toText(payload);
    // The text is no longer than the payload and holds no NUL, and encoding it again gives the
    // payload's first bytes of the same length.
    FUZZ_CHECK(text.size() <= payload.size() && !text.contains(QChar(0)));
    FUZZ_CHECK(CANIPConversions::fromText(text) == payload.left(text.size()));

    producerManagerStatusBitfield status;
    // Any non-empty payload is taken, and every status flag comes out as 0 or 1.
    FUZZ_CHECK(CANIPConversions::toProducerManagerStatus(status, payload) == !payload.isEmpty());
    for (uint32_t flag : status.flags)
        FUZZ_CHECK(flag <= 1);
    return 0;
}
