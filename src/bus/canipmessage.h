#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QString>
#include <QVector>

#include <cstdint>

// One datapoint of a get-list request.
struct CANIPGetListItem
{
    uint8_t function = 0;
    uint8_t nodeIdx = 0;
    uint16_t objectIdx = 0;
    uint8_t subIdx = 0;
};

// One datapoint of a get-list reply with its value bytes.
struct CANIPGetListResponseItem
{
    uint8_t function = 0;
    uint8_t nodeIdx = 0;
    uint16_t objectIdx = 0;
    uint8_t subIdx = 0;
    uint8_t status = 0;
    uint16_t length = 0;
    QByteArray data;
};

// A message of the CANIP message path: six header bytes, the datapoint
// address, the payload and the items of a get-list. Setters return the
// message, so that requests are built as one chain.
class CANIPMessage
{
public:
    CANIPMessage() = default;
    CANIPMessage(uint8_t major, uint8_t minor);

    uint8_t getMajor() const { return m_major; }
    CANIPMessage &setMajor(uint8_t value);
    uint8_t getMinor() const { return m_minor; }
    CANIPMessage &setMinor(uint8_t value);
    uint8_t getLineNr() const { return m_lineNr; }
    CANIPMessage &setLineNr(uint8_t value);
    uint8_t getPurpose() const { return m_purpose; }
    CANIPMessage &setPurpose(uint8_t value);
    uint8_t getFunctionId() const { return m_functionId; }
    CANIPMessage &setFunctionId(uint8_t value);
    uint8_t getQosLevel() const { return m_qosLevel; }
    CANIPMessage &setQosLevel(uint8_t value);
    uint8_t getNodeIdx() const { return m_nodeIdx; }
    CANIPMessage &setNodeIdx(uint8_t value);
    uint8_t getObjectIdxHigh() const { return m_objectIdxHigh; }
    CANIPMessage &setObjectIdxHigh(uint8_t value);
    uint8_t getObjectIdxLow() const { return m_objectIdxLow; }
    CANIPMessage &setObjectIdxLow(uint8_t value);
    uint16_t getObjectIdx() const { return uint16_t(m_objectIdxHigh << 8 | m_objectIdxLow); }
    CANIPMessage &setObjectIdx(uint16_t value);
    uint8_t getSubIdx() const { return m_subIdx; }
    CANIPMessage &setSubIdx(uint8_t value);

    QByteArray &getPayload() { return m_payload; }
    const QByteArray &getPayload() const { return m_payload; }
    CANIPMessage &setPayload(const QByteArray &payload);
    QByteArray &appendPayload(char byte);

    // One byte (its low 8 bits), or a value high byte first.
    CANIPMessage &append(int8_t value);
    CANIPMessage &append(uint8_t value);
    CANIPMessage &append(char value);
    CANIPMessage &append(uint16_t value);
    CANIPMessage &append(int32_t value);
    CANIPMessage &append(uint32_t value);

    const QVector<CANIPGetListItem> &getGetListItems() const { return m_getListItems; }
    CANIPMessage &addGetListItem(const CANIPGetListItem &item);
    const QVector<CANIPGetListResponseItem> &getGetListResponseItems() const { return m_getListResponseItems; }

    // An update starts its payload with the big-endian count of updates still
    // to come; 0 when the payload is too short to hold it.
    uint16_t getRemainingUpdates() const;
    uint8_t getThirdPayloadByte() const;

    QString toString() const;

    friend QDataStream &operator<<(QDataStream &stream, const CANIPMessage &message);
    friend QDataStream &operator>>(QDataStream &stream, CANIPMessage &message);
    friend QDebug operator<<(QDebug debug, const CANIPMessage &message);

private:
    QVector<CANIPGetListResponseItem> m_getListResponseItems;
    uint8_t m_major = 2;
    uint8_t m_minor = 0;
    uint8_t m_lineNr = 0;
    uint8_t m_purpose = 0;
    uint8_t m_functionId = 0;
    uint8_t m_qosLevel = 0;
    uint8_t m_nodeIdx = 0;
    uint8_t m_objectIdxHigh = 0;
    uint8_t m_objectIdxLow = 0;
    uint8_t m_subIdx = 0;
    QByteArray m_payload;
    QVector<CANIPGetListItem> m_getListItems;
};

// Byte by byte, so the stream's byte order and version do not matter. Reading
// past the end of the stream gives zeros (and marks the stream).
QDataStream &operator<<(QDataStream &stream, const CANIPMessage &message);
QDataStream &operator>>(QDataStream &stream, CANIPMessage &message);
QDebug operator<<(QDebug debug, const CANIPMessage &message);
