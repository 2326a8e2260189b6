/*
 * Decodes one zone-list record from a QDataStream in wire order and writes it to the log or to
 * QDebug. The helpers read byte by byte, so a short stream still yields every field at full
 * length, with zeros where bytes were missing. The name fields keep their raw bytes, and nameText
 * turns them into text only for output.
 */
#include "system/zonedata.h"

#include "foundation/logger.h"

namespace {

uint8_t readByte(QDataStream &stream)
{
    // Starting at 0 makes a read past the end of the stream return 0.
    quint8 byte = 0;
    stream >> byte;
    return byte;
}

QByteArray readField(QDataStream &stream, int size)
{
    QByteArray field;
    field.reserve(size);
    // Reading byte by byte means the field always holds exactly size bytes, zero-filled past the
    // end of the stream.
    for (int i = 0; i < size; ++i)
        field.append(char(readByte(stream)));
    return field;
}

} // namespace

QString ZoneData::nameText(const QByteArray &field)
{
    // For example, "Kitchen" followed by NUL padding gives "Kitchen", and a field with no NUL
    // gives all 21 bytes.
    const int end = field.indexOf('\0');
    return QString::fromLatin1(field.constData(), end < 0 ? field.size() : end);
}

QDataStream &operator>>(QDataStream &stream, ZoneData &zone)
{
    zone.m_nrOfZones = readByte(stream);
    zone.m_nodeId = readByte(stream);
    zone.m_primarySecondary = readByte(stream);
    zone.m_subIdx = readByte(stream);
    zone.m_zoneFunctionOrLoadType = readByte(stream);
    zone.m_parApName = readField(stream, ZoneData::kNameSize);
    zone.m_rotaryButtonSetting = readByte(stream);
    zone.m_zoneFriendlyName = readField(stream, ZoneData::kNameSize);
    zone.m_linkedRoomUnitBytes = readField(stream, 4);
    // Each byte goes through uint8_t first, so a byte such as 0x80, held as a negative char, does
    // not sign-extend into the upper bits.
    const auto byte = [&zone](int i) { return uint32_t(uint8_t(zone.m_linkedRoomUnitBytes.at(i))); };
    // Least significant byte first: the bytes 56 78 22 0C give 0x0C227856, the value
    // stringToSerial makes of "12345678".
    zone.m_linkedRoomUnit = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    zone.m_iconType = readByte(stream);
    return stream;
}

void ZoneData::print() const
{
    LOGF(LogLevel::Warning, "Nr of Zones: [%d]", m_nrOfZones);
    LOGF(LogLevel::Warning, "Node id: [%d]", m_nodeId);
    LOGF(LogLevel::Warning, " PrimarySecondary: [%d]", m_primarySecondary);
    LOGF(LogLevel::Warning, " SubIdx: [%d]", m_subIdx);
    LOGF(LogLevel::Warning, " Type ZoneFunction OR LoadType [%d]", m_zoneFunctionOrLoadType);
    // nameText yields a QString, so it is turned into UTF-8 bytes for the %s format.
    LOGF(LogLevel::Warning, " parApName: [%s]", nameText(m_parApName).toUtf8().constData());
    LOGF(LogLevel::Warning, " Zone friendly name: [%s]", nameText(m_zoneFriendlyName).toUtf8().constData());
    // Widened to long to match %ld.
    LOGF(LogLevel::Warning, " Linked Room Unit: [%ld]", long(m_linkedRoomUnit));
    LOGF(LogLevel::Warning, " Icon type: [%d]", m_iconType);
}

QDebug operator<<(QDebug debug, const ZoneData &zone)
{
    // One byte fields as numbers, not characters.
    debug << "Nr of Zones: " << uint(zone.getNrOfZones()) << "Node id: " << uint(zone.getNodeId())
          << " PrimarySecondary: " << uint(zone.getPrimarySecondary()) << " SubIdx: " << uint(zone.getSubIdx())
          << " Type zone: " << uint(zone.getZoneFunctionOrLoadType()) << " parApName: " << zone.getParApName()
          << " Zone friendly name: " << zone.getZoneFriendlyName() << " Linked Room Unit: " << zone.getLinkedRoomUnit();
    return debug;
}
