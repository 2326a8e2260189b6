#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDebug>

#include <cstdint>

// One zone of the appliance bus's zone list: a fixed 53-byte record naming
// the zone's node and sub-index, whether it is a primary or a secondary zone
// and what it does, its two 21-byte names, the serial number of the room unit
// linked to it and its icon type. A plain value; the zone discovery decodes,
// classifies and keeps it.
class ZoneData
{
public:
    // Bytes of one record on the wire.
    static constexpr int kRecordSize = 53;
    static constexpr int kNameSize = 21;

    ZoneData() = default;

    uint8_t getNrOfZones() const { return m_nrOfZones; }
    void setNrOfZones(uint8_t value) { m_nrOfZones = value; }
    uint8_t getNodeId() const { return m_nodeId; }
    void setNodeId(uint8_t value) { m_nodeId = value; }
    // 0 primary zone, 1 secondary zone (a load); other values as they came.
    uint8_t getPrimarySecondary() const { return m_primarySecondary; }
    void setPrimarySecondary(uint8_t value) { m_primarySecondary = value; }
    uint8_t getSubIdx() const { return m_subIdx; }
    void setSubIdx(uint8_t value) { m_subIdx = value; }
    // Zone function of a primary zone (0: switched off), load type of a
    // secondary one.
    uint8_t getZoneFunctionOrLoadType() const { return m_zoneFunctionOrLoadType; }
    void setZoneFunctionOrLoadType(uint8_t value) { m_zoneFunctionOrLoadType = value; }
    // The name bytes as sent: NUL-padded, not necessarily NUL-terminated.
    const QByteArray &getParApName() const { return m_parApName; }
    void setParApName(const QByteArray &value) { m_parApName = value; }
    // 0xFF: none.
    uint8_t getRotaryButtonSetting() const { return m_rotaryButtonSetting; }
    void setRotaryButtonSetting(uint8_t value) { m_rotaryButtonSetting = value; }
    const QByteArray &getZoneFriendlyName() const { return m_zoneFriendlyName; }
    void setZoneFriendlyName(const QByteArray &value) { m_zoneFriendlyName = value; }
    // The four bytes of the linked room unit as they came, least significant
    // first.
    const QByteArray &getLinkedRoomUnitBytes() const { return m_linkedRoomUnitBytes; }
    // Serial number of the linked room unit in its 32-bit form; 0 when none.
    uint32_t getLinkedRoomUnit() const { return m_linkedRoomUnit; }
    void setLinkedRoomUnit(uint32_t value) { m_linkedRoomUnit = value; }
    // Not on the wire: 0 CH zone, 1 secondary zone, 2 primary zone of a
    // special function, -1 not classified.
    int32_t getZoneKind() const { return m_zoneKind; }
    void setZoneKind(int32_t value) { m_zoneKind = value; }
    uint8_t getIconType() const { return m_iconType; }
    void setIconType(uint8_t value) { m_iconType = value; }

    // Logs every field but the rotary button setting and the kind, one
    // WARNING line each.
    void print() const;

    // A name field up to its first NUL byte (all of it when there is none),
    // read as Latin-1.
    static QString nameText(const QByteArray &field);

private:
    friend QDataStream &operator>>(QDataStream &stream, ZoneData &zone);

    uint8_t m_nrOfZones = 0;
    uint8_t m_nodeId = 0;
    uint8_t m_primarySecondary = 0;
    uint8_t m_subIdx = 0;
    uint8_t m_zoneFunctionOrLoadType = 0;
    QByteArray m_parApName;
    uint8_t m_rotaryButtonSetting = 0;
    QByteArray m_zoneFriendlyName;
    QByteArray m_linkedRoomUnitBytes;
    uint32_t m_linkedRoomUnit = 0;
    int32_t m_zoneKind = -1;
    uint8_t m_iconType = 0;
};

// Reads exactly one record, byte by byte. Bytes past the end of the stream
// read as 0 (the stream records that it ran short), so a short record ends in
// zeros; nothing outside the stream is read.
QDataStream &operator>>(QDataStream &stream, ZoneData &zone);
QDebug operator<<(QDebug debug, const ZoneData &zone);
