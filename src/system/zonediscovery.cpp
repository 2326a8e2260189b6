/*
 * Keeps the installation's zones as the bus reports them, together with this room unit's choice
 * among them. initialize subscribes to the zone list and to converted name strings and reads the
 * own serial from the settings; until it has run, the own serial is 0 and every link attempt
 * fails. Each zone-list payload goes to fillList, which decodes records with ZoneData's stream
 * operator, classifies them and rebuilds the CH and other zone lists; handleStringConversionReady
 * later fills in the names. Selection lives in the active and linked flags of the CH zone infos
 * and in the current node id and sub-index, which setCurrentZone changes and signals. All bus
 * reads and writes go through the owned m_bus.
 */
#include "system/zonediscovery.h"

#include "foundation/idatabasemanager.h"
#include "foundation/logger.h"

#include <QDataStream>

#include <algorithm>
#include <utility>

namespace {

constexpr ConversionEnumType kZoneListConversion = CONVERSION_ZONE_DISCOVERY;
constexpr quint32 kZoneListPeriod = 5;
// Returned as the active or linked pair when there is no CH zone at all.
const ZonePair kNoZone{ZoneDiscovery::kNone, ZoneDiscovery::kNone};

// Primary zone functions that make a zone other than a CH zone.
bool isSpecialFunction(uint8_t function)
{
    // A primary record with one of these functions gets kind 2 and lands in the other-zone list.
    // Any other function makes a primary zone a CH zone (kind 0), and function 0 then gets it
    // skipped as switched off.
    switch (function) {
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

bool allOf(const QString &text, bool (*accept)(char))
{
    // Characters above 0x7F are rejected before the narrowing to char, which keeps only the low
    // byte: U+0130 would otherwise become 0x30, the digit '0'. An empty text passes.
    for (const QChar c : text) {
        if (c.unicode() > 0x7F || !accept(char(c.unicode())))
            return false;
    }
    return true;
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::unique_ptr<ZoneDiscovery> &ZoneDiscovery::processInstance()
{
    // A function-local static gives one instance per process. instance() creates it lazily, and
    // resetForTesting or program exit deletes it.
    static std::unique_ptr<ZoneDiscovery> zones;
    return zones;
}

void ZoneDiscovery::resetForTesting()
{
    processInstance().reset();
}

ZoneDiscovery::ZoneDiscovery(std::unique_ptr<IZoneDiscoveryBus> bus, IDatabaseManager *settings, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_settings(settings)
{
    // Registered by name so that ZonePair and the link result can travel through queued signal
    // connections and QVariant.
    qRegisterMetaType<ZonePair>("ZonePair");
    qRegisterMetaType<ZoneLinktype::ZoneLinktypeEnum>("ZoneLinktype::ZoneLinktypeEnum");
}

ZoneDiscovery::~ZoneDiscovery() = default;

void ZoneDiscovery::initialize()
{
    // The list is polled periodically until fillList sees a non-empty one and switches to
    // on-change updates.
    m_bus->subscribePeriodic(kZoneListConversion, kNone, kZoneListIndex, kZoneListSubIdx, kQos, kZoneListPeriod);
    m_bus->connectStringConversions(this, SLOT(handleStringConversionReady(quint8, quint16, quint8, QString)));
    // Without settings, or with a serial text that lacks eight characters of the right digits,
    // m_ownSerial stays 0. isThisRoomUnit and linkThisRUtoZone treat that value as unknown.
    m_ownSerialText = m_settings ? m_settings->getValue(DbEntry::Serial) : QString();
    m_ownSerial = stringToSerial(m_ownSerialText);
}

int32_t ZoneDiscovery::kindOf(const ZoneData &zone)
{
    // For example, primary/secondary 0 gives 2 with function 7 and 0 with function 3. Value 1
    // gives 1 whatever the load type, and 2 or more gives -1.
    switch (zone.getPrimarySecondary()) {
    case 0:
        return isSpecialFunction(zone.getZoneFunctionOrLoadType()) ? 2 : 0;
    case 1:
        return 1;
    default:
        return -1;
    }
}

QString ZoneDiscovery::friendlyNameOf(const ZoneData &zone)
{
    // Cut at the padding first: blanks in front of it are trimmed too.
    const QByteArray &field = zone.getZoneFriendlyName();
    const int end = field.indexOf('\0');
    const QString name = QString::fromUtf8(field.left(end < 0 ? field.size() : end).trimmed());
    return name == QLatin1String("0") ? QString() : name;
}

QString ZoneDiscovery::withRotarySuffix(const QString &defaultName, uint8_t rotaryButtonSetting)
{
    if (rotaryButtonSetting == 0xFF)
        return defaultName;
    // The suffix is lower-case hexadecimal without padding: "Zone" becomes "Zonea" with setting 10
    // and "Zone12" with setting 0x12.
    return defaultName + QString::number(rotaryButtonSetting, 16);
}

ZoneInfo ZoneDiscovery::chZoneInfo(int zoneIndex, const ZoneData &zone, const QString &friendlyName)
{
    ZoneInfo info;
    info.nodeId = zone.getNodeId();
    info.subIndex = zone.getSubIdx();
    info.friendlyName = friendlyName;
    info.iconType = zone.getIconType();
    info.rotaryButtonSetting = zone.getRotaryButtonSetting();
    info.zoneIndex = uint8_t(zoneIndex);
    info.zoneFunction = zone.getZoneFunctionOrLoadType();
    info.linkedRoomUnit = zone.getLinkedRoomUnit();
    // A non-empty friendly name wins. Otherwise the display name is built from the default name,
    // and it stays empty when the bus read fails.
    if (!friendlyName.isEmpty()) {
        info.displayName = friendlyName;
    } else {
        // The default name read now only builds the display name; it becomes
        // the zone's default name when it comes as a converted string.
        QString defaultName;
        if (m_bus->readText(info.nodeId, kDefaultNameIndex, info.subIndex, defaultName))
            info.displayName = withRotarySuffix(defaultName, info.rotaryButtonSetting);
    }
    return info;
}

ZoneInfo ZoneDiscovery::otherZoneInfo(int zoneIndex, const ZoneData &zone, const QString &friendlyName) const
{
    ZoneInfo info;
    info.nodeId = zone.getNodeId();
    info.subIndex = zone.getSubIdx();
    info.friendlyName = friendlyName;
    // Other zones show only their friendly name: no default name is read for them, and
    // handleStringConversionReady only updates CH zones.
    info.displayName = friendlyName;
    info.zoneKind = zone.getZoneKind();
    info.zoneIndex = uint8_t(zoneIndex);
    info.zoneFunction = zone.getZoneFunctionOrLoadType();
    return info;
}

void ZoneDiscovery::fillList(const QByteArray &payload)
{
    // The old lists, flags and names go before decoding, so a payload that decodes nothing leaves
    // no zones. m_currentNodeId and m_currentSubIdx are not touched.
    m_zoneMap.clear();
    m_otherZoneInfoList.clear();
    mZoneChInfoList.clear();
    m_nodeIds.clear();

    QDataStream stream(payload);
    quint8 count = 0;
    qint8 headerByte1 = 0;
    stream >> count >> headerByte1;
    // These are stored before the length check, so even a one-byte payload updates the count; a
    // missing byte reads as 0.
    m_nrOfZones = count;
    m_headerByte1 = headerByte1;
    // Without its two header bytes it is no zone list.
    if (payload.size() < 2)
        return;

    // This happens once, because m_periodicSubscription stays false afterwards. An empty list
    // (count 0) keeps the periodic polling running.
    if (count != 0 && m_periodicSubscription) {
        // The list is there: from now on only its changes.
        m_bus->unsubscribe(kNone, kZoneListIndex, kZoneListSubIdx, kQos);
        m_bus->subscribeOnChange(kZoneListConversion, kNone, kZoneListIndex, kZoneListSubIdx, kQos);
        m_periodicSubscription = false;
    }

    // Record k ends at byte 2 + 53k, so the check lets its last two bytes be missing. With count
    // 2, a 106-byte payload decodes both records, with the second record's last serial byte and
    // icon type read as 0; 105 bytes decode only the first record.
    for (int k = 1; k <= count; ++k) {
        // A record whose last two bytes are missing still counts; they read
        // as 0.
        if (payload.size() < ZoneData::kRecordSize * k)
            break;
        ZoneData zone;
        stream >> zone;
        zone.setZoneKind(kindOf(zone));
        // The keys are the 1-based zone index k, the same number stored as zoneIndex in the infos.
        const auto inserted = m_zoneMap.emplace(k, zone).first;
        // Each node appears once, in the order first seen, switched-off zones included.
        if (!m_nodeIds.contains(char(zone.getNodeId())))
            m_nodeIds.append(char(zone.getNodeId()));

        // A non-secondary record with function 0 counts as switched off. It stays in m_zoneMap and
        // m_nodeIds but gets no info, so only selectZoneByPrimarySecondary can still reach it.
        if (zone.getZoneKind() != 1 && zone.getZoneFunctionOrLoadType() == 0) {
            LOGF(LogLevel::Warning, "Disabled Zone Detected. Zone Ignored! Node %d, SubIndex %d", zone.getNodeId(),
                 zone.getSubIdx());
            inserted->second.print();
            continue;
        }
        const QString friendlyName = friendlyNameOf(zone);
        // Kinds 1, 2 and -1 all go to the other-zone list.
        if (zone.getZoneKind() == 0)
            mZoneChInfoList.append(chZoneInfo(k, zone, friendlyName));
        else
            m_otherZoneInfoList.append(otherZoneInfo(k, zone, friendlyName));
    }

    // When none of the other zones is secondary, the first of them is marked linked.
    const bool anySecondary = std::any_of(m_otherZoneInfoList.cbegin(), m_otherZoneInfoList.cend(),
                                          [](const ZoneInfo &info) { return info.zoneKind == 1; });
    if (!anySecondary && !m_otherZoneInfoList.isEmpty())
        m_otherZoneInfoList.first().linked = true;

    // After each list, the bus is asked for the current node id.
    getCurrentNodeIdandSubIndex();
}

void ZoneDiscovery::handleStringConversionReady(quint8 nodeId, quint16 index, quint8 subIdx, const QString &text)
{
    // Only CH zones are matched, by node and sub-index; the lookup runs for every index, unknown
    // ones included.
    const auto zone = std::find_if(mZoneChInfoList.begin(), mZoneChInfoList.end(), [=](const ZoneInfo &info) {
        return info.nodeId == nodeId && info.subIndex == subIdx;
    });
    switch (index) {
    // Only the friendly name is stored here; display names are recomputed when a default name
    // arrives.
    case kFriendlyNameIndex:
        if (zone != mZoneChInfoList.end())
            zone->friendlyName = text;
        break;
    case kDefaultNameIndex:
        if (zone != mZoneChInfoList.end())
            zone->defaultName = text;
        // Every CH zone's display name is rebuilt, not just the matched one, so one default-name
        // string also applies friendly names stored earlier for other zones.
        for (ZoneInfo &info : mZoneChInfoList) {
            info.displayName = info.friendlyName.isEmpty()
                                   ? withRotarySuffix(info.defaultName, info.rotaryButtonSetting)
                                   : info.friendlyName;
        }
        break;
    default:
        LOGF(LogLevel::Error, "--- Unknown idx");
        break;
    }
}

uint32_t ZoneDiscovery::stringToSerial(const QString &serial)
{
    // Worked example: "12345678" splits into 12, 34 and 0x5678, and the two bytes of 0x5678 swap
    // to 0x7856, giving 0x0C227856. A wrong length, non-decimal first four characters or non-hex
    // last four characters give 0, the value treated as no serial.
    if (serial.size() != 8) {
        LOGF(LogLevel::Error, "Trying to convert stringToSerial with stringSize != 8 (%d)", int(serial.size()));
        return 0;
    }
    const QString a = serial.mid(0, 2);
    const QString b = serial.mid(2, 2);
    const QString c = serial.mid(4, 4);
    if (!allOf(a, isDecimalDigit) || !allOf(b, isDecimalDigit) || !allOf(c, isHexDigit))
        return 0;
    const uint32_t low = c.toUInt(nullptr, 16);
    return a.toUInt() << 24 | (b.toUInt() & 0xFF) << 16 | (low & 0xFF) << 8 | (low >> 8 & 0xFF);
}

QString ZoneDiscovery::serialToString(uint32_t serial)
{
    // Undoes stringToSerial: 0x0C227856 gives "12", "34" and the swapped 0x5678, so "12345678".
    // Hex digits come out upper case, and a field above 99 prints with more than two digits.
    const uint32_t c = (serial & 0xFF) << 8 | (serial >> 8 & 0xFF);
    return QStringLiteral("%1%2%3")
        .arg(serial >> 24, 2, 10, QLatin1Char('0'))
        .arg(serial >> 16 & 0xFF, 2, 10, QLatin1Char('0'))
        .arg(c, 4, 16, QLatin1Char('0'))
        .toUpper();
}

void ZoneDiscovery::getCurrentNodeIdandSubIndex()
{
    // The slot is named in the string form Qt's SLOT macro produces, with a leading '1'.
    m_bus->processEvent(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray(), this,
                        "1getCurrentNodeIdCallBack( QDBusPendingCallWatcher*)");
}

void ZoneDiscovery::requestCurrentSubIndex()
{
    m_bus->processEvent(QStringLiteral("ZUV.GETCURRENTZONESUBINDEX"), QByteArray(), this,
                        "1getCurrentSubIndexCallBack( QDBusPendingCallWatcher*)");
}

void ZoneDiscovery::getCurrentNodeIdCallBack(QDBusPendingCallWatcher *)
{}

void ZoneDiscovery::getCurrentSubIndexCallBack(QDBusPendingCallWatcher *)
{}

void ZoneDiscovery::setCurrentNodeId(uint8_t nodeId)
{
    // Each setter emits only on a real change, and setCurrentZone relies on this.
    if (nodeId == m_currentNodeId)
        return;
    m_currentNodeId = nodeId;
    emit currentNodeIdChanged(nodeId);
}

void ZoneDiscovery::setCurrentSubIdx(uint8_t subIdx)
{
    if (subIdx == m_currentSubIdx)
        return;
    m_currentSubIdx = subIdx;
    emit currentSubIdxChanged(subIdx);
}

void ZoneDiscovery::setCurrentZone(uint8_t nodeId, uint8_t subIdx)
{
    // Example: moving from (5, 1) to (5, 2) fires only currentSubIdxChanged(2), then
    // currentZoneChanged(5, 2). The same pair again emits nothing.
    if (nodeId == m_currentNodeId && subIdx == m_currentSubIdx)
        return;
    setCurrentNodeId(nodeId);
    setCurrentSubIdx(subIdx);
    emit currentZoneChanged(nodeId, subIdx);
}

// Takes a pointer to a bool member, so one loop serves both flags: &ZoneInfo::active or
// &ZoneInfo::linked.
int ZoneDiscovery::firstChZone(bool ZoneInfo::*flag) const
{
    for (int i = 0; i < mZoneChInfoList.size(); ++i) {
        if (mZoneChInfoList.at(i).*flag)
            return i;
    }
    return -1;
}

ZoneInfo ZoneDiscovery::firstChZoneInfo() const
{
    if (!mZoneChInfoList.isEmpty())
        return mZoneChInfoList.first();
    LOGF(LogLevel::Critical, "No Zone Info available!");
    return ZoneInfo();
}

ZoneInfo ZoneDiscovery::getActiveZoneInfo() const
{
    // With no active zone, this logs and falls back to the first CH zone, which logs again when
    // the list is empty.
    const int found = firstChZone(&ZoneInfo::active);
    if (found >= 0)
        return mZoneChInfoList.at(found);
    LOGF(LogLevel::Error, "No Active Zone found. mZoneChInfoList size: %d", int(mZoneChInfoList.size()));
    return firstChZoneInfo();
}

ZoneInfo ZoneDiscovery::getLinkedZoneInfo() const
{
    const int found = firstChZone(&ZoneInfo::linked);
    if (found >= 0)
        return mZoneChInfoList.at(found);
    LOGF(LogLevel::Error, "No Linked Zone found. mZoneChInfoList size: %d", int(mZoneChInfoList.size()));
    return firstChZoneInfo();
}

ZonePair ZoneDiscovery::getActiveCHZone() const
{
    // Unlike getActiveZoneInfo, the fall-back to position 0 here is silent; only an empty list is
    // logged.
    if (mZoneChInfoList.isEmpty()) {
        LOGF(LogLevel::Error, "No CH zones at all, returning 0xFF,0xFF");
        return kNoZone;
    }
    const int found = firstChZone(&ZoneInfo::active);
    return mZoneChInfoList.at(found >= 0 ? found : 0).pair();
}

ZonePair ZoneDiscovery::getLinkedCHZone() const
{
    if (mZoneChInfoList.isEmpty()) {
        LOGF(LogLevel::Error, "No CH zones at all, returning 0xFF,0xFF");
        return kNoZone;
    }
    const int found = firstChZone(&ZoneInfo::linked);
    return mZoneChInfoList.at(found >= 0 ? found : 0).pair();
}

uint8_t ZoneDiscovery::getZoneIndex(uint8_t nodeId, uint8_t subIdx) const
{
    uint8_t position = 255;
    // Capping at 255 keeps every found position distinct from the 255 that means absent. Each
    // lookup logs at warning level.
    for (int i = 0; i < mZoneChInfoList.size() && i < 255; ++i) {
        if (mZoneChInfoList.at(i).pair() == ZonePair(nodeId, subIdx)) {
            position = uint8_t(i);
            break;
        }
    }
    LOGF(LogLevel::Warning, "NodeiD %d, subIndex %d, zoneIndex found: %d", nodeId, subIdx, position);
    return position;
}

void ZoneDiscovery::linkThisRUtoZone(uint8_t position)
{
    // This also catches the 255 that getZoneIndex returns for an unknown pair; the path returns
    // without emitting zoneLinkageResult.
    if (position >= mZoneChInfoList.size()) {
        LOGF(LogLevel::Error, "Trying to index to a ZoneArray out-of-bound!!! index [%d] size [%d]", position,
             int(mZoneChInfoList.size()));
        return;
    }
    ZoneInfo &zone = mZoneChInfoList[position];
    // Writing 0 would unlink the zone instead, and report that as a link.
    if (m_ownSerial == 0) {
        LOGF(LogLevel::Error, "No valid own serial number (settings entry %d: \"%s\"), zone %d/%d is not linked",
             int(DbEntry::Serial), m_ownSerialText.toUtf8().constData(), zone.nodeId, zone.subIndex);
        emit zoneLinkageResult(ZoneLinktype::Failed);
        return;
    }
    // Order of steps: all active flags are cleared, the serial is written, and the zone is marked
    // linked and active and made current. The result signal then comes before the two pair
    // signals.
    for (ZoneInfo &info : mZoneChInfoList)
        info.active = false;
    m_bus->writeZoneLinkedRoomUnit(zone.nodeId, kLinkedRoomUnitIndex, zone.subIndex, kQos, m_ownSerial);
    zone.linked = true;
    zone.active = true;
    const ZonePair pair = zone.pair();
    setCurrentZone(pair.first, pair.second);
    emit zoneLinkageResult(ZoneLinktype::Succeeded);
    emit linkedCHZoneChanged(pair);
    emit activeCHZoneChanged(pair);
}

void ZoneDiscovery::clearLinkOfThisRU()
{
    // Only the first linked CH zone is cleared, by writing 0 to its datapoint.
    const int found = firstChZone(&ZoneInfo::linked);
    if (found < 0) {
        LOGF(LogLevel::Error, "No linked zone found to clear!!!");
        return;
    }
    ZoneInfo &zone = mZoneChInfoList[found];
    m_bus->writeZoneLinkedRoomUnit(zone.nodeId, kLinkedRoomUnitIndex, zone.subIndex, kQos, 0);
    zone.linked = false;
    for (ZoneInfo &info : mZoneChInfoList)
        info.active = false;
    // With no flag left, both getters fall back to the first CH zone, so listeners receive its
    // pair rather than (0xFF, 0xFF).
    emit linkedCHZoneChanged(getLinkedCHZone());
    emit activeCHZoneChanged(getActiveCHZone());
}

void ZoneDiscovery::autoLinkRoomUnit(uint8_t nodeId, uint8_t subIdx)
{
    // A non-zero sub-index names the zone directly. An unknown pair gives 255 from getZoneIndex,
    // which linkThisRUtoZone rejects.
    if (subIdx != 0) {
        linkThisRUtoZone(getZoneIndex(nodeId, subIdx));
        return;
    }
    // For sub-index 0, the node's CH zones are gathered. Exactly one gets linked; none or several
    // report failure and leave the choice to the user.
    QVector<uint8_t> subIndicis;
    for (const ZoneInfo &info : qAsConst(mZoneChInfoList)) {
        if (info.nodeId == nodeId)
            subIndicis.append(info.subIndex);
    }
    if (subIndicis.size() == 1) {
        linkThisRUtoZone(getZoneIndex(nodeId, subIndicis.first()));
        return;
    }
    LOGF(LogLevel::Warning, "subIndicis.size() (%d) != 1, The user must select a Link manually",
         int(subIndicis.size()));
    emit zoneLinkageResult(ZoneLinktype::Failed);
}

void ZoneDiscovery::activate(int position)
{
    // With no CH zone there is nothing to make active.
    if (mZoneChInfoList.isEmpty())
        return;
    // Precondition: position lies within mZoneChInfoList. activateZone and activateLinkedZone
    // clamp it before calling.
    for (ZoneInfo &info : mZoneChInfoList)
        info.active = false;
    ZoneInfo &zone = mZoneChInfoList[position];
    zone.active = true;
    const ZonePair pair = zone.pair();
    setCurrentZone(pair.first, pair.second);
    emit activeCHZoneChanged(pair);
}

void ZoneDiscovery::activateZone(int position)
{
    // Example: with three CH zones, 5 or -1 activates position 0, and 2 activates position 2.
    activate(position < 0 || position >= mZoneChInfoList.size() ? 0 : position);
}

void ZoneDiscovery::activateLinkedZone()
{
    const int linked = firstChZone(&ZoneInfo::linked);
    // Without a linked CH zone, the first one becomes active.
    activate(linked < 0 ? 0 : linked);
}

void ZoneDiscovery::clearActiveZone()
{
    // Only the flags change: no signal is emitted and the current zone stays.
    for (ZoneInfo &info : mZoneChInfoList)
        info.active = false;
}

void ZoneDiscovery::selectActiveZone()
{
    // Without an active CH zone, the current zone stays as it is.
    const int found = firstChZone(&ZoneInfo::active);
    if (found >= 0)
        setCurrentZone(mZoneChInfoList.at(found).nodeId, mZoneChInfoList.at(found).subIndex);
}

int ZoneDiscovery::linkedOtherZone() const
{
    // Example: with other zones [A, B] where B is linked the result is 1; with neither linked it
    // is 0.
    for (int i = 0; i < m_otherZoneInfoList.size(); ++i) {
        if (m_otherZoneInfoList.at(i).linked)
            return i;
    }
    return m_otherZoneInfoList.isEmpty() ? -1 : 0;
}

void ZoneDiscovery::selectOtherZone()
{
    const int found = linkedOtherZone();
    if (found >= 0)
        setCurrentZone(m_otherZoneInfoList.at(found).nodeId, m_otherZoneInfoList.at(found).subIndex);
}

void ZoneDiscovery::selectZoneByPrimarySecondary(uint8_t primarySecondary)
{
    // Walks m_zoneMap in zone-index order, switched-off zones included, and takes the first record
    // with that value. No match leaves the current zone unchanged.
    for (const auto &entry : m_zoneMap) {
        if (entry.second.getPrimarySecondary() == primarySecondary) {
            setCurrentZone(entry.second.getNodeId(), entry.second.getSubIdx());
            return;
        }
    }
}

void ZoneDiscovery::setZoneLinkedRoomUnit(uint8_t nodeId, uint8_t subIdx, uint32_t value)
{
    // Only CH zones are searched; for an unknown pair neither the info nor the bus is written.
    for (ZoneInfo &info : mZoneChInfoList) {
        if (info.pair() == ZonePair(nodeId, subIdx)) {
            info.linkedRoomUnit = value;
            m_bus->writeZoneLinkedRoomUnit(nodeId, kLinkedRoomUnitIndex, subIdx, kQos, value);
            return;
        }
    }
}

ZoneInfo ZoneDiscovery::getLinkedOtherZoneInfo() const
{
    const int found = linkedOtherZone();
    // With no other zone, the result is a default ZoneInfo; the kind and function getters then
    // return -1.
    return found >= 0 ? m_otherZoneInfoList.at(found) : ZoneInfo();
}

int32_t ZoneDiscovery::getLinkedOtherZoneKind() const
{
    const int found = linkedOtherZone();
    return found >= 0 ? m_otherZoneInfoList.at(found).zoneKind : -1;
}

int32_t ZoneDiscovery::getLinkedOtherZoneFunction() const
{
    const int found = linkedOtherZone();
    return found >= 0 ? int32_t(m_otherZoneInfoList.at(found).zoneFunction) : -1;
}

bool ZoneDiscovery::isAnyZoneLinked() const
{
    return firstChZone(&ZoneInfo::linked) >= 0;
}

bool ZoneDiscovery::isThisRoomUnit(uint32_t roomUnit) const
{
    // 0 is "no room unit": every unlinked zone would count as this one's.
    return m_ownSerial != 0 && roomUnit == m_ownSerial;
}

QSet<ZonePair> ZoneDiscovery::getZonesLinkedToThisRU() const
{
    QSet<ZonePair> zones;
    // Goes by the serial each zone reported in the zone list or received through
    // setZoneLinkedRoomUnit, not by the linked flag.
    for (const ZoneInfo &info : mZoneChInfoList) {
        if (isThisRoomUnit(info.linkedRoomUnit))
            zones.insert(info.pair());
    }
    return zones;
}

QByteArray ZoneDiscovery::getZoneNameOfNode(uint8_t nodeId) const
{
    // Returns the raw parApName bytes of the node's first record in zone-index order, switched-off
    // zones included; empty when the node is unknown.
    for (const auto &entry : m_zoneMap) {
        if (entry.second.getNodeId() == nodeId)
            return entry.second.getParApName();
    }
    return QByteArray();
}
