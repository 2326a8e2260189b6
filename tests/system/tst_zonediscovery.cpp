/*
 * Tests ZoneDiscovery by feeding it zone lists built byte by byte, then checking its zone lists,
 * names, links, signals and the calls it makes on its bus. Most tests use a discovery built by
 * make() over a FakeZoneDiscoveryBus, which records calls and answers text reads from canned
 * entries, and a FakeDatabaseManager that holds the serial text. Signals turns the discovery's
 * signals into text lines and LogCapture collects log lines, so expectations are plain string
 * lists. init() builds a fresh discovery before each test, and cleanup() destroys it and resets
 * the process-wide instances. The last test goes through the CANIP manager and message handler
 * with a fake client instead.
 */
#include "bus/busqueryhandler.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"
#include "system/canipzonediscoverybus.h"
#include "system/zonediscovery.h"

#include "fakebusquery.h"
#include "fakecanipclient.h"
#include "fakedatabasemanager.h"
#include "fakezonediscoverybus.h"
#include "logcapture.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The value every test expects make()'s default serial text to convert to. Link writes carry it as
// the room unit, and the CANIP test expects its four bytes low byte first (ab cd 22 0c).
constexpr uint32_t kOwnSerial = 0x0C22CDAB; // "1234ABCD"

// One zone record's fields before encoding. The defaults give a primary zone of function 8 on pair
// 3/1, which zoneKinds shows becomes a CH zone. Its rotary setting is 0xFF, which adds nothing to
// a display name, and it has no linked room unit.
struct Zone
{
    uint8_t node = 3;
    uint8_t subIdx = 1;
    uint8_t primarySecondary = 0;
    uint8_t function = 8;
    QByteArray name = "Zone";
    uint8_t rotary = 0xFF;
    QByteArray friendlyName;
    uint32_t roomUnit = 0;
    uint8_t icon = 0;
};

// Encodes a zone as one record: a zero byte, then node, primary/secondary value, sub-index,
// function, name, rotary setting, friendly name, room unit and icon. Both names are padded with
// zeros or cut to ZoneData::kNameSize. The room unit goes low byte first, so 0x11223344 becomes 44
// 33 22 11. With a 53-byte record (see decodesWhatFits), 11 + 2 × kNameSize = 53 makes kNameSize
// 21, the width mapSearches also expects.
QByteArray record(const Zone &zone)
{
    QByteArray bytes;
    bytes.append(char(0)).append(char(zone.node)).append(char(zone.primarySecondary)).append(char(zone.subIdx));
    bytes.append(char(zone.function));
    bytes.append(zone.name.leftJustified(ZoneData::kNameSize, '\0', true));
    bytes.append(char(zone.rotary));
    bytes.append(zone.friendlyName.leftJustified(ZoneData::kNameSize, '\0', true));
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char(zone.roomUnit >> shift));
    bytes.append(char(zone.icon));
    return bytes;
}

// A zone list: the number of zones (that of the records unless given), a
// header byte, the records.
QByteArray payload(const QList<Zone> &zones, int count = -1)
{
    QByteArray bytes;
    // The count is cut to one byte, so a count above 255 wraps. The header byte 0x81 reads back
    // from getHeaderByte1() as the signed value -127.
    bytes.append(char(count < 0 ? zones.size() : count)).append(char(0x81));
    for (const Zone &zone : zones)
        bytes.append(record(zone));
    return bytes;
}

// A CH zone with the defaults, differing only in pair and friendly name. An empty friendly name
// lets the display name come from the 0x3410 text and the rotary setting.
Zone chZone(uint8_t node, uint8_t subIdx, const QByteArray &friendlyName = "Zone")
{
    Zone zone;
    zone.node = node;
    zone.subIdx = subIdx;
    zone.friendlyName = friendlyName;
    return zone;
}

// Keeps the default name and the friendly name "Zone", so only the pair, the primary/secondary
// value and the function vary.
Zone otherZone(uint8_t node, uint8_t subIdx, uint8_t primarySecondary, uint8_t function)
{
    Zone zone = chZone(node, subIdx);
    zone.primarySecondary = primarySecondary;
    zone.function = function;
    return zone;
}

// Formats a pair as node/sub, e.g. "4/1", matching the "active" and "linked" lines.
QString pairText(ZonePair pair)
{
    return QStringLiteral("%1/%2").arg(pair.first).arg(pair.second);
}

// The discovery's signals, each as one line of text, in order.
class Signals : public QObject
{
public:
    // Each connection uses this object as context, so it ends when the recorder is destroyed.
    // Tests create the recorder after their setup so that earlier signals are not recorded.
    explicit Signals(ZoneDiscovery *zones)
    {
        connect(zones, &ZoneDiscovery::currentNodeIdChanged, this, [this](quint8 n) { lines << QString("node %1").arg(n); });
        connect(zones, &ZoneDiscovery::currentSubIdxChanged, this, [this](quint8 s) { lines << QString("sub %1").arg(s); });
        connect(zones, &ZoneDiscovery::zoneLinkageResult, this, [this](ZoneLinktype::ZoneLinktypeEnum r) {
            lines << QString("link %1").arg(QMetaEnum::fromType<ZoneLinktype::ZoneLinktypeEnum>().valueToKey(r));
        });
        connect(zones, &ZoneDiscovery::currentZoneChanged, this,
                [this](quint8 n, quint8 s) { lines << QString("zone %1/%2").arg(n).arg(s); });
        connect(zones, &ZoneDiscovery::activeCHZoneChanged, this, [this](ZonePair p) { lines << "active " + pairText(p); });
        connect(zones, &ZoneDiscovery::linkedCHZoneChanged, this, [this](ZonePair p) { lines << "linked " + pairText(p); });
    }
    // Returns the lines so far and empties the list, so the next check sees only signals emitted
    // after this call.
    QStringList take()
    {
        QStringList taken = lines;
        lines.clear();
        return taken;
    }
    QStringList lines;
};

// Collects one QString member, chosen by member pointer such as &ZoneInfo::displayName, from every
// zone in list order.
QStringList names(const QVector<ZoneInfo> &zones, QString ZoneInfo::*field)
{
    QStringList result;
    for (const ZoneInfo &zone : zones)
        result << zone.*field;
    return result;
}

// Writes two characters per zone: L or - for linked, then A or - for active, separated by spaces.
// For example, three zones with only the second linked and active give "-- LA --".
QString flags(const QVector<ZoneInfo> &zones)
{
    QString result;
    for (const ZoneInfo &zone : zones)
        result += QString(zone.linked ? "L" : "-") + (zone.active ? "A" : "-") + ' ';
    return result.trimmed();
}

} // namespace

class TestZoneDiscovery : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so each test starts with a discovery that is initialized,
    // holds the converted serial and has no recorded bus calls.
    void init();
    void cleanup();

    void startsEmpty();
    void initializeSubscribesAndReadsTheSerial();
    void decodesWhatFits_data();
    void decodesWhatFits();
    void subscriptionMovesToOnChangeOnce();
    void zoneKinds_data();
    void zoneKinds();
    void disabledZoneIsLoggedAndKept();
    void chZoneFields();
    void displayNameAtDecoding_data();
    void displayNameAtDecoding();
    void stringConversions();
    void otherZones();
    void newListReplacesZonesKeepsCurrentZone();
    void setCurrentZone_data();
    void setCurrentZone();
    void activeAndLinkedWithoutZones();
    void activeAndLinkedFallBackToFirst();
    void activateZones();
    void linkAndClear();
    void linkOutOfBound();
    void autoLink_data();
    void autoLink();
    void linkWithoutOwnSerial_data();
    void linkWithoutOwnSerial();
    void setZoneLinkedRoomUnit();
    void zonesLinkedToThisRoomUnit();
    void mapSearches();
    void serialText_data();
    void serialText();
    void processWideInstance();
    void throughTheCANIPPath();

private:
    // A discovery over the fake bus path, initialized with the serial text.
    void make(const QString &serial = QStringLiteral("1234ABCD"));
    void fill(const QList<Zone> &zones, int count = -1);

    // Owns the discovery and, through it, the fake bus; bus points into that object, and make()
    // replaces both together.
    std::unique_ptr<ZoneDiscovery> zones;
    FakeZoneDiscoveryBus *bus = nullptr;
    // Shared by every discovery a test builds; make() writes its serial entry.
    FakeDatabaseManager settings;
};

void TestZoneDiscovery::init()
{
    make();
}

void TestZoneDiscovery::cleanup()
{
    // Each test after this one starts with fresh process-wide instances of the discovery, the
    // CANIP manager and the message handler.
    zones.reset();
    ZoneDiscovery::resetForTesting();
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
}

void TestZoneDiscovery::make(const QString &serial)
{
    // The serial is stored before the discovery is made because initialize() reads it.
    // getOwnSerial() then holds the converted value, which is 0 for texts that do not convert.
    settings.values[DbEntry::Serial] = serial;
    auto fake = std::make_unique<FakeZoneDiscoveryBus>();
    bus = fake.get();
    zones = std::make_unique<ZoneDiscovery>(std::move(fake), &settings);
    zones->initialize();
    // Drops the subscription call that initialize() made, so tests see only the calls their own
    // steps cause.
    bus->takeCalls();
}

void TestZoneDiscovery::fill(const QList<Zone> &list, int count)
{
    // A count of -1 lets payload() write the number of records as the zone count.
    zones->fillList(payload(list, count));
}

void TestZoneDiscovery::startsEmpty()
{
    auto fake = std::make_unique<FakeZoneDiscoveryBus>();
    const ZoneDiscovery fresh(std::move(fake), &settings);
    // This discovery is never initialized. Its fields hold the empty markers: 0xFF for the current
    // pair, all ones for the zone count, -1 for the header byte and 0 for the serial.
    QCOMPARE(int(fresh.getCurrentNodeId()), 0xFF);
    QCOMPARE(int(fresh.getCurrentSubIdx()), 0xFF);
    QCOMPARE(fresh.getNrOfZones(), 0xFFFFFFFFu);
    QCOMPARE(fresh.getHeaderByte1(), -1);
    QCOMPARE(fresh.getOwnSerial(), 0u);
    QCOMPARE(fresh.getDecodedZoneCount(), 0u);
    QVERIFY(!fresh.isAnyZoneLinked());
}

void TestZoneDiscovery::initializeSubscribesAndReadsTheSerial()
{
    auto fake = std::make_unique<FakeZoneDiscoveryBus>();
    FakeZoneDiscoveryBus *path = fake.get();
    ZoneDiscovery fresh(std::move(fake), &settings);
    fresh.initialize();
    // initialize() subscribes periodically, registers the discovery as the receiver of converted
    // strings, and converts the stored serial, so "1234ABCD" gives kOwnSerial.
    QCOMPARE(path->calls, QStringList{"periodic 1 255 0x5432 1 20 5"});
    QCOMPARE(path->stringReceiver, static_cast<QObject *>(&fresh));
    QCOMPARE(fresh.getOwnSerial(), kOwnSerial);
}

void TestZoneDiscovery::decodesWhatFits_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("decoded");
    QTest::addColumn<uint>("secondRoomUnit");
    QTest::addColumn<int>("secondIcon");

    // Two records fill 2 + 106 bytes; a record counts once 53 × k bytes are
    // there.
    QTest::newRow("n 2, 108 bytes") << 2 << 108 << 2 << 0x11223344u << 7;
    QTest::newRow("n 2, 106 bytes: last two read as 0") << 2 << 106 << 2 << 0x00223344u << 0;
    QTest::newRow("n 2, 105 bytes") << 2 << 105 << 1 << 0u << 0;
    QTest::newRow("n 3, 108 bytes") << 3 << 108 << 2 << 0x11223344u << 7;
    QTest::newRow("n 1, 108 bytes") << 1 << 108 << 1 << 0u << 0;
    QTest::newRow("n 2, 52 bytes") << 2 << 52 << 0 << 0u << 0;
}

void TestZoneDiscovery::decodesWhatFits()
{
    QFETCH(int, count);
    QFETCH(int, size);
    QFETCH(int, decoded);
    QFETCH(uint, secondRoomUnit);
    QFETCH(int, secondIcon);

    // The second zone's last fields are all nonzero, so truncation shows in them.
    Zone second = chZone(4, 2);
    second.roomUnit = 0x11223344;
    second.icon = 7;
    zones->fillList(payload({chZone(3, 1), second}, count).left(size));

    QCOMPARE(zones->getNrOfZones(), uint32_t(count));
    QCOMPARE(zones->getHeaderByte1(), -127);
    QCOMPARE(zones->getDecodedZoneCount(), unsigned(decoded));
    QCOMPARE(zones->getChZoneCount(), unsigned(decoded));
    // The map is keyed by record position counted from 1, so the second record is at(2). Node ids
    // hold one byte per decoded record, in order.
    const ZoneDiscovery::ZoneMap map = zones->getZoneMap();
    if (decoded == 2) {
        QCOMPARE(map.at(2).getLinkedRoomUnit(), secondRoomUnit);
        QCOMPARE(int(map.at(2).getIconType()), secondIcon);
        QCOMPARE(zones->getNodeIds(), QByteArray::fromHex("0304"));
    }
}

void TestZoneDiscovery::subscriptionMovesToOnChangeOnce()
{
    // An empty list clears everything and keeps the periodic subscription.
    fill({chZone(3, 1)});
    // Drops the subscription move that this first zone caused, leaving only the effects of the
    // empty list.
    bus->takeCalls();
    fill({});
    QCOMPARE(zones->getDecodedZoneCount(), 0u);
    QCOMPARE(zones->getChZoneCount(), 0u);
    QVERIFY(zones->getNodeIds().isEmpty());

    // A new discovery still on its periodic subscription, since the one before moved when it got
    // its first zone.
    make();
    fill({});
    // An empty list sends only the event asking for the current node id; the subscription stays
    // periodic.
    QCOMPARE(bus->takeCalls(), QStringList{"event ZUV.GETCURRENTNODEID"});
    // Neither does a payload without its two header bytes, whatever it says.
    zones->fillList(QByteArray::fromHex("05"));
    // A one-byte payload sets the zone count from that byte and 0 as the header byte. Neither it
    // nor the empty payload sends the event.
    QCOMPARE(zones->getNrOfZones(), 5u);
    QCOMPARE(zones->getHeaderByte1(), 0);
    zones->fillList(QByteArray());
    QCOMPARE(zones->getNrOfZones(), 0u);
    QCOMPARE(bus->takeCalls(), QStringList());

    fill({chZone(3, 1)});
    // The first list with a zone swaps the periodic subscription for an on-change one, before the
    // event.
    QCOMPARE(bus->takeCalls(), QStringList({"unsubscribe 255 0x5432 1 20", "onChange 1 255 0x5432 1 20",
                                            "event ZUV.GETCURRENTNODEID"}));
    fill({chZone(3, 1)});
    fill({});
    // Later lists, with zones or without, only send the event.
    QCOMPARE(bus->takeCalls(), QStringList({"event ZUV.GETCURRENTNODEID", "event ZUV.GETCURRENTNODEID"}));
}

void TestZoneDiscovery::zoneKinds_data()
{
    QTest::addColumn<int>("primarySecondary");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("kind");
    // "ch", "other" or "" (switched off: in neither list).
    QTest::addColumn<QString>("list");

    // For value 0, functions 8 and 1 give kind 0 in the CH list, functions 6, 7, 9, 10 and 11 give
    // kind 2 in the other list, and function 0 drops the zone from both. Value 1 gives kind 1 even
    // with function 0. Value 3 gives kind -1 and is dropped only with function 0.
    QTest::newRow("primary, function 8") << 0 << 8 << 0 << "ch";
    QTest::newRow("primary, function 1") << 0 << 1 << 0 << "ch";
    for (int function : {6, 7, 9, 10, 11})
        QTest::addRow("primary, function %d", function) << 0 << function << 2 << "other";
    QTest::newRow("primary, function 0") << 0 << 0 << 0 << "";
    QTest::newRow("secondary, function 5") << 1 << 5 << 1 << "other";
    QTest::newRow("secondary, function 0") << 1 << 0 << 1 << "other";
    QTest::newRow("value 3") << 3 << 5 << -1 << "other";
    QTest::newRow("value 3, function 0") << 3 << 0 << -1 << "";
}

void TestZoneDiscovery::zoneKinds()
{
    QFETCH(int, primarySecondary);
    QFETCH(int, function);
    QFETCH(int, kind);
    QFETCH(QString, list);

    // Every row uses pair 5/2, so the node ids check does not depend on the kind; a dropped zone
    // still lists its node.
    fill({otherZone(5, 2, uint8_t(primarySecondary), uint8_t(function))});
    QCOMPARE(zones->getZoneMap().at(1).getZoneKind(), kind);
    QCOMPARE(zones->getNodeIds(), QByteArray::fromHex("05"));
    QCOMPARE(zones->getChZoneCount(), list == "ch" ? 1u : 0u);
    QCOMPARE(zones->getOtherZoneInfoList().size(), list == "other" ? 1 : 0);
    if (list == "other")
        QCOMPARE(zones->getOtherZoneInfoList().first().zoneKind, kind);
}

void TestZoneDiscovery::disabledZoneIsLoggedAndKept()
{
    // Primary with function 0 is a disabled zone.
    Zone off = otherZone(5, 2, 0, 0);
    off.name = "Attic";
    LogCapture log;
    fill({chZone(3, 1), off});
    const QStringList lines = logEntries(log);
    const int at = lines.indexOf("WARNING fillList: Disabled Zone Detected. Zone Ignored! Node 5, SubIndex 2");
    QVERIFY2(at >= 0, qPrintable(lines.join('\n')));
    // The record's fields follow.
    QCOMPARE(lines.mid(at + 1, 6).last(), QString("WARNING print:  parApName: [Attic]"));
    // The disabled zone still counts as decoded and lists its node, but it sits in neither zone
    // list.
    QCOMPARE(zones->getDecodedZoneCount(), 2u);
    QCOMPARE(zones->getNodeIds(), QByteArray::fromHex("0305"));
    QCOMPARE(zones->getChZoneCount(), 1u);
    QVERIFY(zones->getOtherZoneInfoList().isEmpty());
}

void TestZoneDiscovery::chZoneFields()
{
    Zone zone = chZone(3, 2, "Living");
    zone.function = 8;
    zone.rotary = 0x1A;
    zone.roomUnit = 0x01020304;
    zone.icon = 6;
    // A secondary zone goes first, so the CH zone's zoneIndex of 2 shows that positions count over
    // the whole list, not the CH list.
    fill({otherZone(4, 1, 1, 3), zone});
    const ZoneInfo info = zones->getChZoneInfoList().first();
    QCOMPARE(int(info.nodeId), 3);
    QCOMPARE(int(info.subIndex), 2);
    QCOMPARE(info.friendlyName, QString("Living"));
    QCOMPARE(info.displayName, QString("Living"));
    QVERIFY(info.defaultName.isEmpty());
    QCOMPARE(int(info.iconType), 6);
    QCOMPARE(int(info.rotaryButtonSetting), 0x1A);
    QCOMPARE(int(info.zoneIndex), 2);
    QCOMPARE(int(info.zoneFunction), 8);
    QCOMPARE(info.linkedRoomUnit, 0x01020304u);
    QVERIFY(!info.linked && !info.active);
}

void TestZoneDiscovery::displayNameAtDecoding_data()
{
    QTest::addColumn<QByteArray>("friendlyName");
    QTest::addColumn<int>("rotary");
    // The 0x3410 text the read answers; null when the read fails.
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("friendly");
    QTest::addColumn<QString>("display");

    // With no friendly name, the display name joins the read text and the rotary setting in
    // lower-case hex: "Zone" with 0x1A gives "Zone1a", and with 0 gives "Zone0". Setting 0xFF adds
    // nothing. A friendly name, trimmed and read as UTF-8, takes precedence, and "0" counts as
    // none. An empty text leaves just "1a"; a failed read leaves the display name empty.
    QTest::newRow("friendly name") << QByteArray("Living") << 0x1A << QString("Zone") << "Living"
                                   << "Living";
    QTest::newRow("trimmed, UTF-8") << QByteArray(" K\xc3\xbc" "che ") << 0xFF << QString() << QString::fromUtf8("Küche")
                                    << QString::fromUtf8("Küche");
    QTest::newRow("\"0\" is none") << QByteArray("0") << 0x1A << QString("Zone") << "" << "Zone1a";
    QTest::newRow("none, setting 0xFF") << QByteArray() << 0xFF << QString("Zone") << "" << "Zone";
    QTest::newRow("none, setting 0") << QByteArray() << 0 << QString("Zone") << "" << "Zone0";
    QTest::newRow("empty default name") << QByteArray() << 0x1A << QString("") << "" << "1a";
    QTest::newRow("read fails") << QByteArray() << 0x1A << QString() << "" << "";
}

void TestZoneDiscovery::displayNameAtDecoding()
{
    QFETCH(QByteArray, friendlyName);
    QFETCH(int, rotary);
    QFETCH(QString, defaultName);
    QFETCH(QString, friendly);
    QFETCH(QString, display);

    // A null defaultName leaves the fake with no text for the pair; that is the failed-read row.
    if (!defaultName.isNull())
        bus->texts[FakeZoneDiscoveryBus::key(3, 0x3410, 2)] = defaultName;
    Zone zone = chZone(3, 2, friendlyName);
    zone.rotary = uint8_t(rotary);
    fill({zone});
    const ZoneInfo info = zones->getChZoneInfoList().first();
    QCOMPARE(info.friendlyName, friendly);
    QCOMPARE(info.displayName, display);
    // The text read here names the zone, but is not its default name.
    QVERIFY(info.defaultName.isEmpty());
    // The recorded calls are expected to hold this read only in the failed-read row.
    QCOMPARE(bus->calls.contains("read 3 0x3410 2"), defaultName.isNull() && friendly.isEmpty());
}

void TestZoneDiscovery::stringConversions()
{
    // The first three zones have no friendly names and take their display names from the read
    // texts; the fourth has its own.
    Zone first = chZone(3, 1, "");
    first.rotary = 0x1A;
    Zone second = chZone(3, 2, "");
    second.rotary = 0xFF;
    Zone third = chZone(4, 1, "");
    third.rotary = 0x2B;
    bus->texts[FakeZoneDiscoveryBus::key(3, 0x3410, 1)] = "Zone";
    bus->texts[FakeZoneDiscoveryBus::key(3, 0x3410, 2)] = "Boiler";
    bus->texts[FakeZoneDiscoveryBus::key(4, 0x3410, 1)] = "Zone";
    fill({first, second, third, chZone(5, 1, "Hall")});
    // Zone 3/2 has rotary setting 0xFF, so its text "Boiler" gets no suffix.
    QCOMPARE(names(zones->getChZoneInfoList(), &ZoneInfo::displayName),
             QStringList({"Zone1a", "Boiler", "Zone2b", "Hall"}));

    // One zone's default name recomputes every CH zone's display name: the
    // others have none yet.
    zones->handleStringConversionReady(3, 0x3410, 1, "Zone");
    QCOMPARE(names(zones->getChZoneInfoList(), &ZoneInfo::defaultName), QStringList({"Zone", "", "", ""}));
    // Zone 3/2 now has neither a default nor a friendly name and setting 0xFF, so its display name
    // is empty, and "Boiler" is gone. Zone 4/1 has no default name, so only "2b" remains.
    QCOMPARE(names(zones->getChZoneInfoList(), &ZoneInfo::displayName), QStringList({"Zone1a", "", "2b", "Hall"}));

    // A friendly name shows once display names are recomputed.
    zones->handleStringConversionReady(3, 0x340F, 2, "Bedroom");
    // Index 0x340F sets the friendly name but does not recompute, so the display name stays empty.
    QCOMPARE(zones->getChZoneInfoList().at(1).friendlyName, QString("Bedroom"));
    QCOMPARE(zones->getChZoneInfoList().at(1).displayName, QString());
    zones->handleStringConversionReady(3, 0x3410, 2, "Zone");
    QCOMPARE(names(zones->getChZoneInfoList(), &ZoneInfo::displayName),
             QStringList({"Zone1a", "Bedroom", "2b", "Hall"}));
    // A pair that is no CH zone still recomputes.
    zones->handleStringConversionReady(9, 0x3410, 9, "X");
    QCOMPARE(names(zones->getChZoneInfoList(), &ZoneInfo::displayName),
             QStringList({"Zone1a", "Bedroom", "2b", "Hall"}));

    LogCapture log;
    // An unknown index logs an error and changes no name. The second "Zone" is the default name
    // 3/2 received two calls above.
    zones->handleStringConversionReady(3, 0x3411, 1, "Zone");
    QCOMPARE(logEntries(log), QStringList{"ERROR handleStringConversionReady: --- Unknown idx"});
    QCOMPARE(names(zones->getChZoneInfoList(), &ZoneInfo::defaultName), QStringList({"Zone", "Zone", "", ""}));
}

void TestZoneDiscovery::otherZones()
{
    // Without a secondary zone the first other zone counts as linked.
    Zone special = otherZone(3, 1, 0, 9);
    special.friendlyName = "Pool";
    // Zone 3/1 is primary with function 9, kind 2; zone 4/2 has value 3, kind -1; zone 2/1 is the
    // only CH zone.
    fill({chZone(2, 1), special, otherZone(4, 2, 3, 5)});
    QCOMPARE(zones->getOtherZoneInfoList().size(), 2);
    QVERIFY(zones->getOtherZoneInfoList().at(0).linked);
    QVERIFY(!zones->getOtherZoneInfoList().at(1).linked);
    // The linked other zone uses its friendly name as display name and keeps its position in the
    // whole list, 2.
    const ZoneInfo pool = zones->getLinkedOtherZoneInfo();
    QCOMPARE(pool.displayName, QString("Pool"));
    QCOMPARE(int(pool.zoneIndex), 2);
    QCOMPARE(pool.linkedRoomUnit, 0u);
    QCOMPARE(zones->getLinkedOtherZoneKind(), 2);
    QCOMPARE(zones->getLinkedOtherZoneFunction(), 9);
    // selectOtherZone makes the linked other zone current.
    zones->selectOtherZone();
    QCOMPARE(int(zones->getCurrentNodeId()), 3);

    // With one, none is; the first stands in.
    fill({otherZone(4, 2, 3, 5), otherZone(6, 1, 1, 4)});
    QCOMPARE(flags(zones->getOtherZoneInfoList()), QString("-- --"));
    QCOMPARE(zones->getLinkedOtherZoneKind(), -1);
    QCOMPARE(zones->getLinkedOtherZoneFunction(), 5);
    zones->selectOtherZone();
    QCOMPARE(int(zones->getCurrentNodeId()), 4);

    // With no other zones, the kind and function are -1, the info is empty, and selecting changes
    // nothing and emits no signal.
    fill({chZone(2, 1)});
    QCOMPARE(zones->getLinkedOtherZoneKind(), -1);
    QCOMPARE(zones->getLinkedOtherZoneFunction(), -1);
    QCOMPARE(int(zones->getLinkedOtherZoneInfo().nodeId), 0);
    Signals emitted(zones.get());
    zones->selectOtherZone();
    QVERIFY(emitted.lines.isEmpty());
}

void TestZoneDiscovery::newListReplacesZonesKeepsCurrentZone()
{
    // Linking index 1 makes 3/2 current. A new list then clears links, active flags and default
    // names, but the current pair stays 3/2.
    fill({chZone(3, 1), chZone(3, 2)});
    zones->linkThisRUtoZone(1);
    zones->handleStringConversionReady(3, 0x3410, 1, "Zone");
    fill({chZone(3, 1, ""), chZone(3, 2)});
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- --"));
    QVERIFY(zones->getChZoneInfoList().first().defaultName.isEmpty());
    QCOMPARE(int(zones->getCurrentNodeId()), 3);
    QCOMPARE(int(zones->getCurrentSubIdx()), 2);
}

void TestZoneDiscovery::setCurrentZone_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("subIdx");
    QTest::addColumn<QStringList>("emitted");

    // From zone 5/1.
    QTest::newRow("same pair") << 5 << 1 << QStringList();
    QTest::newRow("other sub-index") << 5 << 2 << QStringList({"sub 2", "zone 5/2"});
    QTest::newRow("other node") << 6 << 1 << QStringList({"node 6", "zone 6/1"});
    QTest::newRow("both") << 6 << 2 << QStringList({"node 6", "sub 2", "zone 6/2"});
}

void TestZoneDiscovery::setCurrentZone()
{
    QFETCH(int, node);
    QFETCH(int, subIdx);
    QFETCH(QStringList, emitted);

    zones->setCurrentZone(5, 1);
    Signals recorded(zones.get());
    zones->setCurrentZone(uint8_t(node), uint8_t(subIdx));
    QCOMPARE(recorded.lines, emitted);
    QCOMPARE(int(zones->getCurrentNodeId()), node);
    QCOMPARE(int(zones->getCurrentSubIdx()), subIdx);

    // The single setters signal only a change.
    zones->setCurrentNodeId(uint8_t(node));
    zones->setCurrentSubIdx(9);
    QCOMPARE(recorded.lines.mid(emitted.size()), QStringList{"sub 9"});
}

void TestZoneDiscovery::activeAndLinkedWithoutZones()
{
    // The list holds only a secondary zone, so there are no CH zones.
    fill({otherZone(3, 1, 1, 2)});
    LogCapture log;
    const ZoneInfo active = zones->getActiveZoneInfo();
    const ZoneInfo linked = zones->getLinkedZoneInfo();
    QCOMPARE(zones->getActiveCHZone(), ZonePair(0xFF, 0xFF));
    QCOMPARE(zones->getLinkedCHZone(), ZonePair(0xFF, 0xFF));
    // Each info getter logs its own error and one from firstChZoneInfo, then returns an info whose
    // fields are zero. The pair getters return 0xFF,0xFF.
    QCOMPARE(logEntries(log), QStringList({
                               "ERROR getActiveZoneInfo: No Active Zone found. mZoneChInfoList size: 0",
                               "CRITICAL firstChZoneInfo: No Zone Info available!",
                               "ERROR getLinkedZoneInfo: No Linked Zone found. mZoneChInfoList size: 0",
                               "CRITICAL firstChZoneInfo: No Zone Info available!",
                               "ERROR getActiveCHZone: No CH zones at all, returning 0xFF,0xFF",
                               "ERROR getLinkedCHZone: No CH zones at all, returning 0xFF,0xFF",
                           }));
    for (const ZoneInfo &info : {active, linked}) {
        QCOMPARE(int(info.nodeId), 0);
        QCOMPARE(int(info.subIndex), 0);
        QCOMPARE(int(info.zoneFunction), 0);
        QVERIFY(info.displayName.isEmpty());
    }
}

void TestZoneDiscovery::activeAndLinkedFallBackToFirst()
{
    fill({chZone(3, 1, "One"), chZone(3, 2, "Two"), chZone(4, 1, "Three")});
    {
        LogCapture log;
        // With no zone active or linked, both info getters log and fall back to the first CH zone;
        // the pair getters give its pair, 3/1.
        QCOMPARE(zones->getActiveZoneInfo().displayName, QString("One"));
        QCOMPARE(zones->getLinkedZoneInfo().displayName, QString("One"));
        QCOMPARE(logEntries(log), QStringList({
                                   "ERROR getActiveZoneInfo: No Active Zone found. mZoneChInfoList size: 3",
                                   "ERROR getLinkedZoneInfo: No Linked Zone found. mZoneChInfoList size: 3",
                               }));
    }
    QCOMPARE(zones->getActiveCHZone(), ZonePair(3, 1));
    QCOMPARE(zones->getLinkedCHZone(), ZonePair(3, 1));

    // Linking index 2 also makes 4/1 active. Activating index 1 then moves the active flag to 3/2
    // while the link stays on 4/1, so no getter needs to fall back.
    zones->linkThisRUtoZone(2);
    zones->activateZone(1);
    LogCapture log;
    QCOMPARE(zones->getActiveZoneInfo().displayName, QString("Two"));
    QCOMPARE(zones->getLinkedZoneInfo().displayName, QString("Three"));
    QCOMPARE(zones->getActiveCHZone(), ZonePair(3, 2));
    QCOMPARE(zones->getLinkedCHZone(), ZonePair(4, 1));
    QVERIFY(zones->isAnyZoneLinked());
    QCOMPARE(logEntries(log), QStringList());
}

void TestZoneDiscovery::activateZones()
{
    Signals emitted(zones.get());
    // Without zones, neither activation does anything or emits a signal.
    zones->activateZone(0);
    zones->activateLinkedZone();
    QVERIFY(emitted.take().isEmpty());

    fill({chZone(3, 1), chZone(3, 2), chZone(4, 1)});
    zones->activateZone(2);
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- -- -A"));
    // The current zone moves to 4/1 as well, so node, sub and zone signal before "active".
    QCOMPARE(emitted.take(), QStringList({"node 4", "sub 1", "zone 4/1", "active 4/1"}));
    // Positions outside the list choose the first zone.
    for (int position : {-1, 3}) {
        zones->activateZone(2);
        emitted.take();
        zones->activateZone(position);
        QCOMPARE(flags(zones->getChZoneInfoList()), QString("-A -- --"));
        // From 4/1 only the node changes, so there is no "sub" line.
        QCOMPARE(emitted.take(), QStringList({"node 3", "zone 3/1", "active 3/1"}));
    }

    // No linked zone: the first; then the linked one.
    zones->activateLinkedZone();
    // The first zone is already active and current, so only "active 3/1" is signalled.
    QCOMPARE(emitted.take(), QStringList{"active 3/1"});
    // Linking index 1 marks 3/2 linked and active. Activating index 2 then moves the active flag
    // away, so activateLinkedZone has to bring it back.
    zones->linkThisRUtoZone(1);
    zones->activateZone(2);
    emitted.take();
    zones->activateLinkedZone();
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- LA --"));
    QCOMPARE(emitted.take(), QStringList({"node 3", "sub 2", "zone 3/2", "active 3/2"}));

    // Moving the current zone away shows that selectActiveZone makes the active zone current
    // again.
    zones->setCurrentZone(9, 9);
    emitted.take();
    zones->selectActiveZone();
    QCOMPARE(emitted.take(), QStringList({"node 3", "sub 2", "zone 3/2"}));
    // clearActiveZone drops the A flag but keeps the link. selectActiveZone then finds no active
    // zone and changes nothing.
    zones->clearActiveZone();
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- L- --"));
    zones->setCurrentZone(9, 9);
    emitted.take();
    zones->selectActiveZone();
    QVERIFY(emitted.take().isEmpty());
}

void TestZoneDiscovery::linkAndClear()
{
    fill({chZone(3, 1), chZone(3, 2), chZone(4, 1)});
    // Zone 3/1 is active and current, so linking 3/2 changes only the sub-index.
    zones->activateZone(0);
    bus->takeCalls();
    Signals emitted(zones.get());

    zones->linkThisRUtoZone(1);
    // The link goes out as one write for pair 3/2 whose value is kOwnSerial, printed in decimal in
    // the fake's call line.
    QCOMPARE(bus->takeCalls(), QStringList{QString("write 3 0x3464 2 20 %1").arg(kOwnSerial)});
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- LA --"));
    // The current zone moves first, then the link result, the linked pair and the active pair are
    // signalled.
    QCOMPARE(emitted.take(), QStringList({"sub 2", "zone 3/2", "link Succeeded", "linked 3/2", "active 3/2"}));

    // Linking another leaves the first link's flag.
    zones->linkThisRUtoZone(2);
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- L- LA"));
    emitted.take();
    bus->takeCalls();

    // Clearing takes the first linked zone in list order, 3/2, and writes 0 as its room unit. The
    // linked pair then becomes 4/1, which is still linked. No zone keeps the A flag, and the
    // active pair signalled is 3/1.
    zones->clearLinkOfThisRU();
    QCOMPARE(bus->takeCalls(), QStringList{"write 3 0x3464 2 20 0"});
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- -- L-"));
    QCOMPARE(emitted.take(), QStringList({"linked 4/1", "active 3/1"}));
    // The second clear frees 4/1. With no link left, the linked pair reported is the first zone,
    // 3/1.
    zones->clearLinkOfThisRU();
    QCOMPARE(bus->takeCalls(), QStringList{"write 4 0x3464 1 20 0"});
    QCOMPARE(emitted.take(), QStringList({"linked 3/1", "active 3/1"}));

    LogCapture log;
    // With no link left, clearing logs an error, writes nothing and emits no signal.
    zones->clearLinkOfThisRU();
    QCOMPARE(logEntries(log), QStringList{"ERROR clearLinkOfThisRU: No linked zone found to clear!!!"});
    QVERIFY(bus->calls.isEmpty());
    QVERIFY(emitted.lines.isEmpty());
}

void TestZoneDiscovery::linkOutOfBound()
{
    fill({chZone(3, 1), chZone(3, 2)});
    bus->takeCalls();
    Signals emitted(zones.get());
    LogCapture log;
    // getZoneIndex answers 255 for an absent pair. linkThisRUtoZone rejects that index just as it
    // rejects 2, which equals the list size.
    zones->linkThisRUtoZone(zones->getZoneIndex(7, 7));
    zones->linkThisRUtoZone(2);
    QCOMPARE(logEntries(log), QStringList({
                               "WARNING getZoneIndex: NodeiD 7, subIndex 7, zoneIndex found: 255",
                               "ERROR linkThisRUtoZone: Trying to index to a ZoneArray out-of-bound!!! index [255] "
                               "size [2]",
                               "ERROR linkThisRUtoZone: Trying to index to a ZoneArray out-of-bound!!! index [2] size "
                               "[2]",
                           }));
    QVERIFY(bus->calls.isEmpty());
    QVERIFY(emitted.lines.isEmpty());
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-- --"));
}

void TestZoneDiscovery::autoLink_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("subIdx");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("logged");

    const QString serial = QString::number(kOwnSerial);
    // Sub-index 0 asks for the node's single CH zone. Node 3 has two and node 7 has none, so both
    // fail and ask for a manual choice. Node 5's only zone, 5/4, is found at index 2 and linked. A
    // nonzero sub-index looks up the exact pair; an absent one gives index 255, which is rejected
    // with no link result signal.
    QTest::newRow("two zones of the node") << 3 << 0 << "" << "link Failed"
                                           << "WARNING autoLinkRoomUnit: subIndicis.size() (2) != 1, The user must "
                                              "select a Link manually";
    QTest::newRow("no zone of the node") << 7 << 0 << "" << "link Failed"
                                         << "WARNING autoLinkRoomUnit: subIndicis.size() (0) != 1, The user must "
                                            "select a Link manually";
    QTest::newRow("the node's only zone") << 5 << 0 << "write 5 0x3464 4 20 " + serial << "link Succeeded"
                                          << "WARNING getZoneIndex: NodeiD 5, subIndex 4, zoneIndex found: 2";
    QTest::newRow("by sub-index") << 3 << 2 << "write 3 0x3464 2 20 " + serial << "link Succeeded"
                                  << "WARNING getZoneIndex: NodeiD 3, subIndex 2, zoneIndex found: 1";
    QTest::newRow("absent sub-index") << 3 << 9 << "" << ""
                                      << "ERROR linkThisRUtoZone: Trying to index to a ZoneArray out-of-bound!!! "
                                         "index [255] size [3]";
}

void TestZoneDiscovery::autoLink()
{
    QFETCH(int, node);
    QFETCH(int, subIdx);
    QFETCH(QString, write);
    QFETCH(QString, result);
    QFETCH(QString, logged);

    // A secondary zone of node 7 is no CH zone.
    fill({chZone(3, 1), chZone(3, 2), chZone(5, 4), otherZone(7, 1, 1, 2)});
    bus->takeCalls();
    Signals emitted(zones.get());
    LogCapture log;
    zones->autoLinkRoomUnit(uint8_t(node), uint8_t(subIdx));
    QCOMPARE(bus->calls, write.isEmpty() ? QStringList() : QStringList{write});
    // Only the link result lines are compared, since linking also moves the current zone.
    QCOMPARE(emitted.lines.filter(QRegularExpression("^link ")), result.isEmpty() ? QStringList() : QStringList{result});
    QVERIFY2(logEntries(log).contains(logged), qPrintable(logEntries(log).join('\n')));
}

void TestZoneDiscovery::linkWithoutOwnSerial_data()
{
    QTest::addColumn<QString>("serial");
    // Each text converts to 0, as getOwnSerial shows: unset, failing serialText's rules, too
    // short, or all zeros.
    QTest::newRow("not set") << QString();
    QTest::newRow("not a serial") << QString("12AB34CD");
    QTest::newRow("7 characters") << QString("1234567");
    QTest::newRow("all zero") << QString("00000000");
}

void TestZoneDiscovery::linkWithoutOwnSerial()
{
    QFETCH(QString, serial);
    make(serial);
    QCOMPARE(zones->getOwnSerial(), 0u);
    fill({chZone(3, 1), chZone(3, 2)});
    zones->activateZone(0);
    bus->takeCalls();
    Signals emitted(zones.get());
    LogCapture log;

    // Writing 0 would unlink the zone.
    zones->linkThisRUtoZone(1);
    // autoLinkRoomUnit with a sub-index meets the same refusal, so the error appears twice and
    // "link Failed" is signalled twice.
    zones->autoLinkRoomUnit(3, 2);
    QVERIFY(bus->calls.isEmpty());
    QCOMPARE(emitted.lines, QStringList({"link Failed", "link Failed"}));
    // The refusal leaves the flags and the current zone as they were, with 3/1 active and current.
    QCOMPARE(flags(zones->getChZoneInfoList()), QString("-A --"));
    QCOMPARE(int(zones->getCurrentSubIdx()), 1);
    const QString why = QString("ERROR linkThisRUtoZone: No valid own serial number (settings entry 6: \"%1\"), zone "
                                "3/2 is not linked")
                            .arg(serial);
    QCOMPARE(logEntries(log).count(why), 2);
}

void TestZoneDiscovery::setZoneLinkedRoomUnit()
{
    fill({chZone(3, 1), chZone(3, 2)});
    bus->takeCalls();
    // Writes the given room unit for an existing pair and stores it; 0x12345678 shows in the call
    // as 305419896. The absent pair 3/7 writes nothing.
    zones->setZoneLinkedRoomUnit(3, 2, 0x12345678);
    zones->setZoneLinkedRoomUnit(3, 7, 0x12345678);
    QCOMPARE(bus->calls, QStringList{"write 3 0x3464 2 20 305419896"});
    QCOMPARE(zones->getChZoneInfoList().at(1).linkedRoomUnit, 0x12345678u);
}

void TestZoneDiscovery::zonesLinkedToThisRoomUnit()
{
    Zone mine = chZone(3, 2);
    mine.roomUnit = kOwnSerial;
    Zone also = chZone(4, 1);
    also.roomUnit = kOwnSerial;
    Zone other = chZone(3, 1);
    other.roomUnit = 0x01020304;
    fill({other, mine, also, chZone(5, 1)});
    // Both zones whose room unit equals kOwnSerial are found. Zone 3/1, with another unit, and
    // 5/1, with none, are not.
    QCOMPARE(zones->getZonesLinkedToThisRU(), QSet<ZonePair>({{3, 2}, {4, 1}}));
    QVERIFY(zones->isThisRoomUnit(kOwnSerial));
    QVERIFY(!zones->isThisRoomUnit(0));

    // Without an own serial no zone is this room unit's, unlinked ones
    // included.
    make(QString());
    // The unlinked 5/1 has room unit 0, equal to the own serial of 0 here, yet neither the zone
    // nor the value 0 matches.
    fill({other, chZone(5, 1)});
    QVERIFY(zones->getZonesLinkedToThisRU().isEmpty());
    QVERIFY(!zones->isThisRoomUnit(0));
}

void TestZoneDiscovery::mapSearches()
{
    Zone first = otherZone(3, 1, 1, 2);
    first.name = "First";
    Zone second = chZone(4, 2);
    second.name = "Second";
    Zone third = otherZone(4, 3, 1, 2);
    third.name = "Third";
    fill({first, second, third});
    // Node 4 has two zones, and the name comes from the first, 4/2, as all 21 raw bytes with its
    // zero padding.
    QCOMPARE(zones->getZoneNameOfNode(4), QByteArray("Second").leftJustified(21, '\0'));
    QVERIFY(zones->getZoneNameOfNode(9).isEmpty());

    // selectZoneByPrimarySecondary makes the first zone with that value current: value 1 selects
    // 3/1 and value 0 the CH zone 4/2. No zone holds value 3, so 4/2 stays current.
    zones->selectZoneByPrimarySecondary(1);
    QCOMPARE(int(zones->getCurrentNodeId()), 3);
    QCOMPARE(int(zones->getCurrentSubIdx()), 1);
    zones->selectZoneByPrimarySecondary(0);
    QCOMPARE(int(zones->getCurrentNodeId()), 4);
    QCOMPARE(int(zones->getCurrentSubIdx()), 2);
    zones->selectZoneByPrimarySecondary(3);
    QCOMPARE(int(zones->getCurrentNodeId()), 4);
}

void TestZoneDiscovery::serialText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("logged");

    // "1234ABCD" gives 0x0C22CDAB. The first two digit pairs are read as decimal, 12 to 0x0C and
    // 34 to 0x22, and "ABCD" as hex stored as CD AB in the low half. "99990001" gives 0x63630100
    // the same way. Lower case is accepted. Letters among the first four characters, a sign, or a
    // non-hex character give 0 without a log; only a wrong length logs.
    QTest::newRow("1234ABCD") << "1234ABCD" << 0x0C22CDABu << "";
    QTest::newRow("lower case") << "1234abcd" << 0x0C22CDABu << "";
    QTest::newRow("99990001") << "99990001" << 0x63630100u << "";
    QTest::newRow("letters in B") << "12AB34CD" << 0u << "";
    QTest::newRow("sign in A") << "+134ABCD" << 0u << "";
    QTest::newRow("not hexadecimal") << "1234ABCG" << 0u << "";
    QTest::newRow("7 characters") << "1234ABC" << 0u
                                  << "ERROR stringToSerial: Trying to convert stringToSerial with stringSize != 8 (7)";
    QTest::newRow("empty") << "" << 0u
                           << "ERROR stringToSerial: Trying to convert stringToSerial with stringSize != 8 (0)";
}

void TestZoneDiscovery::serialText()
{
    QFETCH(QString, text);
    QFETCH(uint, value);
    QFETCH(QString, logged);

    LogCapture log;
    QCOMPARE(ZoneDiscovery::stringToSerial(text), value);
    QCOMPARE(logEntries(log), logged.isEmpty() ? QStringList() : QStringList{logged});
    // A valid value converts back to its text in upper case.
    if (value != 0)
        QCOMPARE(ZoneDiscovery::serialToString(value), text.toUpper());
}

void TestZoneDiscovery::processWideInstance()
{
    // instance() returns the same object on every call; the object has no parent and implements
    // IZoneDiscovery.
    ZoneDiscovery *instance = ZoneDiscovery::instance();
    QCOMPARE(ZoneDiscovery::instance(), instance);
    QCOMPARE(instance->parent(), nullptr);
    QVERIFY(qobject_cast<IZoneDiscovery *>(instance));
}

void TestZoneDiscovery::throughTheCANIPPath()
{
    // Frames go to the fake client and bus queries to siblingBus. siblingBus answers pair 3/2 at
    // 0x3410 with bytes whose part after the first zero is not used, so the display name becomes
    // "Zone1a".
    auto *client = new FakeCANIPClient;
    CANIPMessageHandler::instance()->setClient(client);
    CANIPManager *manager = CANIPManager::instance();
    FakeBusQuery siblingBus;
    manager->getBusQueryHandler()->setBusQuery(&siblingBus);
    siblingBus.setValue(3, 0x3410, 2, QByteArray("Zone\0junk", 9));

    ZoneDiscovery discovery(std::make_unique<CANIPZoneDiscoveryBus>(), &settings);
    // The manager hands zone list and string messages to this discovery.
    manager->setZoneDiscovery(&discovery);
    discovery.initialize();
    // initialize() sends one subscription frame through the client.
    QCOMPARE(client->takeSent(), QList<QByteArray>{QByteArray::fromHex("020000000a14ff543201"
                                                                       "00ffff"
                                                                       "00000005"
                                                                       "0000000a"
                                                                       "00")});

    // The zone list comes as a subscription value.
    Zone zone = chZone(3, 2, "");
    zone.rotary = 0x1A;
    // The list's arrival sends two frames and one event call, whose receiver is the discovery.
    manager->canIpMessageHandler(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, payload({chZone(3, 1), zone}));
    QCOMPARE(discovery.getChZoneCount(), 2u);
    QCOMPARE(discovery.getChZoneInfoList().at(1).displayName, QString("Zone1a"));
    QCOMPARE(client->takeSent(), QList<QByteArray>({QByteArray::fromHex("020000000e14ff543201"
                                                                         "00"),
                                                     QByteArray::fromHex("020000000a14ff543201"
                                                                         "01ffff"
                                                                         "00")}));
    QCOMPARE(client->events.size(), 1);
    QCOMPARE(client->events.first().name, QString("ZUV.GETCURRENTNODEID"));
    QCOMPARE(client->events.first().receiver, static_cast<QObject *>(&discovery));
    // The member string carries Qt's SLOT() prefix "1" before the slot signature.
    QCOMPARE(client->events.first().member, QByteArray("1getCurrentNodeIdCallBack( QDBusPendingCallWatcher*)"));

    // Converted strings name the zones.
    manager->canIpMessageHandler(CONVERSION_STRING, 3, 0x3410, 2, QByteArray("Zone\0", 5));
    // The trailing zero byte of the converted text is dropped.
    QCOMPARE(discovery.getChZoneInfoList().at(1).defaultName, QString("Zone"));

    // The manager follows the current zone; a link goes out as a write.
    discovery.linkThisRUtoZone(1);
    QCOMPARE(int(manager->getCurrentNodeId()), 3);
    QCOMPARE(int(manager->getCurrentSubIdx()), 2);
    // The write's last four bytes, ab cd 22 0c, are kOwnSerial low byte first.
    QCOMPARE(client->takeSent(), QList<QByteArray>{QByteArray::fromHex("02000000041403346402"
                                                                       "abcd220c")});
    // Detaches siblingBus from the handler before the local object is destroyed at the end of the
    // test.
    manager->getBusQueryHandler()->setBusQuery(nullptr);
}

TAVRINO_TEST_GUILESS_MAIN(TestZoneDiscovery)
#include "tst_zonediscovery.moc"
