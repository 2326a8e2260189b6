/*
 * Encodes and decodes the header of one GETLIST item: function, node, big-endian object index and
 * sub-index, optionally followed by a status byte and a big-endian length. Equality and qHash
 * cover the address and function but not the length. Items with the same address and function
 * therefore share a hash key whatever their length.
 */
#include "bus/canipgetlistheader.h"

#include "bus/canipheadererror.h"

CANIPGetListHeader::CANIPGetListHeader(uint8_t function, uint8_t nodeID, uint16_t objectID, uint8_t subIndex)
    : CANIPGetListHeader(function, nodeID, objectID, subIndex, 0)
{
}

CANIPGetListHeader::CANIPGetListHeader(uint8_t function, uint8_t nodeID, uint16_t objectID, uint8_t subIndex,
                                       uint16_t length)
    : function(function)
    , nodeID(nodeID)
    , objectID(objectID)
    , subIndex(subIndex)
    , length(length)
{
}

CANIPGetListHeader::CANIPGetListHeader(const QByteArray &bytes)
{
    // Shorter input throws CANIPHeaderError. The length is read only when the input is exactly
    // kReplySize bytes.
    if (bytes.size() < CANIPGetListHeader::kRequestSize)
        throw CANIPHeaderError("CANIPGetListHeader: Header must be at least 5 bytes for getlist item");

    const auto byte = [&bytes](int index) { return uint8_t(bytes.at(index)); };
    function = byte(0);
    nodeID = byte(1);
    // Big-endian: bytes 0x12 and 0x34 give objectID 0x1234.
    objectID = uint16_t((byte(2) << 8) | byte(3));
    subIndex = byte(4);
    // Byte 5 is the reply's status, which callers learn from the function.
    if (bytes.size() == CANIPGetListHeader::kReplySize)
        length = uint16_t((byte(6) << 8) | byte(7));
}

QByteArray CANIPGetListHeader::toByteArray() const
{
    QByteArray bytes;
    bytes.append(char(function)).append(char(nodeID)).append(char(objectID >> 8)).append(char(objectID & 0xFF));
    bytes.append(char(subIndex));
    // A zero length is not written, leaving 5 bytes. A non-zero length adds a zero status byte and
    // two length bytes, 8 bytes in all.
    if (length != 0)
        bytes.append('\0').append(char(length >> 8)).append(char(length & 0xFF));
    return bytes;
}

QString CANIPGetListHeader::toString() const
{
    return QStringLiteral("CANIPGetListHeader: function=%1 nodeID=0x%2 objectID=0x%3 subIndex=%4")
        .arg(uint(function))
        .arg(uint(nodeID), 0, 16)
        .arg(uint(objectID), 0, 16)
        .arg(uint(subIndex));
}

bool CANIPGetListHeader::operator==(const CANIPGetListHeader &other) const
{
    return function == other.function && nodeID == other.nodeID && objectID == other.objectID
        && subIndex == other.subIndex;
}

uint qHash(const CANIPGetListHeader &item, uint seed)
{
    Q_UNUSED(seed)
    const uint32_t address = ((uint32_t(item.nodeID) << 24) + (uint32_t(item.objectID) << 8)) | item.subIndex;
    return address ^ (uint32_t(item.function) << 8);
}
