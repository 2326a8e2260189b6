/*
 * Tests the service-tool command channel and the datapoint-properties request built on top of it.
 * The first group drives ServiceToolCommandHandler over a FakeBusQuery that the FunctionUnitMapper
 * singleton's bus handler points to. Requests are written to object 0x4000, sub-index 1 of the
 * node, and replies come from the values the fake holds at sub-indices 2 and 3. The second group
 * feeds ServicetoolInterfacePropertiesHandler canned replies through
 * FakeServiceToolCommandHandler. It checks the request sent, the decoded records, and the log
 * lines for refused, short or oversized requests. Each bus case resets the singleton before and
 * after, and detaches the fake before it goes out of scope.
 */
#include "bus/busqueryhandler.h"
#include "bytevector.h"
#include "fakebusquery.h"
#include "fakeservicetoolcommandhandler.h"
#include "logcapture.h"
#include "system/functionunitmapper.h"
#include "system/servicetoolcommandhandler.h"
#include "system/servicetoolinterfacepropertieshandler.h"
#include "testmain.h"

#include <QtTest>

Q_DECLARE_METATYPE(Bytes)

namespace {

// A properties reply: count, format, then the records.
CommandResponse rawPropertiesReply(int code, const char *hexPayload)
{
    // The payload is given as hex text and decoded byte for byte, so each Record appended adds 15
    // bytes, and an empty string gives an empty payload.
    CommandResponse reply;
    reply.code = code;
    const QByteArray bytes = QByteArray::fromHex(hexPayload);
    reply.payload.assign(bytes.cbegin(), bytes.cend());
    return reply;
}

// One 15-byte record of format 2: unused, minimum, maximum, unused value,
// length and increment, access (read level high nibble, write level low).
const char *const Record = "00" "f6ffffff" "2c010000" "00000000" "05" "23";

} // namespace

// Each slot is one QtTest case; every _data slot fills the table that the slot of the same name
// reads row by row with QFETCH.
class TestServiceToolCommandHandler : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void sendsThroughTheChannel();
    void channelReplies_data();
    void channelReplies();

    void propertiesRequest();
    void propertiesReplies_data();
    void propertiesReplies();
    void refusedPropertiesCommand();
    void recordCountMismatch_data();
    void recordCountMismatch();
    void requestSizeLimit();
};

void TestServiceToolCommandHandler::requests_data()
{
    QTest::addColumn<int>("nodeId");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("subCommand");
    QTest::addColumn<Bytes>("payload");
    QTest::addColumn<int>("length");
    // The expected length is 6 plus the payload size: 6 with no payload, and 6 + 5 = 11 for the
    // five bytes.
    QTest::newRow("start deaeration") << 1 << 0x31 << 0x0D << Bytes {} << 6;
    QTest::newRow("five bytes") << 0x25 << 0x69 << 1 << Bytes {1, 2, 0, 0, 0} << 11;
}

void TestServiceToolCommandHandler::requests()
{
    QFETCH(int, nodeId);
    QFETCH(int, command);
    QFETCH(int, subCommand);
    QFETCH(Bytes, payload);
    QFETCH(int, length);
    // buildRequest only builds the message and touches no bus, so this case needs none of the
    // singleton set-up.
    const CommandMessage message =
        ServiceToolCommandHandler(uint8_t(nodeId)).buildRequest(uint8_t(command), uint8_t(subCommand), payload);
    QCOMPARE(int(message.address), nodeId);
    // Every request carries 0x7F as the service-tool address and type 5, whatever the node.
    QCOMPARE(message.serviceToolAddress, uint8_t(0x7F));
    QCOMPARE(message.type, 5);
    QCOMPARE(int(message.length), length);
    QCOMPARE(int(message.command), command);
    QCOMPARE(int(message.subCommand), subCommand);
    QCOMPARE(message.payload, payload);
}

void TestServiceToolCommandHandler::sendsThroughTheChannel()
{
    // The handler reaches the bus only through the FunctionUnitMapper singleton, so the fake is
    // installed there before the handler is made.
    FunctionUnitMapper::resetForTesting();
    FakeBusQuery bus;
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&bus);
    // Node 0x25 answers every command at once.
    bus.setValue(0, 0x25, 0x4000, 2, QByteArray::fromHex("02"));
    // Traced against the assertions: node 0x25, 0x7F, code 06, length 08 = 6 + 2, command 31,
    // sub-command 01, payload AA BB. The fake hands this same reply back for the 0x0D requests
    // too.
    bus.setValue(0, 0x25, 0x4000, 3, QByteArray::fromHex("257f06083101aabb"));

    ServiceToolCommandHandler handler(0x25);
    QList<int> replies;
    // The second call-back negates its status, so the list shows which call-back ran and in which
    // order: 6, then -6.
    QVERIFY(handler.sendCommand(0x31, 0x0D, {0x07}, [&replies](int status) { replies.append(status); }));
    // Without payload: the same message with none, the same call-back.
    QVERIFY(handler.sendCommand(0x31, 0x0D, [&replies](int status) { replies.append(-status); }));
    QCOMPARE(replies, (QList<int> {6, -6}));
    QCOMPARE(bus.writes.size(), 2);
    QVERIFY(bus.writes.at(0).address == (FakeBusQuery::Address {0, 0x25, 0x4000, 1}));
    // The bytes after 7F 01 are type 05, length 07 (6 + one payload byte), command 31, sub-command
    // 0D and payload 07. Without a payload the length drops to 06 and the bytes end after 0D.
    QCOMPARE(bus.writes.at(0).value, QByteArray::fromHex("7f010507310d07"));
    QCOMPARE(bus.writes.at(1).value, QByteArray::fromHex("7f010506310d"));

    // sendCommandSync returns the whole response instead of calling back, and writes to the same
    // sub-index with length 8 = 6 + 2.
    const CommandResponse reply = handler.sendCommandSync(0x2D, 9, {1, 2});
    QCOMPARE(reply.code, 6);
    QCOMPARE(reply.payload, (Bytes {0xAA, 0xBB}));
    QCOMPARE(bus.writes.last().value, QByteArray::fromHex("7f0105082d090102"));

    // The fake bus is a local, so the singleton must stop pointing at it before the function
    // returns.
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
}

void TestServiceToolCommandHandler::channelReplies_data()
{
    QTest::addColumn<QByteArray>("reply"); // at 0x4000/3; null: no status, no reply
    QTest::addColumn<int>("code");
    QTest::addColumn<Bytes>("payload");
    QTest::addColumn<int>("errorCategory");
    QTest::addColumn<int>("errorSubCategory");
    QTest::newRow("positive") << QByteArray::fromHex("257f06083101aabb") << 6 << Bytes {0xAA, 0xBB} << 0 << 0;
    // A refusal carries the device's error codes in its trailer.
    QTest::newRow("negative") << QByteArray::fromHex("257f150a310107030000") << 21 << Bytes {} << 7 << 3;
    // With nothing stored at sub-indices 2 and 3, the code is 0, the call-back never runs and the
    // payload is not compared.
    QTest::newRow("none") << QByteArray() << 0 << Bytes {} << 0 << 0;
}

void TestServiceToolCommandHandler::channelReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(Bytes, payload);
    QFETCH(int, errorCategory);
    QFETCH(int, errorSubCategory);
    FunctionUnitMapper::resetForTesting();
    FakeBusQuery bus;
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&bus);
    // A null reply leaves the fake empty, so both calls below get no answer.
    if (!reply.isNull()) {
        bus.setValue(0, 0x25, 0x4000, 2, QByteArray::fromHex("02"));
        bus.setValue(0, 0x25, 0x4000, 3, reply);
    }

    ServiceToolCommandHandler handler(0x25);
    QList<int> statuses;
    // Only an acknowledgement counts as success.
    QCOMPARE(handler.sendCommand(0x31, 0x01, [&statuses](int status) { statuses.append(status); }), code == 6);
    QCOMPARE(statuses, reply.isNull() ? QList<int>() : QList<int> {code});

    const CommandResponse response = handler.sendCommandSync(0x31, 0x01, {});
    QCOMPARE(response.code, code);
    if (code != 0)
        QCOMPARE(response.payload, payload);
    QCOMPARE(int(response.errorCategory), errorCategory);
    QCOMPARE(int(response.errorSubCategory), errorSubCategory);
    // A request is written even when no reply comes: one from sendCommand and one from
    // sendCommandSync.
    QCOMPARE(bus.writes.size(), 2);
    QCOMPARE(bus.writes.last().value, QByteArray::fromHex("7f0105063101"));

    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
}

void TestServiceToolCommandHandler::propertiesRequest()
{
    // The fake records each command it receives and hands out syncReplies in order.
    FakeServiceToolCommandHandler commands;
    commands.syncReplies = {rawPropertiesReply(6, QByteArray("0202") + Record + Record)};
    ServicetoolInterfacePropertiesHandler handler(&commands);
    const auto properties = handler.getDatapointProperties({DatapointId {0x3401, 2}, DatapointId {0x501F, 0}});

    QCOMPARE(commands.commands.size(), 1);
    const FakeServiceToolCommandHandler::Command &sent = commands.commands.first();
    QVERIFY(sent.synchronous);
    QCOMPARE(sent.command, uint8_t(0x2D));
    QCOMPARE(sent.subCommand, uint8_t(9));
    // The payload is the count 2 and format 2, then each datapoint as its index, low byte first,
    // followed by its sub-index: 0x3401 becomes 01 34.
    QCOMPARE(sent.payload, (Bytes {2, 2, 0x01, 0x34, 2, 0x1F, 0x50, 0}));

    QCOMPARE(properties.size(), size_t(2));
    QCOMPARE(properties[0].objectIndex, uint16_t(0x3401));
    QCOMPARE(properties[0].subIndex, uint8_t(2));
    QCOMPARE(properties[1].objectIndex, uint16_t(0x501F));
    QCOMPARE(properties[1].subIndex, uint8_t(0));
    // Record traced little-endian: f6ffffff is -10 and 2c010000 is 300. The single byte 05 yields
    // both maxLength 5 and increment 5.
    QCOMPARE(properties[0].minimum, -10);
    QCOMPARE(properties[0].maximum, 300);
    QCOMPARE(properties[0].maxLength, uint8_t(5));
    QCOMPARE(properties[0].increment, uint8_t(5));
}

void TestServiceToolCommandHandler::propertiesReplies_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("readLevel");
    QTest::addColumn<int>("writeLevel");
    // Access byte 0x23: the high nibble 2 is the read level and the low nibble 3 the write level.
    QTest::newRow("access 0x23") << QByteArray("0102") + Record << 2 << 3;
    // Format 1 has 14-byte records without access byte: not supported.
    QTest::newRow("format 1") << QByteArray("0101" "00" "00000000" "01000000" "00000000" "01") << 15 << 15;
    // The bytes bound the records, not the count byte.
    QTest::newRow("count byte too high") << QByteArray("0502") + Record << 2 << 3;
    // Only format 1 lacks the access byte; another format reads as format 2.
    QTest::newRow("format 3") << QByteArray("0103") + Record << 2 << 3;
}

void TestServiceToolCommandHandler::propertiesReplies()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, readLevel);
    QFETCH(int, writeLevel);
    FakeServiceToolCommandHandler commands;
    // payload holds hex text here, so constData() hands it to rawPropertiesReply for decoding.
    commands.syncReplies = {rawPropertiesReply(6, payload.constData())};
    const auto properties =
        ServicetoolInterfacePropertiesHandler(&commands).getDatapointProperties({DatapointId {0x3402, 0}});
    QCOMPARE(properties.size(), size_t(1));
    QCOMPARE(int(properties[0].readAccessLevel), readLevel);
    QCOMPARE(int(properties[0].writeAccessLevel), writeLevel);
}

void TestServiceToolCommandHandler::refusedPropertiesCommand()
{
    FakeServiceToolCommandHandler commands;
    commands.syncReplies = {rawPropertiesReply(21, QByteArray("0102") + Record)};
    LogCapture capture;
    // Any code other than 6 yields an empty result, even though the payload holds a valid record.
    QVERIFY(ServicetoolInterfacePropertiesHandler(&commands).getDatapointProperties({DatapointId {0x3402, 0}}).empty());
    const QStringList lines =
        capture.linesContaining(QStringLiteral("Datapoint Properties command was unsuccessfull, returned status 21"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
}

void TestServiceToolCommandHandler::recordCountMismatch_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("one record fewer") << QByteArray("0202") + Record;
    // The count byte bounds the records as well: count 0 reads none, so two requested records
    // mismatch.
    QTest::newRow("count 0") << QByteArray("0002") + Record + Record;
    QTest::newRow("empty") << QByteArray();
    // left(20) keeps 20 hex digits, which is 10 of the 15 bytes, so only one whole record is
    // present.
    QTest::newRow("part record") << QByteArray("0202") + Record + QByteArray(Record).left(20);
}

void TestServiceToolCommandHandler::recordCountMismatch()
{
    QFETCH(QByteArray, payload);
    FakeServiceToolCommandHandler commands;
    commands.syncReplies = {rawPropertiesReply(6, payload.constData())};
    LogCapture capture;
    const auto properties = ServicetoolInterfacePropertiesHandler(&commands).getDatapointProperties(
        {DatapointId {0x3402, 0}, DatapointId {0x3402, 1}});
    // Two ids are requested and every row yields fewer than two whole records, so the whole result
    // is dropped rather than returned in part.
    QVERIFY(properties.empty());
    const QStringList lines = capture.linesContaining(
        QStringLiteral("Returned number of datapoint properties does not match requested number"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
}

void TestServiceToolCommandHandler::requestSizeLimit()
{
    // The length byte carries 6 + 2 + 3 × 82 bytes at most.
    FakeServiceToolCommandHandler commands;
    commands.syncReplies = {rawPropertiesReply(6, "")};
    ServicetoolInterfacePropertiesHandler handler(&commands);
    std::vector<DatapointId> ids(82, DatapointId {0x3402, 1});
    handler.getDatapointProperties(ids);
    QCOMPARE(commands.commands.size(), 1);
    // 248 = 2 header bytes + 3 × 82. With the 6 bytes of the request header, the length reaches
    // 254.
    QCOMPARE(commands.commands.first().payload.size(), size_t(248));
    QCOMPARE(int(ServiceToolCommandHandler(1).buildRequest(0x2D, 9, commands.commands.first().payload).length), 254);

    // An 83rd id makes 2 + 249 = 251 payload bytes and a length of 257, which does not fit in one
    // byte. The request is refused before sending, so the command count stays 1.
    ids.push_back(DatapointId {0x3402, 2});
    LogCapture capture;
    QVERIFY(handler.getDatapointProperties(ids).empty());
    QCOMPARE(commands.commands.size(), 1);
    const QStringList lines = capture.linesContaining(QStringLiteral("Too many datapoints for one properties request: 83"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
}

TAVRINO_TEST_GUILESS_MAIN(TestServiceToolCommandHandler)
#include "tst_servicetoolcommandhandler.moc"
