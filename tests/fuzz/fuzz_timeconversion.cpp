// The date of a time-stamp datapoint from the 6-byte time of day a device
// answers. Any other length leaves the date as it was; six bytes give the
// "not set" date or a calendar date whose encoding gives the bytes back (the
// ignored top bits and the milliseconds below a second aside).

#include "datapoints/conversions.h"
#include "datapoints/timeconversion.h"
#include "fuzzcheck.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<unsigned char> raw(data, data + size);
    KVODate marker;
    marker.year = -7;
    marker.second = 99;

    KVODate date = marker;
    TimeConversion::fromBytes(date, raw);
    KVODate logged = marker;
    BitfieldToKVODate(logged, raw);
    FUZZ_CHECK(logged == date);
    if (raw.size() != 6) {
        FUZZ_CHECK(date == marker);
        return 0;
    }

    const uint32_t msecs = (uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 |
                            uint32_t(raw[3]) << 24) & 0x0FFFFFFF;
    const int days = int(raw[4]) | int(raw[5]) << 8;
    if (msecs == 0 && days == 0) {
        FUZZ_CHECK(date.isNull());
        return 0;
    }
    FUZZ_CHECK(date.year >= 1984 && date.year <= 1984 + 65535 / 365);
    FUZZ_CHECK(date.month >= 1 && date.month <= 12);
    FUZZ_CHECK(date.day >= 1 && date.day <= daysInMonth(date.month - 1, date.year));
    FUZZ_CHECK(date.hour >= 0 && date.hour <= 0x0FFFFFFF / 3600000);
    FUZZ_CHECK(date.minute >= 0 && date.minute < 60);
    FUZZ_CHECK(date.second >= 0 && date.second < 60);

    std::vector<unsigned char> encoded;
    TimeConversion::toBytes(encoded, date);
    FUZZ_CHECK(encoded.size() == 6);
    const uint32_t wholeSeconds = msecs / 1000 * 1000;
    FUZZ_CHECK(encoded[0] == uint8_t(wholeSeconds) && encoded[1] == uint8_t(wholeSeconds >> 8));
    FUZZ_CHECK(encoded[2] == uint8_t(wholeSeconds >> 16) && encoded[3] == uint8_t(wholeSeconds >> 24));
    FUZZ_CHECK(encoded[4] == raw[4] && encoded[5] == raw[5]);

    // The texts the screens make of it.
    FUZZ_CHECK(!date.toString().empty());
    FUZZ_CHECK(!date.toLocalString().isEmpty() || !date.toQDateTime().isValid());
    return 0;
}
