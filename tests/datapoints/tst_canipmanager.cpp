/*
 * Exercises the CANIP manager singleton against a fake client, fake zone discovery and fake bus
 * query. Incoming payloads are fed straight to the manager's message handler, and its outgoing
 * requests are read back from the fake client as raw bytes. An Emissions recorder turns every
 * value signal into one comparable text line, and LogCapture checks which log lines appear and at
 * what level. The helpers in the anonymous namespace parse sent get-list requests and build
 * matching replies, so the batching, time-out and stray-item paths can run end to end. Each case
 * starts from fresh singletons through init and cleanup.
 */
#include "bus/busqueryhandler.h"
#include "bus/busqueryzuvv2.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canip_kvoconversion.h"
#include "datapoints/canipconversions.h"
#include "datapoints/canipmanager.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakebusquery.h"
#include "fakecanipclient.h"
#include "fakezonediscovery.h"
#include "hexbytes.h"
#include "kvodates.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every emission of the manager's value signals as one line of text: the
// signal's short name, the datapoint, then the value.
class Emissions : public QObject
{
public:
    // The recorder is the context object of every connection, so all of them end when it goes out
    // of scope and a later case's recorder never sees an earlier case's emissions.
    explicit Emissions(CANIPManager *m)
    {
        auto add = [this](const char *name, quint8 n, quint16 i, quint8 s, const QString &value) {
            lines << QStringLiteral("%1 %2 0x%3 %4 %5").arg(name).arg(n).arg(i, 0, 16).arg(s).arg(value);
        };
        connect(m, &CANIPManager::canIPTimeConversionReady, this, [=](quint8 n, quint16 i, quint8 s, const KVODate &v) {
            add("time", n, i, s, QString::fromStdString(v.toString()));
        });
        // Errors carry no node, so their line has only the index and the sub-index.
        connect(m, &CANIPManager::canIpError, this,
                [=](quint16 i, quint8 s) { lines << QStringLiteral("error 0x%1 %2").arg(i, 0, 16).arg(s); });
        connect(m, &CANIPManager::canIPUserConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, double v) { add("user", n, i, s, QString::number(v)); });
        connect(m, &CANIPManager::canIPIntConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, int v) { add("int", n, i, s, QString::number(v)); });
        connect(m, &CANIPManager::canIPZoneDiscoveryReady, this, [=] { lines << "zoneDiscovery"; });
        connect(m, &CANIPManager::canIPNoConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, quint8 v) { add("none", n, i, s, QString::number(v)); });
        connect(m, &CANIPManager::canIPNoConversionVectorReady, this,
                [=](quint8 n, quint16 i, quint8 s, const std::vector<quint8> &) { add("vector", n, i, s, ""); });
        connect(m, &CANIPManager::canIPDayConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const DaySchedule &v) {
                    add("day", n, i, s, QString::number(v.getNumberOfSetPoints()));
                });
        connect(m, &CANIPManager::canIPDirectConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, unsigned int v) { add("direct", n, i, s, QString::number(v)); });
        connect(m, &CANIPManager::canIPKvoErrorParamConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const KvoErrorParam &v) {
                    // Prints byte1 before byte0 in hex, so the payload 12 34 shows as "34,12" in
                    // the dispatch table.
                    add("errorParam", n, i, s, QStringLiteral("%1,%2").arg(v.byte1, 0, 16).arg(v.byte0, 0, 16));
                });
        connect(m, &CANIPManager::canIPKvoCustomErrorParamConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const KvoCustomErrorParam &v) {
                    add("customErrorParam", n, i, s,
                        QStringLiteral("%1,%2,%3").arg(v.word, 0, 16).arg(v.byte1, 0, 16).arg(v.byte0, 0, 16));
                });
        connect(m, &CANIPManager::canIPKvoNotificationsArrayReady, this,
                [=](quint8 n, quint16 i, quint8 s, const notificationList &v) {
                    add("notifications", n, i, s, QString::number(v.size()));
                });
        connect(m, &CANIPManager::canIPByteArrayConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const QByteArray &v) { add("bytes", n, i, s, v.toHex()); });
        connect(m, &CANIPManager::canIPZoneLinkedRoomUnitConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, ZoneLinkedRoomUnit v) {
                    add("roomUnit", n, i, s, QString::number(v, 16));
                });
        connect(m, &CANIPManager::canIPStringConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const QString &v) { add("string", n, i, s, v); });
        connect(m, &CANIPManager::canIPProducerManagerStatusConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const producerManagerStatusBitfield &v) {
                    QStringList flags;
                    // One entry per flag in order, joined by commas; the dispatch table expects
                    // eight entries for a single status byte.
                    for (uint32_t flag : v.flags)
                        flags << QString::number(flag);
                    add("status", n, i, s, flags.join(','));
                });
    }

    QStringList lines;
};

// The get-list items of a serialised get-list request.
QVector<CANIPGetListItem> getListItems(const QByteArray &sent)
{
    // Reads the sent bytes back through CANIPMessage's stream operator, so the parsing the
    // production code uses also checks what was sent.
    QDataStream stream(sent);
    CANIPMessage message;
    stream >> message;
    return message.getGetListItems();
}

// A get-list reply: one item (function, node, index, sub-index, data) each.
struct ReplyItem
{
    uint8_t function;
    uint8_t node;
    uint16_t index;
    uint8_t subIdx;
    QByteArray data;
};

// Builds the raw reply the handler receives: a fixed header, then a one-byte item count, so more
// than 255 items would wrap. Each item is its function, node, index high byte then low byte,
// sub-index, a zero byte, a two-byte big-endian data length and the data itself.
QByteArray getListReply(const QList<ReplyItem> &items)
{
    QByteArray bytes = hex("020000000914");
    bytes += char(items.size());
    for (const ReplyItem &item : items) {
        bytes += char(item.function);
        bytes += char(item.node);
        bytes += char(item.index >> 8);
        bytes += char(item.index & 0xFF);
        bytes += char(item.subIdx);
        bytes += char(0);
        bytes += char(item.data.size() >> 8);
        bytes += char(item.data.size() & 0xFF);
        bytes += item.data;
    }
    return bytes;
}

// Answers every item of a get-list request with its index as the value.
QList<ReplyItem> answers(const QVector<CANIPGetListItem> &asked)
{
    // Function 1 is the one the manager accepts as a value. The data is the object index as two
    // bytes, so item 0x4000 comes back as "0040", the first line getListBatches expects.
    QList<ReplyItem> items;
    for (const CANIPGetListItem &item : asked)
        items.append({1, item.nodeIdx, item.objectIdx, item.subIdx, CANIPConversions::fromInteger(item.objectIdx, 2)});
    return items;
}

} // namespace

using ManagerCall = std::function<void(CANIPManager *)>;
// Lets a std::function sit in a QTest data column, so each requests row can carry the call it
// makes.
Q_DECLARE_METATYPE(ManagerCall)

class TestCANIPManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void instanceIsProcessWide();
    void dispatch_data();
    void dispatch();
    void zoneListWithoutZoneDiscovery();
    void userConversionsReadTheDictionary();
    void currentZoneReachesTheFactory();
    void errorHandlerEmitsTheError();

    void requests_data();
    void requests();
    void currentZoneForms();
    void zoneDiscoveryIsFollowed();
    void refusalsComeAsErrors();
    void repliesComeToTheManager();
    void zoneSubscriptionRenews();
    void getListBatches();
    void getListTimeOut();
    void getListStrayItems();

private:
    FakeCANIPClient *client = nullptr;
};

void TestCANIPManager::init()
{
    // A new fake client for every case, installed on the handler singleton, so takeSent only ever
    // returns traffic from the current case.
    client = new FakeCANIPClient;
    CANIPMessageHandler::instance()->setClient(client);
}

void TestCANIPManager::cleanup()
{
    // Both singletons are rebuilt after each case, which is why every case can rely on the
    // defaults, such as node and sub-index 0xFF and no zone discovery set.
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
}

void TestCANIPManager::instanceIsProcessWide()
{
    CANIPManager *manager = CANIPManager::instance();
    QCOMPARE(CANIPManager::instance(), manager);
    QCOMPARE(manager->parent(), nullptr);
    // 0xFF for both node and sub-index is the state before any zone is known; currentZoneForms
    // shows this is what goes out when a request is sent before a zone is set.
    QCOMPARE(int(manager->getCurrentNodeId()), 0xFF);
    QCOMPARE(int(manager->getCurrentSubIdx()), 0xFF);
    // The manager's own handler reads through the sibling bus plug-in; the
    // factory makes its mappers over that handler.
    QVERIFY(manager->getBusQueryHandler());
    // The handler must hold the ZUV v2 bus query as its default; currentZoneReachesTheFactory
    // swaps it out and then puts it back.
    QVERIFY(dynamic_cast<BusQueryZUVV2 *>(manager->getBusQueryHandler()->busQuery()));
    QCOMPARE(manager->getKvoConversion()->getBusQueryHandler(), manager->getBusQueryHandler());
}

void TestCANIPManager::dispatch_data()
{
    QTest::addColumn<int>("conversion");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("log");

    // Every dispatch row uses node 3, index 0x1234 and sub-index 1, matching the call in dispatch,
    // so the expected lines share this middle part.
    const QString at = QStringLiteral(" 3 0x1234 1 ");
    auto row = [&](const char *name, int conversion, const QByteArray &payload, const QString &expected,
                   const QString &log = QString()) {
        QTest::newRow(name) << conversion << payload << (expected.isEmpty() ? QStringList() : QStringList{expected})
                            << log;
    };
    // The log line a conversion value with no handler produces; the rows for 0, 3, 6 and 17 all
    // expect it.
    const QString unknown = QStringLiteral("---- ONBEKENDE MESSAGE [0x1234]");

    row("zone list", 1, hex("0102"), "zoneDiscovery");
    row("time", 2,
        hex("00000000"
            "3b00"),
        "time" + at + "1984/02/29 00:00:00");
    // A time payload of the wrong length, shorter here and longer below, still emits a time
    // signal, but with the all-zero date.
    row("time, 5 bytes", 2, hex("e803000001"), "time" + at + "0000/00/00 00:00:00");
    row("time, 7 bytes", 2,
        hex("e80300000100"
            "00"),
        "time" + at + "0000/00/00 00:00:00");
    // Conversion 3 is accepted by writeDatapointTime in requests, but an incoming message with it
    // is treated as unknown.
    row("prefixed time is for writes", 3, hex("8002000000000000"), QString(), unknown);
    row("direct", 4, hex("fe01"), "direct" + at + "254");
    row("direct, empty", 4, QByteArray(), "direct" + at + "0");
    row("none", 5, hex("2a"), "none" + at + "42");
    row("6 has no conversion", 6, hex("2a"), QString(), unknown);
    // A day schedule must be exactly 19 bytes, 4 plus 15 padding; the 18- and 20-byte rows are
    // rejected with a size log and no signal.
    row("day schedule", 9, hex("01c85024") + QByteArray(15, '\0'), "day" + at + "1");
    row("day schedule, 18 bytes", 9, QByteArray(18, '\0'), QString(), "--- DE PAYLOAD SIZE = [18]");
    row("day schedule, 20 bytes", 9, QByteArray(20, '\0'), QString(), "--- DE PAYLOAD SIZE = [20]");
    row("error parameters", 10, hex("1234"), "errorParam" + at + "34,12");
    // A length other than two yields 0xffff for both fields instead of dropping the value.
    row("error parameters, 3 bytes", 10, hex("123456"), "errorParam" + at + "ffff,ffff");
    row("custom error parameters", 11, hex("01020304"), "customErrorParam" + at + "403,2,1");
    // Four bytes 01 02 03 04 give word 0x0403, byte1 2 and byte0 1; any other length gives the
    // all-ones fallback.
    row("custom error parameters, 2 bytes", 11, hex("0102"), "customErrorParam" + at + "ffff,ff,ff");
    // 49 identical bytes parse as a single notification, and the count is also logged at ERROR
    // level.
    row("notifications", 12, QByteArray(49, '\1'), "notifications" + at + "1",
        "--- Anatal messages in notification bericht [1]");
    row("byte array", 13, hex("aabb"), "bytes" + at + "aabb");
    // Four bytes read little-endian: 34 12 05 07 become 0x07051234; three bytes are dropped with a
    // log that names the datapoint.
    row("linked room unit", 14, hex("34120507"), "roomUnit" + at + "7051234");
    row("linked room unit, 3 bytes", 14, hex("341205"), QString(),
        "Linked room unit of 3 bytes from node 3, Object 0x1234, subIndex 1 is dropped");
    // The string stops at the first zero byte, so 41 42 00 43 yields "AB".
    row("string", 15, hex("41420043"), "string" + at + "AB");
    // Status byte 0x05 sets the flags at positions 0 and 2, lowest bit first, giving
    // 1,0,1,0,0,0,0,0; an empty payload emits nothing.
    row("producer manager status", 16, hex("05"), "status" + at + "1,0,1,0,0,0,0,0");
    row("producer manager status, empty", 16, QByteArray(), QString());
    row("17 has no conversion", 17, hex("2a"), QString(), unknown);
    row("0 has no conversion", 0, hex("2a"), QString(), unknown);
}

void TestCANIPManager::dispatch()
{
    QFETCH(int, conversion);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, expected);
    QFETCH(QString, log);

    FakeZoneDiscovery zones;
    CANIPManager *manager = CANIPManager::instance();
    manager->setZoneDiscovery(&zones);
    Emissions emissions(manager);
    LogCapture capture;
    // Calls the dispatch entry point directly, so no bus message is involved and only the
    // conversion logic is exercised.
    manager->canIpMessageHandler(ConversionEnumType(conversion), 3, 0x1234, 1, payload);

    QCOMPARE(emissions.lines, expected);
    // When a row names a log line, it must appear exactly once and at ERROR level.
    if (!log.isEmpty()) {
        const QStringList lines = capture.linesContaining(log);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    }
    // Only conversion 1 hands the payload to the zone discovery; every other conversion must leave
    // it untouched.
    QCOMPARE(zones.lists, conversion == 1 ? QList<QByteArray>{payload} : QList<QByteArray>());
}

void TestCANIPManager::zoneListWithoutZoneDiscovery()
{
    CANIPManager *manager = CANIPManager::instance();
    {
        FakeZoneDiscovery zones;
        manager->setZoneDiscovery(&zones);
    }
    // The zone discovery is gone: the list is dropped, the signal still comes.
    Emissions emissions(manager);
    manager->canIpMessageHandler(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, hex("01"));
    QCOMPARE(emissions.lines, QStringList{"zoneDiscovery"});
}

void TestCANIPManager::userConversionsReadTheDictionary()
{
    // 0x1237/5 is an I16 with gain 0.1; 0x123B/5 a text entry, taken here as
    // a U16 that is not numeric.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/dictionary/datapointdata.xml"));
    // Data type 6 makes the conversion treat this entry as a U16 that is not numeric, which takes
    // the unscaled error path below.
    ObjectDictionaryHelper::getInstance()->getDataPoint(0x123B, 5)->dataType = 6;
    CANIPManager *manager = CANIPManager::instance();
    Emissions emissions(manager);
    LogCapture capture;

    // ffff as I16 is -1; the gain 0.1 gives -0.1. The int conversion of the same value gives 0,
    // and 2c01, which is 300, gives 30.
    manager->canIpMessageHandler(CONVERSION_USER_DOUBLE, 2, 0x1237, 5, hex("ffff"));
    manager->canIpMessageHandler(CONVERSION_USER_INT, 2, 0x1237, 5, hex("ffff"));
    manager->canIpMessageHandler(CONVERSION_USER_INT, 2, 0x1237, 5, hex("2c01"));
    QCOMPARE(emissions.lines, (QStringList{"user 2 0x1237 5 -0.1", "int 2 0x1237 5 0", "int 2 0x1237 5 30"}));
    // The numeric entries must convert without any convertToUserType log line.
    QVERIFY(!capture.contains("convertToUserType"));

    emissions.lines.clear();
    // The non-numeric entry still emits a value of 0, alongside a single log line.
    manager->canIpMessageHandler(CONVERSION_USER_DOUBLE, 2, 0x123B, 5, hex("2c01"));
    QCOMPARE(emissions.lines, QStringList{"user 2 0x123b 5 0"});
    QCOMPARE(capture.linesContaining("[convertToUserType not scaled U16]").size(), 1);
    // Returns the dictionary to its default source so later cases do not read the test file.
    ObjectDictionaryHelper::resetForTesting();
}

void TestCANIPManager::currentZoneReachesTheFactory()
{
    CANIPManager *manager = CANIPManager::instance();
    FakeBusQuery bus;
    IBusQuery *sibling = manager->getBusQueryHandler()->busQuery();
    // Routes the manager's handler to the fake bus, so reads made by the mappers can be answered
    // with set values.
    manager->getBusQueryHandler()->setBusQuery(&bus);
    QString text;
    // Made while the zone is still unset, so the comment below says it keeps node 1, sub-index 1.
    std::unique_ptr<IParamMapper> before = manager->getKvoConversion()->createStringConversion(0x3410, nullptr, &text);

    LogCapture capture;
    manager->setCurrentNodeId(13);
    manager->setCurrentSubIdx(2);
    QCOMPARE(int(manager->getCurrentNodeId()), 13);
    QCOMPARE(int(manager->getCurrentSubIdx()), 2);
    const QStringList nodeLines = capture.linesContaining("[new nodeID: 13]");
    QCOMPARE(nodeLines.size(), 1);
    // The node change is logged at ERROR level and names the manager's source file.
    QVERIFY2(nodeLines.at(0).contains("ERROR"), qPrintable(nodeLines.at(0)));
    QVERIFY2(nodeLines.at(0).contains("canipmanager.cpp:"), qPrintable(nodeLines.at(0)));
    QCOMPARE(capture.linesContaining("[new subIdx: 2]").size(), 1);

    // A mapper made now reads node 13, sub-index 2 through the manager's
    // handler; the one made before keeps node 1, sub-index 1.
    bus.setValue(13, 0x3410, 2, QByteArray("Zone"));
    bus.setValue(1, 0x3410, 1, QByteArray("Old"));
    std::unique_ptr<IParamMapper> after = manager->getKvoConversion()->createStringConversion(0x3410, nullptr, &text);
    after->getOnce();
    QCOMPARE(text, QString("Zone"));
    before->getOnce();
    QCOMPARE(text, QString("Old"));
    // Puts the sibling bus query back on the handler.
    manager->getBusQueryHandler()->setBusQuery(sibling);
}

void TestCANIPManager::errorHandlerEmitsTheError()
{
    CANIPManager *manager = CANIPManager::instance();
    Emissions emissions(manager);
    // canIpErrorHandler re-emits its arguments unchanged as canIpError.
    manager->canIpErrorHandler(0x573C, 0);
    QCOMPARE(emissions.lines, QStringList{"error 0x573c 0"});
}

void TestCANIPManager::requests_data()
{
    QTest::addColumn<ManagerCall>("call");
    QTest::addColumn<QByteArray>("sent");

    // A plain integer passed by pointer to the linked-room-unit writes; its bytes appear
    // little-endian in the expected message.
    const quint32 roomUnit = 0x1234;
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 30, 5, 21.25f));
    const KVODate march = kvoDate(1988, 3, 1, 0, 0, 1);
    auto row = [](const char *name, ManagerCall call, const QByteArray &sent) { QTest::newRow(name) << call << sent; };

    // Each row makes one call and expects exactly one serialised message; an empty expectation
    // means the call must be refused.
    row(
        "periodic", [](CANIPManager *m) { m->subscribePeriodic(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, 20, 5); },
        hex("020000000a14ff543201"
            "00ffff"
            "00000005"
            "0000000a"
            "00"));
    // Leaving out the last argument gives the bytes the overload uses by default, where the row
    // above passes 5 explicitly.
    row(
        "periodic, period 10", [](CANIPManager *m) { m->subscribePeriodic(CONVERSION_NONE, 0xFF, 0x371B, 0, 20); },
        hex("020000000a14ff371b00"
            "00ffff"
            "0000000a"
            "0000000a"
            "00"));
    row(
        "on change", [](CANIPManager *m) { m->subscribeOnChange(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, 20); },
        hex("020000000a14ff543201"
            "01ffff"
            "00"));
    row(
        "mode 2", [](CANIPManager *m) { m->subscribeMode2(CONVERSION_USER_INT, 3, 0x1234, 2, 20); },
        hex("020000000a1403123402"
            "02ffff"
            "0000000a"
            "0000000a"
            "00"));
    row(
        "uint32", [](CANIPManager *m) { m->writeUint32(0xFF, 0x573D, 0, 32, 300); },
        hex("020000000320ff573d00"
            "2c010000"));
    row(
        "uint16", [](CANIPManager *m) { m->writeUint16(3, 0x1234, 1, 20, 0xABCD); },
        hex("02000000031403123401"
            "cdab"));
    row(
        "int16", [](CANIPManager *m) { m->writeInt16(3, 0x1234, 1, 20, -2); },
        hex("02000000031403123401"
            "feff"));
    row(
        "uint8", [](CANIPManager *m) { m->writeUint8(3, 0x1234, 1, 20, 7); },
        hex("02000000031403123401"
            "07"));
    row(
        "byte", [](CANIPManager *m) { m->writeDatapointByte(3, 0x1234, 1, 20, 7); },
        hex("02000000041403123401"
            "07"));
    // A 1980 time of day encodes as all zero bytes, unlike the 1988 date used by the rows after
    // it.
    row(
        "time of day, 1980", [](CANIPManager *m) { m->writeTimeOfDay(3, 0x3043, 0, 20, kvoDate(1980, 5, 1, 12)); },
        hex("02000000031403304300"
            "000000000000"));
    row(
        "time of day", [=](CANIPManager *m) { m->writeTimeOfDay(3, 0x3043, 0, 20, march); },
        hex("02000000031403304300"
            "e8030000f105"));
    row(
        "linked room unit", [=](CANIPManager *m) { m->writeZoneLinkedRoomUnit(3, 0x3464, 1, 20, &roomUnit); },
        hex("02000000041403346401"
            "34120000"));
    row(
        "datapoint, conversion 14",
        [=](CANIPManager *m) { m->writeDatapoint(CONVERSION_ZONE_LINKED_ROOM_UNIT, 3, 0x3464, 1, 20, &roomUnit); },
        hex("02000000041403346401"
            "34120000"));
    row(
        "time, conversion 2", [=](CANIPManager *m) { m->writeDatapointTime(CONVERSION_TIME, 3, 0x3043, 0, 20, march); },
        hex("02000000041403304300"
            "e8030000f105"));
    // The prefixed conversion writes the same time as conversion 2 with two extra bytes in front,
    // the same two bytes the dispatch table rejects on reading.
    row(
        "time, conversion 3",
        [=](CANIPManager *m) { m->writeDatapointTime(CONVERSION_TIME_PREFIXED, 3, 0x3043, 0, 20, march); },
        hex("02000000041403304300"
            "8002"
            "e8030000f105"));
    row(
        "day schedule",
        [=](CANIPManager *m) { m->writeDatapointDaySchedule(CONVERSION_DAY_SCHEDULE, 3, 0x3431, 1, 20, day); },
        hex("02000000041403343101"
            "01d55027") +
            QByteArray(15, '\0'));
    row(
        "string", [](CANIPManager *m) { m->writeDatapointString(3, 0x3410, 1, 20, "AB"); },
        hex("02000000041403341001"
            "4142"));

    // A conversion the operation cannot encode refuses the write.
    row(
        "datapoint, conversion 2",
        [=](CANIPManager *m) { m->writeDatapoint(CONVERSION_TIME, 3, 0x3464, 1, 20, &roomUnit); }, QByteArray());
    row(
        "datapoint without a value",
        [](CANIPManager *m) { m->writeDatapoint(CONVERSION_ZONE_LINKED_ROOM_UNIT, 3, 0x3464, 1, 20, nullptr); },
        QByteArray());
    row(
        "time, conversion 9",
        [=](CANIPManager *m) { m->writeDatapointTime(CONVERSION_DAY_SCHEDULE, 3, 0x3043, 0, 20, march); },
        QByteArray());
    row(
        "day schedule, conversion 2",
        [=](CANIPManager *m) { m->writeDatapointDaySchedule(CONVERSION_TIME, 3, 0x3431, 1, 20, day); }, QByteArray());
    row(
        "string, conversion 13",
        [](CANIPManager *m) { m->writeDatapointString(CONVERSION_BYTE_ARRAY, 3, 0x3410, 1, 20, "AB"); }, QByteArray());
}

void TestCANIPManager::requests()
{
    QFETCH(ManagerCall, call);
    QFETCH(QByteArray, sent);

    CANIPManager *manager = CANIPManager::instance();
    LogCapture capture;
    call(manager);
    // takeSent also empties the fake's list, so only this row's traffic is compared.
    const QList<QByteArray> out = client->takeSent();
    if (sent.isEmpty()) {
        QVERIFY(out.isEmpty());
        QVERIFY(CANIPMessageHandler::instance()->requests().empty());
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY2(capture.lines().at(0).contains("ERROR"), qPrintable(capture.text()));
        return;
    }
    QCOMPARE(out.size(), 1);
    // Compared as spaced hex, so a failure shows which byte differs.
    QCOMPARE(out.at(0).toHex(' '), sent.toHex(' '));
}

void TestCANIPManager::currentZoneForms()
{
    CANIPManager *manager = CANIPManager::instance();
    const quint32 value = 1;
    // Picks the node byte at offset 6 and the sub-index byte at offset 9 of a serialised request.
    auto nodeAndSub = [](const QByteArray &sent) { return sent.mid(6, 1).toHex() + " " + sent.mid(9, 1).toHex(); };

    // Nothing is subscribed while the zone is not known...
    manager->subscribePeriodic(CONVERSION_NONE, 0x5404, 1, 20);
    manager->subscribePeriodic(CONVERSION_NONE, 0x5404, 20);
    manager->subscribeOnChange(CONVERSION_NONE, 0x5404, 20);
    QVERIFY(client->takeSent().isEmpty());
    // ...but these go out with the unknown node as it stands.
    manager->subscribeMode2(CONVERSION_NONE, 0x5404, 20);
    manager->writeDatapoint(0x3464, 20, &value);
    QStringList addresses;
    for (const QByteArray &sent : client->takeSent())
        addresses << nodeAndSub(sent);
    QCOMPARE(addresses, (QStringList{"ff ff", "ff ff"}));

    manager->setCurrentNodeId(13);
    manager->setCurrentSubIdx(2);
    manager->subscribePeriodic(CONVERSION_NONE, 0x5404, 1, 20);
    // Once the zone is set, the periodic subscription carries node 13 with the explicit sub-index
    // 1 passed in the call.
    QCOMPARE(client->calls.at(0).payload.toHex(' '), hex("020000000a140d540401"
                                                         "00ffff"
                                                         "0000000a"
                                                         "0000000a"
                                                         "00")
                                                         .toHex(' '));
    manager->subscribePeriodic(CONVERSION_NONE, 0x5405, 20);
    manager->subscribeOnChange(CONVERSION_NONE, 0x5406, 20);
    manager->unsubscribe(0x5405, 20);
    manager->unsubscribe(0x5404, 1, 20);
    manager->writeDatapoint(0x3464, 20, &value);
    manager->writeDatapointTime(0x3043, 20, kvoDate(1988, 3, 1));
    manager->writeDatapointDaySchedule(0x3431, 20, DaySchedule());
    addresses.clear();
    QList<int> functions;
    for (const QByteArray &sent : client->takeSent()) {
        addresses << nodeAndSub(sent);
        functions << sent.at(4);
    }
    // Calls that pass an explicit sub-index keep it (0d 01); the others take the current sub-index
    // 2. All of them use node 13.
    QCOMPARE(addresses, (QStringList{"0d 01", "0d 02", "0d 02", "0d 02", "0d 01", "0d 02", "0d 02", "0d 02"}));
    // The function byte at offset 4 of each message, in sending order: three subscriptions, two
    // unsubscriptions, three writes.
    QCOMPARE(functions, (QList<int>{10, 10, 10, 14, 14, 4, 4, 4}));

    // Every remembered request is unsubscribed, the writes waiting for their
    // acknowledgement included.
    const size_t remembered = CANIPMessageHandler::instance()->requests().size();
    QCOMPARE(remembered, size_t(8));
    manager->unsubscribeAll();
    QCOMPARE(size_t(client->takeSent().size()), remembered);
}

void TestCANIPManager::zoneDiscoveryIsFollowed()
{
    CANIPManager *manager = CANIPManager::instance();
    FakeZoneDiscovery zones;
    zones.nodeId = 5;
    zones.subIdx = 3;
    // Setting a discovery copies its current zone into the manager at once, not only on the next
    // change.
    manager->setZoneDiscovery(&zones);
    QCOMPARE(int(manager->getCurrentNodeId()), 5);
    QCOMPARE(int(manager->getCurrentSubIdx()), 3);

    LogCapture capture;
    zones.setCurrentZone(13, 2);
    QCOMPARE(int(manager->getCurrentNodeId()), 13);
    QCOMPARE(int(manager->getCurrentSubIdx()), 2);
    // A zone change also reaches the KVO conversion factory, so mappers made later use the new
    // zone.
    QCOMPARE(int(manager->getKvoConversion()->getCurrentNodeId()), 13);
    QCOMPARE(int(manager->getKvoConversion()->getCurrentSubIdx()), 2);
    QCOMPARE(capture.linesContaining("[new nodeID: 13]").size(), 1);
    QCOMPARE(capture.linesContaining("[new subIdx: 2]").size(), 1);

    // Another discovery handed in replaces the first.
    FakeZoneDiscovery other;
    // The replacement's zone is adopted straight away, and changes from the old discovery no
    // longer affect the manager.
    manager->setZoneDiscovery(&other);
    QCOMPARE(int(manager->getCurrentNodeId()), 0xFF);
    zones.setCurrentZone(7, 7);
    QCOMPARE(int(manager->getCurrentNodeId()), 0xFF);
}

void TestCANIPManager::refusalsComeAsErrors()
{
    CANIPManager *manager = CANIPManager::instance();
    Emissions emissions(manager);
    // With 126 as the last argument, the calls are refused. Only the on-change subscription and
    // writeUint16 report it through canIpError; writeInt16 and the string write emit nothing.
    manager->subscribeOnChange(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, 126);
    manager->writeUint16(3, 0x1234, 1, 126, 1);
    manager->writeInt16(3, 0x1235, 1, 126, 1);
    manager->writeDatapointString(3, 0x3410, 1, 126, "AB");
    manager->subscribeOnChange(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, 125);
    QCOMPARE(emissions.lines, (QStringList{"error 0x5432 1", "error 0x1234 1"}));
    // Only the call with 125 reaches the client.
    QCOMPARE(client->takeSent().size(), 1);
}

void TestCANIPManager::repliesComeToTheManager()
{
    // Another user obtains the handler first and makes the read; the reply
    // still reaches the manager's signals.
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    // The read goes out before the manager singleton exists.
    handler->sendReadRequest(CONVERSION_BYTE_ARRAY, 255, 0x573C, 0, 32);
    QCOMPARE(client->takeSent(), QList<QByteArray>{hex("020000000020ff573c00")});
    CANIPManager *manager = CANIPManager::instance();
    Emissions emissions(manager);
    // The reply answers from node 13, and the emission reports that node rather than the 255 the
    // read was sent to.
    handler->received(hex("0200000001200d573c00aabb"));
    QCOMPARE(emissions.lines, QStringList{"bytes 13 0x573c 0 aabb"});
    // The answered read is removed from the handler's remembered requests.
    QVERIFY(handler->requests().empty());
}

void TestCANIPManager::zoneSubscriptionRenews()
{
    CANIPManager *manager = CANIPManager::instance();
    FakeZoneDiscovery zones;
    manager->setZoneDiscovery(&zones);
    manager->subscribeOnChange(CONVERSION_ZONE_DISCOVERY, 0xFF, 0x5432, 1, 20);
    const QList<QByteArray> subscribe = client->takeSent();
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();

    // The first notification reaches the zone list and makes the manager resend its subscription,
    // byte for byte as first sent.
    handler->received(hex("020000000d14ff543201"
                          "0000002a"));
    QCOMPARE(zones.lists, QList<QByteArray>{hex("2a")});
    QCOMPARE(client->takeSent(), subscribe);
    // A later notification is forwarded without a resend.
    handler->received(hex("020000000d14ff543201"
                          "0005002b"));
    QCOMPARE(zones.lists, (QList<QByteArray>{hex("2a"), hex("2b")}));
    QVERIFY(client->takeSent().isEmpty());
    // This shorter message adds nothing to the zone list, and the subscription stays remembered.
    handler->received(hex("020000000b14ff543201"
                          "000500"));
    QCOMPARE(zones.lists.size(), 2);
    QCOMPARE(handler->requests().size(), size_t(1));
}

void TestCANIPManager::getListBatches()
{
    CANIPManager *manager = CANIPManager::instance();
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    // The manager's only child timer guards the outstanding get-list request: single-shot, three
    // minutes.
    auto *timer = manager->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 180000);

    CANIPManager::GetListItems items;
    // 250 distinct items with indices 0x4000 to 0x40F9, enough for three batches of at most 100.
    for (int i = 0; i < 250; ++i)
        items.insert({CONVERSION_BYTE_ARRAY, 3, uint16_t(0x4000 + i), 0});
    Emissions emissions(manager);
    manager->addGetListItems(items);
    QList<QByteArray> sent = client->takeSent();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).left(7), hex("02000000081464"));
    QVector<CANIPGetListItem> asked = getListItems(sent.at(0));
    QCOMPARE(asked.size(), 100);
    QVERIFY(timer->isActive());
    // Adding more while one is out sends nothing yet.
    manager->addGetListItems(items);
    QVERIFY(client->takeSent().isEmpty());

    // The reply's values go out; its completion sends the next batch.
    handler->received(getListReply(answers(asked)));
    QCOMPARE(emissions.lines.size(), 100);
    QCOMPARE(emissions.lines.first(), QString("bytes 3 0x4000 0 0040"));
    // 250 added, 100 answered: 150 remain.
    QCOMPARE(int(manager->pendingGetListItems().size()), 150);
    sent = client->takeSent();
    QCOMPARE(sent.size(), 1);
    asked = getListItems(sent.at(0));
    QCOMPARE(asked.size(), 100);
    // The second batch starts at 0x4000 plus 100.
    QCOMPARE(int(asked.first().objectIdx), 0x4064);

    // A read error is logged with its code and not asked again.
    QList<ReplyItem> replies = answers(asked);
    // Turning the first answer into function 2 makes it a read error whose data is the SDO code.
    replies[0].function = 2;
    replies[0].data = hex("0000020a");
    LogCapture capture;
    handler->received(getListReply(replies));
    const QStringList warnings =
        capture.linesContaining("Read Error for: node 3, Object 0x4064, subIndex 0, With SDO code: 0000020a");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.at(0).contains("WARNING"), qPrintable(warnings.at(0)));
    sent = client->takeSent();
    asked = getListItems(sent.at(0));
    // The last 50 start at 0x4000 plus 200, and the failed item is not among them.
    QCOMPARE(asked.size(), 50);
    QCOMPARE(int(asked.first().objectIdx), 0x40C8);

    handler->received(getListReply(answers(asked)));
    QVERIFY(manager->pendingGetListItems().empty());
    QVERIFY(client->takeSent().isEmpty());
    QVERIFY(!timer->isActive());
    // 250 items minus the one read error.
    QCOMPARE(emissions.lines.size(), 249);
}

void TestCANIPManager::getListTimeOut()
{
    CANIPManager *manager = CANIPManager::instance();
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    auto *timer = manager->findChild<QTimer *>();
    manager->addGetListItems({{CONVERSION_NONE, 3, 0x5729, 1}, {CONVERSION_NONE, 3, 0x5729, 2}});
    const QList<QByteArray> first = client->takeSent();

    // Lost: the time-out asks again for what is pending, and starts over.
    LogCapture capture;
    // Calls the time-out slot directly instead of waiting three minutes.
    manager->timeGetListRequestExpired();
    // The retry resends exactly the bytes of the first request.
    QCOMPARE(client->takeSent(), first);
    QVERIFY(timer->isActive());
    QCOMPARE(
        capture.linesContaining("The GetLitRequest is not handled within the defined time. Perform a retry.").size(),
        1);

    // The late reply of the first request completes the resent one: no log
    // line, and nothing left to ask.
    capture.clear();
    // Both pending items are answered, so the timer stops without any log line.
    handler->received(getListReply({{1, 3, 0x5729, 1, hex("01")}, {1, 3, 0x5729, 2, hex("02")}}));
    QVERIFY(!timer->isActive());
    QVERIFY(capture.text().isEmpty());
    // A second completion finds the timer stopped.
    handler->received(getListReply({}));
    QCOMPARE(capture.linesContaining("A Complete getList is triggered but the the timer was already expired.").size(),
             1);
    QVERIFY(client->takeSent().isEmpty());
}

void TestCANIPManager::getListStrayItems()
{
    CANIPManager *manager = CANIPManager::instance();
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    manager->addGetListItems({{CONVERSION_NONE, 3, 0x5729, 1}});
    client->takeSent();
    Emissions emissions(manager);
    LogCapture capture;
    // Node 9's item was never asked for and is dropped; function 5 is unsupported, so the matching
    // item gives no value either.
    handler->received(getListReply({{1, 9, 0x0001, 0, hex("01")}, {5, 3, 0x5729, 1, hex("02")}}));
    QCOMPARE(capture
                 .linesContaining(
                     "Item (node 9, object 0x1, subindex 0) could not be found in requestlist, payload is dropped")
                 .size(),
             1);
    QCOMPARE(capture.linesContaining("Received not supported function (5)").size(), 1);
    QVERIFY(emissions.lines.isEmpty());
    // Even though the known item's reply used an unsupported function, it no longer counts as
    // pending.
    QVERIFY(manager->pendingGetListItems().empty());
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPManager)
#include "tst_canipmanager.moc"
