/*
 * Decodes the 24-byte status record into HmiTrendingString and compares two records. fromBytes
 * reads each field at a fixed offset, expands flag bytes into bool arrays, and derives the
 * deaeration and calibration flags from the device state. Equality ignores byte 0 bit 5.
 */
#include "datapoints/hmitrendingstring.h"

#include <tuple>

namespace {

template <size_t N>
void readBits(std::array<bool, N> &bits, uint8_t byte)
{
    // Bit i goes to bits[i]; with N below 8 the higher bits are dropped. For example, 0x23 with N
    // = 4 gives {1,1,0,0}, and its bit 5 is read on its own.
    for (size_t bit = 0; bit < N; ++bit)
        bits[bit] = (byte >> bit) & 1;
}

// Every field but byte 0 bit 5, for the comparison.
auto comparedFields(const HmiTrendingString &r)
{
    // std::tie compares the fields member by member; a field left out of this list never affects
    // equality.
    return std::tie(r.byte0Bits, r.byte1Bits, r.byte2Bits, r.byte3Bits, r.byte4, r.bytes5And6, r.loadTestMode,
                    r.deviceState, r.deaerationActive, r.calibrationActive, r.byte9, r.currentErrorPriority, r.byte11,
                    r.byte12, r.byte13, r.byte14, r.bytes15And16, r.byte17, r.bytes18And19, r.bytes20And21,
                    r.currentError);
}

} // namespace

std::optional<HmiTrendingString> HmiTrendingString::fromBytes(const QByteArray &bytes)
{
    if (bytes.size() < Size)
        return std::nullopt;
    const auto byte = [&bytes](int n) { return uint8_t(bytes.at(n)); };
    // Little-endian: bytes 0x34, 0x12 give 0x1234. For currentError this puts byte 22 in the low
    // half, which getErrorGroup returns.
    const auto word = [&byte](int n) { return uint16_t(byte(n) | (byte(n + 1) << 8)); };

    HmiTrendingString record;
    readBits(record.byte0Bits, byte(0));
    record.byte0Bit5 = (byte(0) >> 5) & 1;
    readBits(record.byte1Bits, byte(1));
    readBits(record.byte2Bits, byte(2));
    readBits(record.byte3Bits, byte(3));
    record.byte4 = byte(4);
    record.bytes5And6 = word(5);
    record.loadTestMode = byte(7);
    record.deviceState = byte(8);
    // Both flags follow from deviceState alone, so they can never disagree with it.
    record.deaerationActive = record.deviceState == DeviceStateDeAir;
    record.calibrationActive = record.deviceState == DeviceStateForcedCalibration;
    record.byte9 = byte(9);
    record.currentErrorPriority = byte(10);
    record.byte11 = byte(11);
    record.byte12 = byte(12);
    record.byte13 = byte(13);
    record.byte14 = byte(14);
    record.bytes15And16 = word(15);
    record.byte17 = byte(17);
    record.bytes18And19 = word(18);
    record.bytes20And21 = word(20);
    record.currentError = word(22);
    return record;
}

bool HmiTrendingString::operator==(const HmiTrendingString &other) const
{
    return comparedFields(*this) == comparedFields(other);
}
