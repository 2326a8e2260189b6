#include "bus/busqueryhandler.h"
#include "datapoints/canip_kvoconversion.h"
#include "datapoints/canipmanager.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakebusquery.h"
#include "fakezonediscovery.h"
#include "logcapture.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Every emission of the manager's value signals as one line of text: the
// signal's short name, the datapoint, then the value.
class Emissions : public QObject
{
public:
    explicit Emissions(CANIPManager *m)
    {
        auto add = [this](const char *name, quint8 n, quint16 i, quint8 s, const QString &value) {
            lines << QStringLiteral("%1 %2 0x%3 %4 %5").arg(name).arg(n).arg(i, 0, 16).arg(s).arg(value);
        };
        connect(m, &CANIPManager::canIPTimeConversionReady, this,
                [=](quint8 n, quint16 i, quint8 s, const KVODate &v) {
                    add("time", n, i, s, QString::fromStdString(v.toString()));
                });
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
                    for (uint32_t flag : v.flags)
                        flags << QString::number(flag);
                    add("status", n, i, s, flags.join(','));
                });
    }

    QStringList lines;
};

} // namespace

class TestCANIPManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void instanceIsProcessWide();
    void dispatch_data();
    void dispatch();
    void zoneListWithoutZoneDiscovery();
    void userConversionsReadTheDictionary();
    void currentZoneReachesTheFactory();
    void errorHandlerEmitsTheError();
};

void TestCANIPManager::cleanup()
{
    CANIPManager::resetForTesting();
}

void TestCANIPManager::instanceIsProcessWide()
{
    CANIPManager *manager = CANIPManager::instance();
    QCOMPARE(CANIPManager::instance(), manager);
    QCOMPARE(manager->parent(), nullptr);
    QCOMPARE(int(manager->getCurrentNodeId()), 0xFF);
    QCOMPARE(int(manager->getCurrentSubIdx()), 0xFF);
    // The factory makes its mappers over the manager's own handler.
    QVERIFY(manager->getBusQueryHandler());
    QCOMPARE(manager->getKvoConversion()->getBusQueryHandler(), manager->getBusQueryHandler());
}

void TestCANIPManager::dispatch_data()
{
    QTest::addColumn<int>("conversion");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("log");

    const QString at = QStringLiteral(" 3 0x1234 1 ");
    auto row = [&](const char *name, int conversion, const QByteArray &payload, const QString &expected,
                   const QString &log = QString()) {
        QTest::newRow(name) << conversion << payload
                            << (expected.isEmpty() ? QStringList() : QStringList{expected}) << log;
    };
    const QString unknown = QStringLiteral("---- ONBEKENDE MESSAGE [0x1234]");

    row("zone list", 1, hex("0102"), "zoneDiscovery");
    row("time", 2, hex("00000000" "3b00"), "time" + at + "1984/02/29 00:00:00");
    row("time, 5 bytes", 2, hex("e803000001"), "time" + at + "0000/00/00 00:00:00");
    row("time, 7 bytes", 2, hex("e80300000100" "00"), "time" + at + "0000/00/00 00:00:00");
    row("prefixed time is for writes", 3, hex("8002000000000000"), QString(), unknown);
    row("direct", 4, hex("fe01"), "direct" + at + "254");
    row("direct, empty", 4, QByteArray(), "direct" + at + "0");
    row("none", 5, hex("2a"), "none" + at + "42");
    row("6 has no conversion", 6, hex("2a"), QString(), unknown);
    row("day schedule", 9, hex("01c85024") + QByteArray(15, '\0'), "day" + at + "1");
    row("day schedule, 18 bytes", 9, QByteArray(18, '\0'), QString(), "--- DE PAYLOAD SIZE = [18]");
    row("day schedule, 20 bytes", 9, QByteArray(20, '\0'), QString(), "--- DE PAYLOAD SIZE = [20]");
    row("error parameters", 10, hex("1234"), "errorParam" + at + "34,12");
    row("error parameters, 3 bytes", 10, hex("123456"), "errorParam" + at + "ffff,ffff");
    row("custom error parameters", 11, hex("01020304"), "customErrorParam" + at + "403,2,1");
    row("custom error parameters, 2 bytes", 11, hex("0102"), "customErrorParam" + at + "ffff,ff,ff");
    row("notifications", 12, QByteArray(49, '\1'), "notifications" + at + "1",
        "--- Anatal messages in notification bericht [1]");
    row("byte array", 13, hex("aabb"), "bytes" + at + "aabb");
    row("linked room unit", 14, hex("34120507"), "roomUnit" + at + "7051234");
    row("linked room unit, 3 bytes", 14, hex("341205"), QString(),
        "Linked room unit of 3 bytes from node 3, Object 0x1234, subIndex 1 is dropped");
    row("string", 15, hex("41420043"), "string" + at + "AB");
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
    manager->canIpMessageHandler(ConversionEnumType(conversion), 3, 0x1234, 1, payload);

    QCOMPARE(emissions.lines, expected);
    if (!log.isEmpty()) {
        const QStringList lines = capture.linesContaining(log);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    }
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
    ObjectDictionaryHelper::getInstance()->getDataPoint(0x123B, 5)->dataType = 6;
    CANIPManager *manager = CANIPManager::instance();
    Emissions emissions(manager);
    LogCapture capture;

    manager->canIpMessageHandler(CONVERSION_USER_DOUBLE, 2, 0x1237, 5, hex("ffff"));
    manager->canIpMessageHandler(CONVERSION_USER_INT, 2, 0x1237, 5, hex("ffff"));
    manager->canIpMessageHandler(CONVERSION_USER_INT, 2, 0x1237, 5, hex("2c01"));
    QCOMPARE(emissions.lines, (QStringList{"user 2 0x1237 5 -0.1", "int 2 0x1237 5 0", "int 2 0x1237 5 30"}));
    QVERIFY(!capture.contains("convertToUserType"));

    emissions.lines.clear();
    manager->canIpMessageHandler(CONVERSION_USER_DOUBLE, 2, 0x123B, 5, hex("2c01"));
    QCOMPARE(emissions.lines, QStringList{"user 2 0x123b 5 0"});
    QCOMPARE(capture.linesContaining("[convertToUserType not scaled U16]").size(), 1);
    ObjectDictionaryHelper::resetForTesting();
}

void TestCANIPManager::currentZoneReachesTheFactory()
{
    CANIPManager *manager = CANIPManager::instance();
    FakeBusQuery bus;
    manager->getBusQueryHandler()->setBusQuery(&bus);
    QString text;
    std::unique_ptr<IParamMapper> before = manager->getKvoConversion()->createStringConversion(0x3410, nullptr, &text);

    LogCapture capture;
    manager->setCurrentNodeId(13);
    manager->setCurrentSubIdx(2);
    QCOMPARE(int(manager->getCurrentNodeId()), 13);
    QCOMPARE(int(manager->getCurrentSubIdx()), 2);
    const QStringList nodeLines = capture.linesContaining("[new nodeID: 13]");
    QCOMPARE(nodeLines.size(), 1);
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
    manager->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestCANIPManager::errorHandlerEmitsTheError()
{
    CANIPManager *manager = CANIPManager::instance();
    Emissions emissions(manager);
    manager->canIpErrorHandler(0x573C, 0);
    QCOMPARE(emissions.lines, QStringList{"error 0x573c 0"});
}

QTEST_GUILESS_MAIN(TestCANIPManager)
#include "tst_canipmanager.moc"
