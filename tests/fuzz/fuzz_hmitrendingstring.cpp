// An appliance's status record (datapoint 0x503F). Fewer than 24 bytes give
// no record; otherwise the fields are those of the first 24 bytes, and only
// byte 0 bit 5 may differ between records that compare equal.

#include "datapoints/hmitrendingstring.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const std::optional<HmiTrendingString> record = HmiTrendingString::fromBytes(bytes);
    if (bytes.size() < HmiTrendingString::Size) {
        FUZZ_CHECK(!record);
        return 0;
    }
    FUZZ_CHECK(record);
    FUZZ_CHECK(*record == *record);
    FUZZ_CHECK(*HmiTrendingString::fromBytes(bytes.left(HmiTrendingString::Size)) == *record);
    FUZZ_CHECK(record->deviceState == data[8]);
    FUZZ_CHECK(record->deaerationActive == (data[8] == 17));
    FUZZ_CHECK(record->calibrationActive == (data[8] == 22));
    FUZZ_CHECK(record->loadTestMode == data[7]);
    FUZZ_CHECK(record->currentErrorPriority == data[10]);
    FUZZ_CHECK(record->currentError == (data[22] | data[23] << 8));
    FUZZ_CHECK(record->getErrorGroup() == data[22] && record->getErrorCode() == data[23]);
    FUZZ_CHECK(record->isServiceNotificationPending() == bool(data[1] & 0x20));
    FUZZ_CHECK(record->isWaterPressureAvailable() == bool(data[3] & 0x01));

    QByteArray flipped(bytes);
    flipped[0] = char(flipped[0] ^ 0x20);
    const HmiTrendingString other = *HmiTrendingString::fromBytes(flipped);
    FUZZ_CHECK(other == *record);
    FUZZ_CHECK(other.byte0Bit5 != record->byte0Bit5);
    flipped[8] = char(flipped[8] ^ 0x01);
    FUZZ_CHECK(*HmiTrendingString::fromBytes(flipped) != *record);
    return 0;
}
