/*
 * Parses and writes the header at the front of a CANIP message in its two wire layouts. Version
 * 2.0 opens with the bytes 2 and 0, then line, type, function and qos. Version 1.8 starts straight
 * with line, type and function. After that prefix, the type and function decide which address or
 * extra fields follow, and parsing records in byteSize how many bytes a receiver strips. Equality
 * and hashing use only line, type, function and the datapoint address, so headers that differ in
 * version, qos or extras compare equal and hash alike.
 */
#include "bus/canipheader.h"

#include "bus/canipheadererror.h"

namespace {

// A datapoint function whose header carries no node, object or sub-index bytes; both the parser
// and the writer skip the address for it.
constexpr uint8_t kFunctionNoAddress = 20;

// Bytes the layout asks for beyond the end of the array read as 0.
uint8_t byteAt(const QByteArray &bytes, int index)
{
    // Only minimum lengths are checked up front, so a 5-byte 2.0 header still parses. Its qosLevel
    // at index 5 and any address bytes past index 4 come out as 0 instead of being read out of
    // range.
    return index < bytes.size() ? uint8_t(bytes.at(index)) : 0;
}

// The text names the layout that was being parsed or written when the type was rejected.
const char *unsupportedTypeText(bool version20)
{
    return version20 ? "CANIPHeader: Unsupported type (CANIP v2.0)" : "CANIPHeader: Unsupported type (CANIP v1.8)";
}

} // namespace

CANIPHeader::CANIPHeader(uint8_t versionMajor, uint8_t versionMinor, uint8_t lineId, uint8_t type,
                         CanIp2Function function, uint8_t qosLevel, uint8_t nodeId, uint16_t objectId,
                         uint8_t subIndex, uint8_t byteSize, uint8_t handle, uint8_t interval, uint8_t nrOfSamples,
                         uint8_t lineOf, uint8_t nrOfItems)
    : versionMajor(versionMajor)
    , versionMinor(versionMinor)
    , lineId(lineId)
    , type(type)
    , function(function)
    , qosLevel(qosLevel)
    , nodeId(nodeId)
    , objectId(objectId)
    , subIndex(subIndex)
    , byteSize(byteSize)
    , handle(handle)
    , interval(interval)
    , nrOfSamples(nrOfSamples)
    , lineOf(lineOf)
    , nrOfItems(nrOfItems)
{
}

CANIPHeader::CANIPHeader(const QByteArray &bytes)
{
    // Two bytes are needed before the layout can be judged, because version 2.0 also checks byte
    // 1.
    if (bytes.size() < 2)
        throw CANIPHeaderError("CANIPHeader: Header must be at least 2 bytes");

    const uint8_t first = byteAt(bytes, 0);
    const bool version20 = first > 1;
    int tail = 0;
    if (version20) {
        // Among versioned layouts only 2.0 is accepted; a first byte of 3 or more, or 2 followed
        // by anything but 0, throws.
        if (first != 2 || byteAt(bytes, 1) != 0)
            throw CANIPHeaderError("CANIP version unkown!!");
        // Five bytes cover version, line, type and function; a missing qos byte reads as 0.
        if (bytes.size() < 5)
            throw CANIPHeaderError("CANIPHeader: Header must be at least 5 bytes for >=v2.0 CANIP messages");
        versionMajor = 2;
        versionMinor = 0;
        lineId = byteAt(bytes, 2);
        type = byteAt(bytes, 3);
        function = CanIp2Function(byteAt(bytes, 4));
        qosLevel = byteAt(bytes, 5);
        // tail is where the type-specific fields begin: 6 after the 2.0 prefix and 3 after the 1.8
        // one.
        tail = 6;
    } else {
        // Version 1.8 has no version bytes: byte 0 is the line itself.
        if (bytes.size() == 2)
            throw CANIPHeaderError("CANIPHeader: Header must be at least 3 bytes for >=v1.8 CANIP messages");
        // The 1.8 layout has no qos byte, so qosLevel keeps its default of 0.
        versionMajor = 1;
        versionMinor = 8;
        lineId = first;
        type = byteAt(bytes, 1);
        function = CanIp2Function(byteAt(bytes, 2));
        tail = 3;
    }

    // The sizes below are what receivers strip, including the quirks peers
    // rely on: one byte more than the fields for type 1, and no qos byte
    // counted for function 20 in version 2.0.
    if (type == CANIP_MESSAGE_AUTHENTICATION) {
        // Only the handle follows the prefix. The stated sizes are 6+1+1 = 8 for 2.0 and 3+1+1 = 5
        // for 1.8.
        handle = byteAt(bytes, tail);
        byteSize = version20 ? 8 : 5;
    } else if (type == CANIP_MESSAGE_DATAPOINT) {
        switch (function) {
        case CANIP_FUNCTION_TRENDING:
            // The sample count comes before the node. byteSize is the prefix plus these two bytes
            // (6+2 or 3+2); interval and lineOf stay 0.
            nrOfSamples = byteAt(bytes, tail);
            nodeId = byteAt(bytes, tail + 1);
            byteSize = version20 ? 8 : 5;
            break;
        case CANIP_FUNCTION_GETLIST:
        case CANIP_FUNCTION_GETLIST_RESP:
            // A get-list header ends with the item count; the items follow it and are not parsed
            // here.
            nrOfItems = byteAt(bytes, tail);
            byteSize = version20 ? 7 : 4;
            break;
        default:
            // Nothing more is read for function 20, so node, object and sub-index keep their
            // defaults of 0.
            if (function == kFunctionNoAddress) {
                byteSize = version20 ? 5 : 3;
                break;
            }
            nodeId = byteAt(bytes, tail);
            // Big-endian: the bytes 0x12 0x34 give object 0x1234.
            objectId = uint16_t((byteAt(bytes, tail + 1) << 8) | byteAt(bytes, tail + 2));
            subIndex = byteAt(bytes, tail + 3);
            // The prefix plus node, two object bytes and sub-index: 6+4 in 2.0 and 3+4 in 1.8.
            byteSize = version20 ? 10 : 7;
            break;
        }
    } else {
        // Only authentication and datapoint types are understood; any other type throws, so the
        // header is never completed.
        throw CANIPHeaderError(unsupportedTypeText(version20));
    }
}

QByteArray CANIPHeader::toByteArray() const
{
    QByteArray bytes;
    bool version20 = false;
    // A major of 0 counts as 1.8 too, so a default-constructed header writes the 3-byte layout;
    // the minor is not looked at here.
    if (versionMajor == 0 || versionMajor == 1) {
        bytes.append(char(lineId)).append(char(type)).append(char(function));
    } else if (versionMajor == 2 && versionMinor == 0) {
        version20 = true;
        bytes.append(char(versionMajor)).append(char(versionMinor)).append(char(lineId));
        bytes.append(char(type)).append(char(function)).append(char(qosLevel));
    } else {
        return QByteArray();
    }

    // These fields mirror what the parser reads, so writing a parsed header gives back its header
    // bytes. Bytes that were absent from the input come back as zeros, and byteSize is never
    // written.
    if (type == CANIP_MESSAGE_AUTHENTICATION) {
        bytes.append(char(handle));
    } else if (type == CANIP_MESSAGE_DATAPOINT) {
        switch (function) {
        case CANIP_FUNCTION_TRENDING:
            bytes.append(char(nrOfSamples)).append(char(nodeId));
            break;
        case CANIP_FUNCTION_GETLIST:
        case CANIP_FUNCTION_GETLIST_RESP:
            bytes.append(char(nrOfItems));
            break;
        default:
            if (function == kFunctionNoAddress)
                break;
            bytes.append(char(nodeId)).append(char(objectId >> 8)).append(char(objectId & 0xFF));
            bytes.append(char(subIndex));
            break;
        }
    } else {
        // Unlike an unknown version, which returns empty, an unknown type throws.
        throw CANIPHeaderError(unsupportedTypeText(version20));
    }
    return bytes;
}

QString CANIPHeader::toString() const
{
    // Prints every field, including those the header's type leaves unused; node and object ids
    // appear in hex without padding.
    return QStringLiteral("CANIPHeader: Version=%1.%2 lineId=%3 type=%4 function=%5 qosLevel=%6 nodeId=0x%7 "
                          "objectId=0x%8 subIndex=%9 bytesize=%10 \nextra: GetList: nrOfItems=%11\n"
                          "Trending: interval=%12 nrOfSamples=%13 lineOf=%14\nAuthentication: handle=%15")
        .arg(uint(versionMajor))
        .arg(uint(versionMinor))
        .arg(uint(lineId))
        .arg(uint(type))
        .arg(uint(function))
        .arg(uint(qosLevel))
        .arg(uint(nodeId), 0, 16)
        .arg(uint(objectId), 0, 16)
        .arg(uint(subIndex))
        .arg(uint(byteSize))
        .arg(uint(nrOfItems))
        .arg(uint(interval))
        .arg(uint(nrOfSamples))
        .arg(uint(lineOf))
        .arg(uint(handle));
}

bool CANIPHeader::operator==(const CANIPHeader &other) const
{
    // These six fields are exactly those qHash mixes, so equal headers always hash alike.
    return lineId == other.lineId && type == other.type && function == other.function && nodeId == other.nodeId
        && objectId == other.objectId && subIndex == other.subIndex;
}

uint qHash(const CANIPHeader &header, uint seed)
{
    Q_UNUSED(seed)
    const uint32_t address = (uint32_t(header.nodeId) << 24) | (uint32_t(header.objectId) << 8) | header.subIndex;
    // Line, type and function fill the upper three bytes. XOR folds them into the address value,
    // so distinct headers can share a hash and are then told apart by operator==.
    const uint32_t request = (uint32_t(header.lineId) << 24) | (uint32_t(header.type) << 16)
        | (uint32_t(header.function) << 8);
    return address ^ request;
}
