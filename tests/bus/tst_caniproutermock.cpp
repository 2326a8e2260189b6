/*
 * Tests CANIPRouterMock, a router that answers CANIP requests from a table filled through
 * setDatapoint. The helpers build table keys and serialized version-2 requests, catch the
 * runtime_error text that ProcessCANIP throws, and fill one shared table of read and write
 * answers. Each slot builds its own router, so no table state carries from one test to the next.
 * The cases cover reads and writes, get-list replies in raw bytes and through the interface,
 * availability, headers too short to read, delivery as a Qt signal, and the cast by interface
 * name.
 */
#include "bus/caniproutermock.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

namespace {

// Builds a table key as a version-2 header with qos 0; as tableReplacesAndIsNotChangedByRequests
// shows, qos and version take no part in the match.
CANIPHeader key(uint8_t line, CanIp2Function function, uint8_t node, uint16_t object, uint8_t subIndex)
{
    return CANIPHeader(2, 0, line, 0, function, 0, node, object, subIndex, 0, 0, 0, 0, 0, 0);
}

QByteArray request(uint8_t line, CanIp2Function function, uint8_t node, uint16_t object, uint8_t subIndex,
                   const QByteArray &data = QByteArray())
{
    // The same fields as key, but with qos 21 and serialized, followed by any data; that qos is
    // what shows up as qosLevel=21 in the logged unknown header.
    return CANIPHeader(2, 0, line, 0, function, 21, node, object, subIndex, 0, 0, 0, 0, 0, 0).toByteArray() + data;
}

// The text of what ProcessCANIP threw, or an empty text.
QString thrown(CANIPRouterMock &router, const QByteArray &payload, CANIPResult *result)
{
    // When ProcessCANIP throws, *result keeps its old value, so callers may read it only when the
    // returned text is empty; exceptions other than std::runtime_error are not caught here.
    try {
        *result = router.ProcessCANIP(QByteArray(), 1, payload);
    } catch (const std::runtime_error &error) {
        return QString::fromLatin1(error.what());
    }
    return QString();
}

// A table with a read and a write answer of node 0x10, and a read answer
// stored for line 1 only.
void fill(CANIPRouterMock &router)
{
    router.setDatapoint(key(0, CANIP_FUNCTION_READ, 0x10, 0x3410, 2), "AB");
    // The first argument of CANIPGetListHeader is the function: an entry stored under 4 answers
    // write requests, whose reply carries function 5 per readsAndWrites_data, while 0 holds the
    // read answer for the same node, object and subindex.
    router.setDatapoint(CANIPGetListHeader(4, 0x10, 0x5404, 1), "written");
    router.setDatapoint(CANIPGetListHeader(0, 0x10, 0x5404, 1), "read");
    // Lookups report L:0 whatever line was asked, so this line-1 entry is never matched.
    router.setDatapoint(key(1, CANIP_FUNCTION_READ, 0x10, 0x3411, 0), "line 1");
}

} // namespace

// The in-process router answering from its table.
class TestCANIPRouterMock : public QObject
{
    Q_OBJECT

private slots:
    void readsAndWrites_data();
    void readsAndWrites();
    void unknownDatapointIsLogged();
    void tableReplacesAndIsNotChangedByRequests();
    void getListReply();
    void getListRepliesInTheFormItsReaderSteps();
    void getListLeavesOutValuesTooLongToTell();
    void getListThroughTheInterface();
    void availability_data();
    void availability();
    void malformedRequest();
    void delivery();
    void castByInterfaceName();
};

void TestCANIPRouterMock::readsAndWrites_data()
{
    // The payload is the request, error is the exact thrown text (empty for success), and function
    // and data describe the reply and are checked only when error is empty.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("error"); // thrown text
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("read") << request(0, CANIP_FUNCTION_READ, 0x10, 0x3410, 2) << QString() << 1 << QByteArray("AB");
    QTest::newRow("read on line 3 served from line 0")
        << request(3, CANIP_FUNCTION_READ, 0x10, 0x3410, 2) << QString() << 1 << QByteArray("AB");
    // Given as raw bytes in the older form named by the row; it reaches the same entry and gets
    // the same "AB" as the version-2 read.
    QTest::newRow("read in version 1.8") << QByteArray::fromHex("01000010341002") << QString() << 1
                                         << QByteArray("AB");
    QTest::newRow("write gets the write answer")
        << request(0, CANIP_FUNCTION_WRITE, 0x10, 0x5404, 1, "ignored") << QString() << 5 << QByteArray("written");
    QTest::newRow("read beside a write answer")
        << request(0, CANIP_FUNCTION_READ, 0x10, 0x5404, 1) << QString() << 1 << QByteArray("read");
    // A write looks only under the write function, so the read answer stored for 0x3410 is not
    // used and the unknown-datapoint text is thrown.
    QTest::newRow("write of a datapoint stored for reading")
        << request(0, CANIP_FUNCTION_WRITE, 0x10, 0x3410, 2, "x")
        << "CANIPRouterMock: requested unknown header datapoint L:0 N:0x10, O:0x3410, S:2" << 0 << QByteArray();
    QTest::newRow("entry stored for line 1 is never found")
        << request(1, CANIP_FUNCTION_READ, 0x10, 0x3411, 0)
        << "CANIPRouterMock: requested unknown header datapoint L:0 N:0x10, O:0x3411, S:0" << 0 << QByteArray();
    // A subscribe and a read error both fail on their function before any table lookup, with the
    // same text.
    QTest::newRow("unknown function") << request(0, CANIP_FUNCTION_SUBSCRIBE, 0x10, 0x3410, 2)
                                      << "CANIPRouterMock: requested unknown function" << 0 << QByteArray();
    QTest::newRow("read error is no request") << request(0, CANIP_FUNCTION_READ_ERROR, 0x10, 0x3410, 2)
                                              << "CANIPRouterMock: requested unknown function" << 0 << QByteArray();
}

void TestCANIPRouterMock::readsAndWrites()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, error);
    QFETCH(int, function);
    QFETCH(QByteArray, data);

    CANIPRouterMock router;
    fill(router);
    CANIPResult result;
    // The returned text doubles as the success flag: empty means no throw and result was filled.
    QCOMPARE(thrown(router, payload, &result), error);
    if (!error.isEmpty())
        return;
    QVERIFY(!result.isError);
    QCOMPARE(int(result.header.function), function);
    QCOMPARE(int(result.header.lineId), 0);
    QCOMPARE(int(result.header.nodeId), 0x10);
    QCOMPARE(result.data, data);
}

void TestCANIPRouterMock::unknownDatapointIsLogged()
{
    CANIPRouterMock router;
    CANIPResult result;
    LogCapture log;
    const QString error = thrown(router, request(2, CANIP_FUNCTION_READ, 0x10, 0x2001, 2), &result);
    QCOMPARE(error, QStringLiteral("CANIPRouterMock: requested unknown header datapoint L:0 N:0x10, O:0x2001, S:2"));
    QVERIFY2(log.contains(QStringLiteral("Unknown header CANIPHeader: Version=2.0 lineId=0 type=0 function=0 "
                                         "qosLevel=21 nodeId=0x10 objectId=0x2001 subIndex=2 bytesize=10")),
             qPrintable(log.text()));

    log.clear();
    // An unsubscribe fails on its function, so the "Unknown header" line, which belongs to unknown
    // datapoints, must not be written.
    thrown(router, request(0, CANIP_FUNCTION_UNSUBSCRIBE, 0x10, 0x2001, 2), &result);
    QVERIFY2(!log.contains(QStringLiteral("Unknown")), qPrintable(log.text()));
}

void TestCANIPRouterMock::tableReplacesAndIsNotChangedByRequests()
{
    CANIPRouterMock router;
    router.setDatapoint(key(0, CANIP_FUNCTION_READ, 0x10, 0x3410, 2), "old");
    // Equal key: qos and version take no part.
    router.setDatapoint(CANIPHeader(1, 8, 0, 0, CANIP_FUNCTION_READ, 99, 0x10, 0x3410, 2, 0, 0, 0, 0, 0, 0), "new");
    // A separate write answer for the same datapoint; the write request below must not replace the
    // read answer with its own data.
    router.setDatapoint(key(0, CANIP_FUNCTION_WRITE, 0x10, 0x3410, 2), "ack");
    router.ProcessCANIP(QByteArray(), 1, request(0, CANIP_FUNCTION_WRITE, 0x10, 0x3410, 2, "written"));
    // "new" shows that the second setDatapoint replaced the first under an equal key and that the
    // written bytes were not stored.
    QCOMPARE(router.ProcessCANIP(QByteArray(), 1, request(0, CANIP_FUNCTION_READ, 0x10, 0x3410, 2)).data,
             QByteArray("new"));
}

void TestCANIPRouterMock::getListReply()
{
    CANIPRouterMock router;
    fill(router);
    // Known, unknown, and known but asked with function 1.
    const QByteArray payload = QByteArray::fromHex("02000100081403"
                                                   "0010341002"
                                                   "0077000000"
                                                   "0110540401");
    const CANIPResult result = router.ProcessCANIP(QByteArray(), 1, payload);
    QVERIFY(!result.isError);
    QCOMPARE(int(result.header.function), 9);
    QCOMPARE(int(result.header.nrOfItems), 1);
    QCOMPARE(int(result.header.lineId), 1);
    // Each reply item is eight bytes followed by its data; the last two of the eight hold the data
    // length, here 2 for "AB".
    QCOMPARE(result.data, QByteArray::fromHex("0110341002000002") + "AB");

    // Items cut short are left out too.
    const CANIPResult cut = router.ProcessCANIP(QByteArray(), 1, QByteArray::fromHex("02000000081403" "0010341002" "0010"));
    QCOMPARE(int(cut.header.nrOfItems), 1);
    QCOMPARE(cut.data, QByteArray::fromHex("0110341002000002") + "AB");
}

void TestCANIPRouterMock::getListRepliesInTheFormItsReaderSteps()
{
    CANIPRouterMock router;
    // An empty stored value is still an answer and goes into the reply with length 0.
    router.setDatapoint(CANIPGetListHeader(0, 0x10, 0x3410, 2), QByteArray());
    router.setDatapoint(CANIPGetListHeader(0, 0x10, 0x5404, 1), "xy");
    const CANIPResult reply = router.ProcessCANIP(
        QByteArray(), 1, QByteArray::fromHex("02000000081402" "0010341002" "0010540401"));
    QCOMPARE(reply.data, QByteArray::fromHex("0110341002000000" "0110540401000002") + "xy");

    // ProcessGetList reads the same reply back; its keys come with function 1, and the empty value
    // is present, which only contains can prove since value() gives an empty array for a missing
    // key too.
    const CANIPGetListResult result = router.ProcessGetList(
        QByteArray(), 1, 20, 0, 2, {CANIPGetListHeader(0, 0x10, 0x3410, 2), CANIPGetListHeader(0, 0x10, 0x5404, 1)});
    QCOMPARE(result.items.size(), 2);
    QCOMPARE(result.items.value(CANIPGetListHeader(1, 0x10, 0x3410, 2)), QByteArray());
    QVERIFY(result.items.contains(CANIPGetListHeader(1, 0x10, 0x3410, 2)));
    QCOMPARE(result.items.value(CANIPGetListHeader(1, 0x10, 0x5404, 1)), QByteArray("xy"));
}

void TestCANIPRouterMock::getListLeavesOutValuesTooLongToTell()
{
    CANIPRouterMock router;
    // 65536 bytes do not fit the two-byte length, so that item is left out, while 65535 bytes
    // (ffff) is the largest value that still goes in.
    router.setDatapoint(CANIPGetListHeader(0, 0x10, 0x3410, 2), QByteArray(65536, 'x'));
    router.setDatapoint(CANIPGetListHeader(0, 0x10, 0x3411, 2), QByteArray(65535, 'y'));
    const CANIPResult reply = router.ProcessCANIP(
        QByteArray(), 1, QByteArray::fromHex("02000000081402" "0010341002" "0010341102"));
    QCOMPARE(int(reply.header.nrOfItems), 1);
    QCOMPARE(reply.data.left(8), QByteArray::fromHex("011034110200ffff"));
    // Eight item header bytes plus the whole 65535-byte value.
    QCOMPARE(reply.data.size(), 8 + 65535);
}

void TestCANIPRouterMock::getListThroughTheInterface()
{
    CANIPRouterMock router;
    fill(router);
    // Calls through ICANIPRouter must reach the mock's overrides.
    ICANIPRouter &asInterface = router;
    const CANIPGetListResult result = asInterface.ProcessGetList(
        QByteArray(), 1, 20, 0, 0,
        {CANIPGetListHeader(0, 0x10, 0x3410, 2), CANIPGetListHeader(0, 0x10, 0x5404, 1),
         CANIPGetListHeader(0, 0x77, 0, 0)});
    QCOMPARE(result.items.size(), 2);
    QCOMPARE(result.items.value(CANIPGetListHeader(1, 0x10, 0x3410, 2)), QByteArray("AB"));
    QCOMPARE(result.items.value(CANIPGetListHeader(1, 0x10, 0x5404, 1)), QByteArray("read"));

    const CANIPResult read = asInterface.ProcessCANIPDatapoint(QByteArray(), 1, 21, 1, 0x10, 0x3410, 2);
    QCOMPARE(read.data, QByteArray("AB"));
    QCOMPARE(int(read.header.function), 1);
    // Unlike the get-list, a single unknown datapoint throws instead of being left out.
    QVERIFY_EXCEPTION_THROWN(asInterface.ProcessCANIPDatapoint(QByteArray(), 1, 21, 0, 0x77, 0, 0),
                             std::runtime_error);
}

void TestCANIPRouterMock::availability_data()
{
    QTest::addColumn<bool>("getListAvailable");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("available");

    // A get-list request of one item, for the rows that test the switch.
    const QByteArray getList = QByteArray::fromHex("02000000081401" "0010341002");
    QTest::newRow("get-list") << true << getList << true;
    QTest::newRow("get-list switched off") << false << getList << false;
    // A read of the unknown node 0x77 counts as available even with get-lists off, so availability
    // does not depend on what the table holds.
    QTest::newRow("read while get-lists are off") << false << request(0, CANIP_FUNCTION_READ, 0x77, 0, 0) << true;
    QTest::newRow("subscription") << true << request(0, CANIP_FUNCTION_SUBSCRIBE, 0x10, 0x3410, 2) << true;
    // Payloads whose header cannot be read are reported unavailable.
    QTest::newRow("one byte") << true << QByteArray::fromHex("02") << false;
    QTest::newRow("unknown version") << true << QByteArray::fromHex("0300000000") << false;
}

void TestCANIPRouterMock::availability()
{
    QFETCH(bool, getListAvailable);
    QFETCH(QByteArray, payload);
    QFETCH(bool, available);

    CANIPRouterMock router;
    fill(router);
    router.setGetListAvailable(getListAvailable);
    QCOMPARE(router.IsCANIPAvailable(payload), available);
    // setGetListAvailable changes only what IsCANIPAvailable answers; ProcessCANIP still answers
    // the get-list.
    if (!getListAvailable) // still served
        QCOMPARE(int(router.ProcessCANIP(QByteArray(), 1, QByteArray::fromHex("02000000081401" "0010341002"))
                         .header.nrOfItems),
                 1);
}

void TestCANIPRouterMock::malformedRequest()
{
    CANIPRouterMock router;
    // A header that cannot be parsed is returned as an error result, not thrown as unknown
    // datapoints are.
    const CANIPResult result = router.ProcessCANIP(QByteArray(), 1, QByteArray::fromHex("02"));
    QVERIFY(result.isError);
    QCOMPARE(result.errorName, QStringLiteral("CANIPHeader error"));
    QCOMPARE(result.errorMessage, QStringLiteral("CANIPHeader: Header must be at least 2 bytes"));
    QVERIFY(result.data.isEmpty());
}

void TestCANIPRouterMock::delivery()
{
    CANIPRouterMock router;
    QSignalSpy delivered(&router, &CANIPRouterMock::OnDeliveredCANIP);
    const QByteArray payload = QByteArray::fromHex("0200000000151034100241ff");
    LogCapture log;
    // DeliverCANIP only passes its three arguments on, unchanged, through OnDeliveredCANIP, and
    // writes one DEBUG line.
    router.DeliverCANIP(QStringLiteral("ZuvPlugin"), QByteArray::fromHex("0a1b"), payload);
    QCOMPARE(delivered.count(), 1);
    QCOMPARE(delivered.first(), (QVariantList {QStringLiteral("ZuvPlugin"), QByteArray::fromHex("0a1b"), payload}));
    const QStringList lines = log.linesContaining(QStringLiteral("Sending to"));
    QCOMPARE(lines.size(), 1);
    // The log prints the destination as name:hex handle and only the first ten payload bytes; the
    // two bytes after them are not printed.
    QVERIFY2(lines.first().endsWith(QStringLiteral("Sending to (ZuvPlugin:0x0a1b) '0x02000000001510341002'")),
             qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QStringLiteral("DEBUG")));
}

void TestCANIPRouterMock::castByInterfaceName()
{
    CANIPRouterMock router;
    QObject *object = &router;
    // qobject_cast and qt_metacast by interface name must both give the same ICANIPRouter pointer
    // as a static_cast, so code holding only a QObject can find the router.
    QCOMPARE(qobject_cast<ICANIPRouter *>(object), static_cast<ICANIPRouter *>(&router));
    QCOMPARE(object->qt_metacast("ICANIPRouter"), static_cast<void *>(static_cast<ICANIPRouter *>(&router)));
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPRouterMock)
#include "tst_caniproutermock.moc"
