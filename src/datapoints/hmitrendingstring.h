#pragma once

#include <QByteArray>
#include <QMetaType>

#include <array>
#include <cstdint>
#include <optional>

// An appliance's status record (datapoint 0x503F) decoded into plain fields:
// flag bits, the device state, the load-test mode and the current error.
// Multi-byte values are little-endian on the bus.
struct HmiTrendingString
{
    static constexpr int Size = 24;
    static constexpr uint8_t DeviceStateDeAir = 17;
    static constexpr uint8_t DeviceStateForcedCalibration = 22;
    // The hot-water-on flag among byte0Bits.
    static constexpr int HotWaterOnBit = 0;

    // The record before any decode: all zero, no error.
    HmiTrendingString() = default;
    // Null for fewer than Size bytes; bytes beyond Size are ignored.
    static std::optional<HmiTrendingString> fromBytes(const QByteArray &bytes);

    // Bits 0 to 3 of byte 0; bit 5 is kept apart (see operator==).
    std::array<bool, 4> byte0Bits {};
    bool byte0Bit5 = false;
    // Byte 1: bit 5 service notification pending, bit 6 power-down reset
    // required.
    std::array<bool, 8> byte1Bits {};
    std::array<bool, 8> byte2Bits {};
    // Byte 3, bits 0 to 4: bit 0 water pressure available, bit 4 hot-water
    // OpenTherm present.
    std::array<bool, 5> byte3Bits {};
    uint8_t byte4 = 0;
    uint16_t bytes5And6 = 0;
    uint8_t loadTestMode = 0;   // byte 7
    uint8_t deviceState = 0;    // byte 8, a DeviceStateType value
    bool deaerationActive = false;
    bool calibrationActive = false;
    uint8_t byte9 = 0;
    uint8_t currentErrorPriority = 0xFF; // byte 10; 0xFF: no error
    uint8_t byte11 = 0;                  // detail of the current error
    uint8_t byte12 = 0;
    uint8_t byte13 = 0;
    uint8_t byte14 = 0;
    uint16_t bytes15And16 = 0;
    uint8_t byte17 = 0;
    uint16_t bytes18And19 = 0;
    uint16_t bytes20And21 = 0;
    // Bytes 22 (error group) and 23 (error code); 0xFFFF: no error.
    uint16_t currentError = 0xFFFF;

    bool isServiceNotificationPending() const { return byte1Bits[5]; }
    bool isPowerDownResetRequired() const { return byte1Bits[6]; }
    bool isWaterPressureAvailable() const { return byte3Bits[0]; }
    bool isDHWOpenThermPresent() const { return byte3Bits[4]; }
    uint8_t getErrorGroup() const { return uint8_t(currentError & 0xFF); }
    uint8_t getErrorCode() const { return uint8_t(currentError >> 8); }

    // Byte 0 bit 5 takes no part: a record that differs only there is equal,
    // so that flag alone never counts as a change.
    bool operator==(const HmiTrendingString &other) const;
    bool operator!=(const HmiTrendingString &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(HmiTrendingString)
