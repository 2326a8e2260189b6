// A zone list as the bus sends it, decoded record by record and by the zone
// discovery as a whole. Input: one control byte (bit 0: zone default names
// can be read; bits 1-7: a position the link and activation operations use),
// then the payload. Each record must decode exactly from its own 53 bytes,
// with zeros past the end; the discovery keeps min(n, size / 53) records
// (none without the two header bytes), every one either switched off or in
// exactly one of its lists, and survives every operation on them.

#include "fuzzcheck.h"
#include "system/zonediscovery.h"

#include <QDataStream>

#include <algorithm>
#include <memory>

namespace {

class NullBus : public IZoneDiscoveryBus
{
public:
    explicit NullBus(bool readable) : m_readable(readable) {}

    void subscribePeriodic(ConversionEnumType, quint8, quint16, quint8, quint8, quint32) override {}
    void subscribeOnChange(ConversionEnumType, quint8, quint16, quint8, quint8) override {}
    void unsubscribe(quint8, quint16, quint8, quint8) override {}
    void writeZoneLinkedRoomUnit(quint8, quint16, quint8, quint8, quint32) override { ++writes; }
    bool readText(quint8, quint16, quint8, QString &text) override
    {
        if (m_readable)
            text = QStringLiteral("Zone");
        return m_readable;
    }
    void connectStringConversions(QObject *, const char *) override {}
    void processEvent(const QString &, const QByteArray &, QObject *, const char *) override {}

    int writes = 0;

private:
    bool m_readable;
};

class OwnSerial : public IDatabaseManager
{
public:
    void resetToDefaults(const QString &) override {}
    bool setValue(DbEntry, const QString &) override { return false; }
    QString getValue(DbEntry) override { return QStringLiteral("1234ABCD"); }
};

uint8_t byteAt(const QByteArray &bytes, int at)
{
    return at < bytes.size() ? uint8_t(bytes.at(at)) : 0;
}

// A record against its bytes, read as 0 past the end.
void checkRecord(const ZoneData &zone, const QByteArray &payload, int start)
{
    const auto at = [&](int offset) { return byteAt(payload, start + offset); };
    FUZZ_CHECK(zone.getNrOfZones() == at(0));
    FUZZ_CHECK(zone.getNodeId() == at(1));
    FUZZ_CHECK(zone.getPrimarySecondary() == at(2));
    FUZZ_CHECK(zone.getSubIdx() == at(3));
    FUZZ_CHECK(zone.getZoneFunctionOrLoadType() == at(4));
    FUZZ_CHECK(zone.getParApName().size() == ZoneData::kNameSize);
    FUZZ_CHECK(zone.getZoneFriendlyName().size() == ZoneData::kNameSize);
    for (int i = 0; i < ZoneData::kNameSize; ++i) {
        FUZZ_CHECK(uint8_t(zone.getParApName().at(i)) == at(5 + i));
        FUZZ_CHECK(uint8_t(zone.getZoneFriendlyName().at(i)) == at(27 + i));
    }
    FUZZ_CHECK(zone.getRotaryButtonSetting() == at(26));
    const uint32_t roomUnit = at(48) | uint32_t(at(49)) << 8 | uint32_t(at(50)) << 16 | uint32_t(at(51)) << 24;
    FUZZ_CHECK(zone.getLinkedRoomUnit() == roomUnit);
    FUZZ_CHECK(zone.getIconType() == at(52));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    const QByteArray payload = fuzzBytes(data + 1, size - 1);

    // One record straight from the stream.
    {
        QDataStream stream(payload);
        ZoneData zone;
        stream >> zone;
        checkRecord(zone, payload, 0);
        FUZZ_CHECK((stream.status() == QDataStream::Ok) == (payload.size() >= ZoneData::kRecordSize));
    }

    auto owned = std::make_unique<NullBus>(control & 1);
    NullBus *bus = owned.get();
    OwnSerial settings;
    ZoneDiscovery zones(std::move(owned), &settings);
    zones.initialize();
    zones.fillList(payload);

    const int count = byteAt(payload, 0);
    const int expected = payload.size() < 2 ? 0 : std::min(count, payload.size() / ZoneData::kRecordSize);
    FUZZ_CHECK(int(zones.getDecodedZoneCount()) == expected);
    FUZZ_CHECK(zones.getNrOfZones() == uint32_t(count));

    const ZoneDiscovery::ZoneMap map = zones.getZoneMap();
    int switchedOff = 0;
    int k = 1;
    for (const auto &entry : map) {
        FUZZ_CHECK(entry.first == k);
        const ZoneData &zone = entry.second;
        checkRecord(zone, payload, 2 + ZoneData::kRecordSize * (k - 1));
        FUZZ_CHECK(zones.getNodeIds().contains(char(zone.getNodeId())));
        if (zone.getZoneKind() != 1 && zone.getZoneFunctionOrLoadType() == 0)
            ++switchedOff;
        ++k;
    }
    const QByteArray nodeIds = zones.getNodeIds();
    for (int i = 0; i < nodeIds.size(); ++i)
        FUZZ_CHECK(nodeIds.indexOf(nodeIds.at(i)) == i);
    FUZZ_CHECK(int(zones.getChZoneCount()) + zones.getOtherZoneInfoList().size() + switchedOff == expected);
    for (const ZoneInfo &info : zones.getChZoneInfoList())
        FUZZ_CHECK(map.at(info.zoneIndex).getZoneKind() == 0 && !info.linked && !info.active);

    // Every operation on the zones holds.
    const int position = control >> 1;
    for (const ZoneInfo &info : zones.getChZoneInfoList())
        zones.handleStringConversionReady(info.nodeId, 0x3410, info.subIndex, QStringLiteral("Zone"));
    zones.getActiveZoneInfo();
    zones.getLinkedOtherZoneInfo();
    zones.activateZone(position);
    zones.linkThisRUtoZone(uint8_t(position));
    const bool linked = position < int(zones.getChZoneCount());
    FUZZ_CHECK(bus->writes == (linked ? 1 : 0));
    FUZZ_CHECK(zones.isAnyZoneLinked() == linked);
    if (payload.size() >= 2) {
        zones.autoLinkRoomUnit(uint8_t(payload.at(1)), 0);
        zones.selectZoneByPrimarySecondary(uint8_t(payload.at(1)));
    }
    zones.activateLinkedZone();
    zones.selectActiveZone();
    zones.selectOtherZone();
    zones.clearLinkOfThisRU();
    zones.getZonesLinkedToThisRU();
    return 0;
}
