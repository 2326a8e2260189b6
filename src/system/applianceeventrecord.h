#pragma once

#include <QByteArray>
#include <QVector>

#include <array>
#include <cstdint>

// One record of an appliance event log (datapoint 0x506C): nine bytes,
// sequence, node id with two line bits, event class, then six data bytes
// whose meaning depends on the class.
struct ApplianceEventRecord
{
    static constexpr int Size = 9;

    uint8_t sequence = 0;
    uint8_t nodeId = 0;   // byte 1 without its two top bits
    uint8_t lineBits = 0; // the two top bits of byte 1; kept, not used
    uint8_t eventClass = 0;
    std::array<uint8_t, 6> data{}; // d0 to d5

    // Power in kW a calibration record reports in d4 (high) and d5 (low).
    double actualPower() const { return (data[4] * 256 + data[5]) / 100.0; }

    // Exactly Size bytes.
    static ApplianceEventRecord fromBytes(const char *bytes);
    // The complete records of a log, in log order; trailing bytes that make
    // no complete record are ignored.
    static QVector<ApplianceEventRecord> parseLog(const QByteArray &log);
};
