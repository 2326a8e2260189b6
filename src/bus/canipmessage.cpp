/*
 * Builds, serialises and prints CANIP messages. A message holds six header bytes, an address whose
 * object id is split into high and low bytes, a payload, and the items of a get-list request or
 * reply. The chained setters and the append overloads fill it, writing multi-byte values high byte
 * first. The stream operators choose the layout by function id: a get-list carries a counted list
 * of 5-byte items, a get-list reply is read as items with status, length and data, and every other
 * function carries the 4-byte address followed by the raw payload.
 */
#include "bus/canipmessage.h"

#include "bus/canip2function.h"
#include "foundation/logger.h"

#include <QDebugStateSaver>

#include <algorithm>

namespace {

// The item count of a get-list travels in one byte.
constexpr int kMaxGetListItems = 255;

// Reads through qint8, so the stream's byte-order setting does not matter. When the stream is
// exhausted the byte stays 0.
uint8_t readByte(QDataStream &stream)
{
    qint8 byte = 0;
    stream >> byte;
    return uint8_t(byte);
}

void writeByte(QDataStream &stream, uint8_t byte)
{
    // The cast to qint8 keeps the bit pattern, so values 128 to 255 travel unchanged.
    stream << qint8(byte);
}

QString objectIdxText(uint16_t objectIdx)
{
    // Four lowercase hex digits, zero-padded: 0x2A becomes "0x002a".
    return QStringLiteral("0x%1").arg(uint(objectIdx), 4, 16, QLatin1Char('0'));
}

} // namespace

// Only the version is set here; the default constructor leaves the version at 2.0.
CANIPMessage::CANIPMessage(uint8_t major, uint8_t minor)
    : m_major(major)
    , m_minor(minor)
{
}

CANIPMessage &CANIPMessage::setMajor(uint8_t value)
{
    m_major = value;
    return *this;
}

CANIPMessage &CANIPMessage::setMinor(uint8_t value)
{
    m_minor = value;
    return *this;
}

CANIPMessage &CANIPMessage::setLineNr(uint8_t value)
{
    m_lineNr = value;
    return *this;
}

CANIPMessage &CANIPMessage::setPurpose(uint8_t value)
{
    m_purpose = value;
    return *this;
}

CANIPMessage &CANIPMessage::setFunctionId(uint8_t value)
{
    m_functionId = value;
    return *this;
}

CANIPMessage &CANIPMessage::setQosLevel(uint8_t value)
{
    m_qosLevel = value;
    return *this;
}

CANIPMessage &CANIPMessage::setNodeIdx(uint8_t value)
{
    m_nodeIdx = value;
    return *this;
}

CANIPMessage &CANIPMessage::setObjectIdxHigh(uint8_t value)
{
    m_objectIdxHigh = value;
    return *this;
}

CANIPMessage &CANIPMessage::setObjectIdxLow(uint8_t value)
{
    m_objectIdxLow = value;
    return *this;
}

CANIPMessage &CANIPMessage::setObjectIdx(uint16_t value)
{
    // Stored big-endian: 0x1234 gives high 0x12 and low 0x34, and getObjectIdx joins them back.
    m_objectIdxHigh = uint8_t(value >> 8);
    m_objectIdxLow = uint8_t(value & 0xFF);
    return *this;
}

CANIPMessage &CANIPMessage::setSubIdx(uint8_t value)
{
    m_subIdx = value;
    return *this;
}

CANIPMessage &CANIPMessage::setPayload(const QByteArray &payload)
{
    m_payload = payload;
    return *this;
}

// Returns the payload rather than the message, so further calls chain on the QByteArray.
QByteArray &CANIPMessage::appendPayload(char byte)
{
    return m_payload.append(byte);
}

CANIPMessage &CANIPMessage::append(int8_t value)
{
    m_payload.append(char(value));
    return *this;
}

CANIPMessage &CANIPMessage::append(uint8_t value)
{
    m_payload.append(char(value));
    return *this;
}

CANIPMessage &CANIPMessage::append(char value)
{
    m_payload.append(value);
    return *this;
}

CANIPMessage &CANIPMessage::append(uint16_t value)
{
    // 0x1234 appends 0x12 and then 0x34.
    m_payload.append(char(value >> 8)).append(char(value & 0xFF));
    return *this;
}

CANIPMessage &CANIPMessage::append(int32_t value)
{
    // Reinterpreted as unsigned, so -1 appends FF FF FF FF.
    return append(uint32_t(value));
}

CANIPMessage &CANIPMessage::append(uint32_t value)
{
    // Shifts of 24, 16, 8 and 0 emit the most significant byte first: 0x01020304 appends 01 02 03
    // 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        m_payload.append(char((value >> shift) & 0xFF));
    return *this;
}

CANIPMessage &CANIPMessage::addGetListItem(const CANIPGetListItem &item)
{
    // The list is written out only when the function id is the get-list request.
    m_getListItems.append(item);
    return *this;
}

uint16_t CANIPMessage::getRemainingUpdates() const
{
    // A payload of exactly two bytes also gives 0: 00 05 gives 0, while 00 05 07 gives 5.
    if (m_payload.size() <= 2)
        return 0;
    return uint16_t(uint8_t(m_payload.at(0)) << 8 | uint8_t(m_payload.at(1)));
}

uint8_t CANIPMessage::getThirdPayloadByte() const
{
    // Needs more than three bytes: 01 02 03 gives 0, while 01 02 03 04 gives 03.
    return m_payload.size() > 3 ? uint8_t(m_payload.at(2)) : 0;
}

QString CANIPMessage::toString() const
{
    // The payload is shown only up to its first zero byte, decoded as UTF-8, so binary values
    // after a 0 do not appear.
    const int textLength = int(qstrnlen(m_payload.constData(), uint(m_payload.size())));
    return QStringLiteral("major: %1, minor: %2, linenr: %3, purpose: %4, Function id: %5, qoslevel: %6, "
                          "nodeidx: %7, objectidx: %8, subidx: %9, payload: %10")
        .arg(uint(m_major))
        .arg(uint(m_minor))
        .arg(uint(m_lineNr))
        .arg(uint(m_purpose))
        .arg(uint(m_functionId))
        .arg(uint(m_qosLevel))
        .arg(uint(m_nodeIdx))
        .arg(objectIdxText(getObjectIdx()))
        .arg(uint(m_subIdx))
        .arg(QString::fromUtf8(m_payload.constData(), textLength));
}

QDataStream &operator<<(QDataStream &stream, const CANIPMessage &message)
{
    // The six header bytes go first for every function, version bytes included.
    writeByte(stream, message.m_major);
    writeByte(stream, message.m_minor);
    writeByte(stream, message.m_lineNr);
    writeByte(stream, message.m_purpose);
    writeByte(stream, message.m_functionId);
    writeByte(stream, message.m_qosLevel);

    switch (message.m_functionId) {
    case CANIP_FUNCTION_GETLIST: {
        // More items than the count byte can tell would make the receiver
        // misread the rest of the message, so the list is cut at the limit.
        const int count = std::min(message.m_getListItems.size(), kMaxGetListItems);
        writeByte(stream, uint8_t(count));
        for (int i = 0; i < count; ++i) {
            const CANIPGetListItem &item = message.m_getListItems.at(i);
            // Five bytes per item, and the payload is not written for a get-list: three items give
            // 6 + 1 + 15 = 22 bytes.
            writeByte(stream, item.function);
            writeByte(stream, item.nodeIdx);
            writeByte(stream, uint8_t(item.objectIdx >> 8));
            writeByte(stream, uint8_t(item.objectIdx & 0xFF));
            writeByte(stream, item.subIdx);
        }
        break;
    }
    case CANIP_FUNCTION_GETLIST_RESP:
        // Only the six header bytes reach the stream for a get-list reply, and the log records it.
        LOGF(LogLevel::Critical, "Support for sending CanIp2Function::CANIP_FUNCTION_GETLIST_RESP not implemented.");
        break;
    default:
        writeByte(stream, message.m_nodeIdx);
        writeByte(stream, message.m_objectIdxHigh);
        writeByte(stream, message.m_objectIdxLow);
        writeByte(stream, message.m_subIdx);
        // Raw bytes bypass the stream's byte order. No length is written, so the reader takes
        // everything that remains as payload.
        stream.writeRawData(message.m_payload.constData(), message.m_payload.size());
        break;
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CANIPMessage &message)
{
    message.m_major = readByte(stream);
    message.m_minor = readByte(stream);
    message.m_lineNr = readByte(stream);
    message.m_purpose = readByte(stream);
    message.m_functionId = readByte(stream);
    message.m_qosLevel = readByte(stream);

    switch (message.m_functionId) {
    case CANIP_FUNCTION_GETLIST: {
        // The count byte limits the loop to at most 255 items; items already in the message are
        // discarded first.
        const int count = readByte(stream);
        message.m_getListItems.clear();
        for (int i = 0; i < count; ++i) {
            CANIPGetListItem item;
            item.function = readByte(stream);
            item.nodeIdx = readByte(stream);
            const uint8_t high = readByte(stream);
            // The high byte is read into its own variable first, because the order of two reads
            // inside one expression is unspecified.
            item.objectIdx = uint16_t(high << 8 | readByte(stream));
            item.subIdx = readByte(stream);
            message.m_getListItems.append(item);
        }
        break;
    }
    case CANIP_FUNCTION_GETLIST_RESP: {
        const int count = readByte(stream);
        message.m_getListResponseItems.clear();
        for (int i = 0; i < count; ++i) {
            CANIPGetListResponseItem item;
            item.function = readByte(stream);
            item.nodeIdx = readByte(stream);
            const uint8_t objectHigh = readByte(stream);
            item.objectIdx = uint16_t(objectHigh << 8 | readByte(stream));
            item.subIdx = readByte(stream);
            // Each reply item carries a status byte and a big-endian length before its data.
            item.status = readByte(stream);
            const uint8_t lengthHigh = readByte(stream);
            item.length = uint16_t(lengthHigh << 8 | readByte(stream));
            // Data missing at the end of the stream reads as zeros, like any
            // other missing byte; read in one go rather than byte by byte.
            item.data = QByteArray(item.length, '\0');
            stream.readRawData(item.data.data(), item.length);
            message.m_getListResponseItems.append(item);
        }
        break;
    }
    default:
        message.m_nodeIdx = readByte(stream);
        message.m_objectIdxHigh = readByte(stream);
        message.m_objectIdxLow = readByte(stream);
        message.m_subIdx = readByte(stream);
        // Everything after the address is payload, appended to whatever payload the message
        // already held.
        while (!stream.atEnd())
            message.m_payload.append(char(readByte(stream)));
        break;
    }
    return stream;
}

QDebug operator<<(QDebug debug, const CANIPMessage &message)
{
    // Restores the debug stream's formatting settings when the operator returns.
    QDebugStateSaver saver(debug);
    debug << "major: " << uint(message.m_major) << "minor: " << uint(message.m_minor) << " linenr: "
          << uint(message.m_lineNr) << " purpose: " << uint(message.m_purpose) << " Function id: "
          << uint(message.m_functionId) << " qoslevel: " << uint(message.m_qosLevel) << " nodeidx: "
          << uint(message.m_nodeIdx) << " objectidx: " << objectIdxText(message.getObjectIdx()) << " subidx: "
          << uint(message.m_subIdx) << " payload: ";
    // Payload bytes print as unsigned numbers, not as text.
    for (const char byte : message.m_payload)
        debug << uint(uint8_t(byte));
    return debug;
}
