#pragma once

#include "bus/canip2function.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The header at the front of every CANIP message, versions 2.0 and 1.8.
// Multi-byte fields are big-endian on the wire. Parsing throws
// CANIPHeaderError for malformed or unsupported input.
struct CANIPHeader
{
    uint8_t versionMajor = 0;
    uint8_t versionMinor = 0;
    uint8_t lineId = 0;
    uint8_t type = 0;
    CanIp2Function function = CANIP_FUNCTION_READ;
    uint8_t qosLevel = 0;
    uint8_t nodeId = 0;
    uint16_t objectId = 0;
    uint8_t subIndex = 0;
    // Header bytes a receiver removes to reach the data; set by the parser only.
    uint8_t byteSize = 0;
    uint8_t handle = 0;
    // Trending: interval and lineOf never travel on the wire.
    uint8_t interval = 0;
    uint8_t nrOfSamples = 0;
    uint8_t lineOf = 0;
    uint8_t nrOfItems = 0;

    CANIPHeader() = default;
    CANIPHeader(uint8_t versionMajor, uint8_t versionMinor, uint8_t lineId, uint8_t type, CanIp2Function function,
                uint8_t qosLevel, uint8_t nodeId, uint16_t objectId, uint8_t subIndex, uint8_t byteSize,
                uint8_t handle, uint8_t interval, uint8_t nrOfSamples, uint8_t lineOf, uint8_t nrOfItems);
    // Parses the header at the front of the bytes; what follows it is left alone.
    explicit CANIPHeader(const QByteArray &bytes);

    // Empty for a version other than 2.0 and 1.8.
    QByteArray toByteArray() const;
    QString toString() const;

    // Same datapoint request: version, qos level, size and the type-specific
    // extras take no part.
    bool operator==(const CANIPHeader &other) const;
    bool operator!=(const CANIPHeader &other) const { return !(*this == other); }
};

// Independent of the table seed, so that peers keying tables alike agree.
uint qHash(const CANIPHeader &header, uint seed = 0);
