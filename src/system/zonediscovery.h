#pragma once

#include "datapoints/izonediscovery.h"
#include "dictionary/zonelinktype.h"
#include "foundation/databasemanager.h"
#include "system/canipzonediscoverybus.h"
#include "system/izonediscoverybus.h"
#include "system/zonedata.h"
#include "datapoints/zoneinfo.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <map>
#include <memory>

class IDatabaseManager;
class QDBusPendingCallWatcher;

// The zones of the installation as the appliance bus announces them in its
// zone list (object 0x5432/1 of node 0xFF), sorted into central-heating (CH)
// zones and other zones, each with a display name. It also tracks this unit
// as a room unit: the zone it works on (its current node id and sub-index),
// the active CH zone and the CH zone it is linked to. Linking writes this
// unit's serial number to the zone's linked-room-unit datapoint 0x3464;
// unlinking writes 0 there.
//
// Each zone list replaces the zones wholesale, with their flags and names;
// the current zone survives it. Everything runs on the GUI thread.
class ZoneDiscovery : public QObject, public IZoneDiscovery
{
    Q_OBJECT
    Q_INTERFACES(IZoneDiscovery)
public:
    // Zone index (1-based position in the zone list) to its record, switched
    // off zones included; walked in zone-list order.
    using ZoneMap = std::map<int, ZoneData>;

    static constexpr quint8 kNone = 0xFF;
    static constexpr quint16 kZoneListIndex = 0x5432;
    static constexpr quint8 kZoneListSubIdx = 1;
    static constexpr quint16 kFriendlyNameIndex = 0x340F;
    static constexpr quint16 kDefaultNameIndex = 0x3410;
    static constexpr quint16 kLinkedRoomUnitIndex = 0x3464;
    static constexpr quint8 kQos = 20;

    // The process-wide instance, over the CANIP path and the stored settings;
    // created on first use, without parent.
    static ZoneDiscovery *instance()
    {
        std::unique_ptr<ZoneDiscovery> &zones = processInstance();
        if (!zones)
            zones.reset(new ZoneDiscovery(std::make_unique<CANIPZoneDiscoveryBus>(), &DatabaseManager::instance()));
        return zones.get();
    }
    // Deletes the instance, so that the next instance() makes a fresh one.
    static void resetForTesting();

    // The bus path is owned; the settings (entry 6, the own serial) are not.
    ZoneDiscovery(std::unique_ptr<IZoneDiscoveryBus> bus, IDatabaseManager *settings, QObject *parent = nullptr);
    ~ZoneDiscovery() override;

    // Rebuilds the zones from one zone-list payload: byte 0 the number of
    // zones, byte 1 a header byte, then the records back to back. A record
    // that does not fit whole (its last two bytes may be missing) ends the
    // decoding; a payload shorter than two bytes decodes nothing.
    void fillList(const QByteArray &payload) override;
    // Subscribes to the zone list, takes the converted strings and reads the
    // own serial number. Called once, by the owner.
    void initialize();

    // Serial text "AABBCCCC" (A, B decimal, C hexadecimal) to its 32-bit
    // form A << 24 | B << 16 | C with the two bytes of C swapped; 0 on any
    // error.
    static uint32_t stringToSerial(const QString &serial);
    static QString serialToString(uint32_t serial);

    void requestCurrentSubIndex();

    uint8_t getCurrentNodeId() const override { return m_currentNodeId; }
    uint8_t getCurrentSubIdx() const override { return m_currentSubIdx; }
    void setCurrentNodeId(uint8_t nodeId);
    void setCurrentSubIdx(uint8_t subIdx);
    void setCurrentZone(uint8_t nodeId, uint8_t subIdx);

    // Copies of the active or linked CH zone; the first CH zone when none is
    // (logged), all zero when there is no CH zone.
    ZoneInfo getActiveZoneInfo() const override;
    ZoneInfo getLinkedZoneInfo() const override;
    // The same as pairs; (0xFF, 0xFF) when there is no CH zone.
    ZonePair getActiveCHZone() const;
    ZonePair getLinkedCHZone() const;
    // 0-based position in the CH zones; 255 when absent.
    uint8_t getZoneIndex(uint8_t nodeId, uint8_t subIdx) const;

    void linkThisRUtoZone(uint8_t position);
    void clearLinkOfThisRU();
    // Links to the zone of that pair; sub-index 0 stands for the node's only
    // CH zone.
    void autoLinkRoomUnit(uint8_t nodeId, uint8_t subIdx);
    // Positions outside the CH zones select the first.
    void activateZone(int position);
    void activateLinkedZone();
    void clearActiveZone();
    void selectActiveZone();
    void selectOtherZone();
    void selectZoneByPrimarySecondary(uint8_t primarySecondary);
    void setZoneLinkedRoomUnit(uint8_t nodeId, uint8_t subIdx, uint32_t value);

    ZoneInfo getLinkedOtherZoneInfo() const;
    int32_t getLinkedOtherZoneKind() const;
    int32_t getLinkedOtherZoneFunction() const;
    bool isAnyZoneLinked() const;
    // Never true while the own serial is not known.
    bool isThisRoomUnit(uint32_t roomUnit) const;
    QSet<ZonePair> getZonesLinkedToThisRU() const;
    QByteArray getZoneNameOfNode(uint8_t nodeId) const;

    QVector<ZoneInfo> getChZoneInfoList() const { return mZoneChInfoList; }
    QVector<ZoneInfo> getOtherZoneInfoList() const { return m_otherZoneInfoList; }
    ZoneMap getZoneMap() const { return m_zoneMap; }
    QByteArray getNodeIds() const { return m_nodeIds; }
    unsigned getChZoneCount() const { return unsigned(mZoneChInfoList.size()); }
    unsigned getDecodedZoneCount() const { return unsigned(m_zoneMap.size()); }
    uint32_t getNrOfZones() const { return m_nrOfZones; }
    void setNrOfZones(uint32_t value) { m_nrOfZones = value; }
    int32_t getHeaderByte1() const { return m_headerByte1; }
    void setHeaderByte1(int32_t value) { m_headerByte1 = value; }
    uint32_t getOwnSerial() const { return m_ownSerial; }

signals:
    void currentNodeIdChanged(quint8 nodeId) override;
    void currentSubIdxChanged(quint8 subIdx) override;
    void zoneLinkageResult(ZoneLinktype::ZoneLinktypeEnum result);
    // For listeners; never emitted here.
    void forceTemperatureUpdate();
    void currentZoneChanged(quint8 nodeId, quint8 subIdx) override;
    void activeCHZoneChanged(ZonePair zone);
    void linkedCHZoneChanged(ZonePair zone);

public slots:
    // Replies of the two events; they carry nothing used.
    void getCurrentNodeIdCallBack(QDBusPendingCallWatcher *watcher);
    void getCurrentSubIndexCallBack(QDBusPendingCallWatcher *watcher);
    // Strings converted by the CANIP manager: friendly (0x340F) and default
    // (0x3410) names of CH zones.
    void handleStringConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const QString &text);
    void getCurrentNodeIdandSubIndex();

private:
    static std::unique_ptr<ZoneDiscovery> &processInstance();

    // The kind of a decoded record: 0 CH zone, 1 secondary, 2 primary zone of
    // a special function, -1 other.
    static int32_t kindOf(const ZoneData &zone);
    // A record's friendly name: up to its first NUL, trimmed, UTF-8; "0" is
    // none.
    static QString friendlyNameOf(const ZoneData &zone);
    // The default name with the rotary button setting in hexadecimal, unless
    // that is 0xFF.
    static QString withRotarySuffix(const QString &defaultName, uint8_t rotaryButtonSetting);
    ZoneInfo chZoneInfo(int zoneIndex, const ZoneData &zone, const QString &friendlyName);
    ZoneInfo otherZoneInfo(int zoneIndex, const ZoneData &zone, const QString &friendlyName) const;
    // Position of the first CH zone with the flag (active or linked), -1 when
    // none.
    int firstChZone(bool ZoneInfo::*flag) const;
    // The first CH zone; all zero (logged) when there is none.
    ZoneInfo firstChZoneInfo() const;
    // The first linked other zone, else the first; -1 when there is none.
    int linkedOtherZone() const;
    void activate(int position);

    std::unique_ptr<IZoneDiscoveryBus> m_bus;
    IDatabaseManager *m_settings = nullptr;

    ZoneMap m_zoneMap;
    QByteArray m_nodeIds;
    uint32_t m_nrOfZones = 0xFFFFFFFF;
    int32_t m_headerByte1 = -1;
    uint8_t m_currentNodeId = kNone;
    uint8_t m_currentSubIdx = kNone;
    QVector<ZoneInfo> m_otherZoneInfoList;
    QVector<ZoneInfo> mZoneChInfoList;
    uint32_t m_ownSerial = 0;
    QString m_ownSerialText;
    bool m_periodicSubscription = true;
};
