#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The header of one item of a get-list request (5 bytes) or reply (8 bytes,
// with the number of data bytes that follow it).
struct CANIPGetListHeader
{
    // Bytes of a request item's header and of a reply item's, which adds
    // the length.
    static constexpr int kRequestSize = 5;
    static constexpr int kReplySize = 8;

    uint8_t function = 0;
    uint8_t nodeID = 0;
    uint16_t objectID = 0;
    uint8_t subIndex = 0;
    uint16_t length = 0;

    CANIPGetListHeader() = default;
    CANIPGetListHeader(uint8_t function, uint8_t nodeID, uint16_t objectID, uint8_t subIndex);
    CANIPGetListHeader(uint8_t function, uint8_t nodeID, uint16_t objectID, uint8_t subIndex, uint16_t length);
    // Exactly 8 bytes carry a length; 5 to 7 bytes give length 0. Throws
    // CANIPHeaderError for fewer than 5 bytes.
    explicit CANIPGetListHeader(const QByteArray &bytes);

    // The 8-byte form only when there is a length to tell.
    QByteArray toByteArray() const;
    QString toString() const;

    // The same datapoint answered the same way; the length takes no part.
    bool operator==(const CANIPGetListHeader &other) const;
    bool operator!=(const CANIPGetListHeader &other) const { return !(*this == other); }
};

// Independent of the table seed, so that peers keying tables alike agree.
uint qHash(const CANIPGetListHeader &item, uint seed = 0);
