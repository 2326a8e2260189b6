// The time converters of the clock datapoints (the plain one, the time
// command ones and the structure fields' decoder) given a 6-byte time of day
// as a device sends it: they all decode it alike (any length but 6 is refused
// and leaves the date as it was), to a calendar date that encodes back to the
// same day and whole second, in the 6-byte form and in every 8-byte time
// command. Then the encoders take a date of any six fields, read from the
// front of the input.

#include "datapoints/conversions.h"
#include "datapoints/timeconversion.h"
#include "datapoints/timeconversion_v3.h"
#include "datapoints/timeconversionrtcupdate_v3.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"

namespace {

using Bytes = std::vector<unsigned char>;

KVODate sentinel()
{
    KVODate date;
    date.year = 1999;
    date.month = 12;
    date.day = 31;
    date.hour = 23;
    date.minute = 59;
    date.second = 58;
    return date;
}

// The time command: flags, kind, then the 6-byte form; all zero when the date
// has no 6-byte form.
void checkCommand(const Bytes &command, const KVODate &date, uint8_t kind, bool anyFlags)
{
    Bytes timeOfDay;
    TimeConversion::toBytes(timeOfDay, date);
    FUZZ_CHECK(command.size() == 8);
    if (!TimeConversion::isEncodable(date)) {
        FUZZ_CHECK(command == Bytes(8, 0));
        return;
    }
    FUZZ_CHECK(command[0] == 0 || (anyFlags && command[0] == 0x80));
    FUZZ_CHECK(command[1] == kind);
    FUZZ_CHECK(std::equal(timeOfDay.begin(), timeOfDay.end(), command.begin() + 2));
}

void checkEncoders(const KVODate &date)
{
    Bytes timeOfDay{1, 2, 3};
    TimeConversion::toBytes(timeOfDay, date);
    FUZZ_CHECK(timeOfDay.size() == 6);
    if (!TimeConversion::isEncodable(date))
        FUZZ_CHECK(timeOfDay == Bytes(6, 0));

    Bytes command(3, 0x55);
    TimeConversion_V3(1, 0x3042, 0, nullptr, nullptr, nullptr).encode(command, date);
    checkCommand(command, date, 0x01, false);
    TimeConversionRTCUpdate_V3(1, 0x3042, 0, nullptr, nullptr, nullptr).encode(command, date);
    checkCommand(command, date, 0x03, false);
    KVODateToBitfield(command, date);
    checkCommand(command, date, 0x02, true);
    date.toLocalString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Bytes raw(data, data + size);
    TimeConversion plain(1, 0x3042, 0, nullptr, nullptr, nullptr);
    TimeConversion_V3 v3(1, 0x3042, 0, nullptr, nullptr, nullptr);
    TimeConversionRTCUpdate_V3 rtc(1, 0x3042, 0, nullptr, nullptr, nullptr);

    KVODate date = sentinel();
    TimeConversion::fromBytes(date, raw);
    KVODate other = sentinel();
    BitfieldToKVODate(other, raw);
    FUZZ_CHECK(other == date);
    for (ParamMapperTemplate<KVODate, Bytes> *converter :
         std::initializer_list<ParamMapperTemplate<KVODate, Bytes> *>{&plain, &v3, &rtc}) {
        other = sentinel();
        converter->decode(other, raw);
        FUZZ_CHECK(other == date);
    }

    if (raw.size() != 6) {
        FUZZ_CHECK(date == sentinel());
    } else {
        const uint32_t msecs = (uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 |
                                uint32_t(raw[3] & 0x0F) << 24);
        const bool notSet = msecs == 0 && raw[4] == 0 && raw[5] == 0;
        FUZZ_CHECK(date.isNull() == notSet);
        if (!notSet) {
            FUZZ_CHECK(date.year >= 1984 && date.month >= 1 && date.month <= 12);
            FUZZ_CHECK(date.day >= 1 && date.day <= daysInMonth(date.month - 1, date.year));
            FUZZ_CHECK(date.minute >= 0 && date.minute < 60 && date.second >= 0 && date.second < 60);
            // Back to the same day and whole second.
            Bytes back;
            plain.encode(back, date);
            const uint32_t wholeSeconds = msecs - msecs % 1000;
            const Bytes expected{uint8_t(wholeSeconds), uint8_t(wholeSeconds >> 8), uint8_t(wholeSeconds >> 16),
                                 uint8_t(wholeSeconds >> 24), raw[4], raw[5]};
            FUZZ_CHECK(back == expected);
        }
        checkEncoders(date);
    }

    FuzzReader in(data, size);
    KVODate any;
    any.year = in.integer<int32_t>();
    any.month = in.integer<int32_t>();
    any.day = in.integer<int32_t>();
    any.hour = in.integer<int32_t>();
    any.minute = in.integer<int32_t>();
    any.second = in.integer<int32_t>();
    checkEncoders(any);
    return 0;
}
