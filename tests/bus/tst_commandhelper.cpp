/*
 * Tests the command channel, which writes a command frame to subIndex 1 of index 0x4000, polls the
 * status at subIndex 2 and reads the reply from subIndex 3. init installs a FakeBusQuery into the
 * FunctionUnitMapper singleton's bus query handler and builds a CommandHelper on that handler. It
 * also gives the helper a clock that moves only when a status read happens, so timeouts follow the
 * number of polls times m_step. Each test scripts status answers and a reply, calls one of the two
 * sendCommand forms, and checks the writes, reads, log lines and returned codes.
 */
#include "bus/busqueryhandler.h"
#include "bus/commandhelper.h"
#include "fakebusquery.h"
#include "logcapture.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

using Bytes = std::vector<uint8_t>;
// Registers the byte vector with Qt's meta-type system so QTest data columns and QFETCH can carry
// payloads.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Length counts six header bytes plus the payload, and the uint8_t cast wraps for payloads longer
// than 249 bytes, e.g. 250 gives 0.
CommandMessage command(uint8_t address, const Bytes &payload = {})
{
    CommandMessage message;
    message.address = address;
    message.serviceToolAddress = 0x7F;
    message.type = 5;
    message.length = uint8_t(6 + payload.size());
    message.command = 0x31;
    message.subCommand = 0x01;
    message.payload = payload;
    return message;
}

} // namespace

// The command channel over a scripted bus: the status answers of an appliance
// are given in turn, and a test clock moves on with every status read.
class TestCommandHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandBytes_data();
    void commandBytes();
    void acknowledgedCommand();
    void replies_data();
    void replies();
    void idleStatus_data();
    void idleStatus();
    void statusStuckAtBusy();
    void statusWithoutValidReply();
    void failedStatusRead_data();
    void failedStatusRead();
    void failedCommandWrite();
    void oversizedPayload();
    void failedReplyRead();
    void withoutBusQueryHandler();
    void addresses();

private:
    // Line 1, node 10: address 0x8A.
    void scriptStatus(const QList<QByteArray> &answers) { m_bus->scriptReads(1, 10, 0x4000, 2, answers); }
    void setReply(const char *hex) { m_bus->setValue(1, 10, 0x4000, 3, QByteArray::fromHex(hex)); }
    int statusReads() const;

    std::unique_ptr<FakeBusQuery> m_bus;
    std::unique_ptr<CommandHelper> m_helper;
    // Test clock in milliseconds, handed to the helper through setClock.
    qint64 m_now = 0;
    qint64 m_step = 1; // ms per status read
};

void TestCommandHelper::init()
{
    FunctionUnitMapper::resetForTesting();
    m_bus = std::make_unique<FakeBusQuery>();
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(m_bus.get());
    m_helper = std::make_unique<CommandHelper>(FunctionUnitMapper::instance()->getBusQueryHandler());
    m_now = 0;
    m_step = 1;
    // The helper's clock reads m_now, which the onRead hook advances by m_step only on status
    // reads (index 0x4000, subIndex 2), so writes and reply reads take no time.
    m_helper->setClock([this] { return m_now; });
    m_bus->onRead = [this](const FakeBusQuery::Address &a) {
        if (a.index == 0x4000 && a.subIndex == 2)
            m_now += m_step;
    };
}

void TestCommandHelper::cleanup()
{
    // The helper goes first since it was built on the handler that was given the bus; the mapper
    // is reset last so the next init starts from a fresh handler.
    m_helper.reset();
    m_bus.reset();
    FunctionUnitMapper::resetForTesting();
}

// Counts only status polls among all recorded reads; clearRecords empties the record, so counts
// start over from there.
int TestCommandHelper::statusReads() const
{
    int count = 0;
    for (const FakeBusQuery::Address &a : m_bus->reads)
        count += (a.index == 0x4000 && a.subIndex == 2) ? 1 : 0;
    return count;
}

void TestCommandHelper::commandBytes_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<Bytes>("payload");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("written");

    // The fourth written byte is the length the channel computes: 06 with no payload, 08 with two
    // payload bytes, although the message passed in carries length 0; payload bytes follow the six
    // header bytes.
    QTest::newRow("line 1, node 10") << 0x8A << Bytes {} << 1 << 10 << QByteArray::fromHex("7f8105063101");
    QTest::newRow("line 0, payload") << 0x0A << Bytes {1, 2} << 0 << 10 << QByteArray::fromHex("7f0105083101" "0102");
}

void TestCommandHelper::commandBytes()
{
    QFETCH(int, address);
    QFETCH(Bytes, payload);
    QFETCH(int, line);
    QFETCH(int, node);
    QFETCH(QByteArray, written);

    m_bus->scriptReads(uint8_t(line), uint8_t(node), 0x4000, 2, {QByteArray::fromHex("02")});
    m_bus->setValue(uint8_t(line), uint8_t(node), 0x4000, 3, QByteArray::fromHex("017f06063101"));
    CommandMessage message = command(uint8_t(address), payload);
    message.length = 0; // the channel sets it
    // Copy kept to check that the address and the zeroed length survive the call unchanged.
    const CommandMessage before = message;
    QCOMPARE(m_helper->sendCommand(message).code, 6);

    QCOMPARE(m_bus->writes.size(), 1);
    QVERIFY(m_bus->writes.at(0).address == (FakeBusQuery::Address {uint8_t(line), uint8_t(node), 0x4000, 1}));
    QCOMPARE(m_bus->writes.at(0).value, written);
    // The caller's message is left as it was.
    QCOMPARE(message.address, before.address);
    QCOMPARE(message.length, before.length);
}

void TestCommandHelper::acknowledgedCommand()
{
    // Two busy answers then 02: polling goes on until the reply is ready, so three status reads
    // are expected before the reply is parsed.
    scriptStatus({QByteArray::fromHex("01"), QByteArray::fromHex("01"), QByteArray::fromHex("02")});
    setReply("017f0608310" "1aabb");
    // The synchronous form returns the code and the bytes after the six header bytes, here AA BB.
    const CommandResponse response = m_helper->sendCommand(command(0x8A));
    QCOMPARE(response.code, 6);
    QCOMPARE(response.payload, (Bytes {0xAA, 0xBB}));
    QCOMPARE(statusReads(), 3);

    // Scripted again for the second command; the call-back form returns true on acknowledgement
    // and calls back once with code 6.
    scriptStatus({QByteArray::fromHex("01"), QByteArray::fromHex("01"), QByteArray::fromHex("02")});
    m_bus->clearRecords();
    QList<int> calls;
    const bool acknowledged = m_helper->sendCommand(command(0x8A), [&calls](int code) { calls.append(code); });
    QVERIFY(acknowledged);
    QCOMPARE(calls, QList<int> {6});
    QCOMPARE(statusReads(), 3);
}

void TestCommandHelper::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("errorCode"); // category | sub-category << 8
    QTest::addColumn<Bytes>("payload");
    QTest::addColumn<QString>("log");

    const QString nak = QStringLiteral("Negative Acknowledgement received: lineId 1, nodeId 10, index 0x4000, "
                                       "subIndex 0x3, errorCategory %1, errorSubCategory %2");
    // In a reply the third byte is the type and the fourth the length, and the payload starts at
    // the seventh; type 06 gives code 6.
    QTest::newRow("ack") << QByteArray::fromHex("017f06083101aabb") << 6 << 0 << Bytes {0xAA, 0xBB}
                         << "Reply was read, reply type: 6";
    // Length 0x0c is 6 header + 2 payload + 4 trailer bytes; the trailer's 04 and 07 become
    // category 4 and sub-category 7, so errorCode is 0x0704.
    QTest::newRow("nak with trailer") << QByteArray::fromHex("017f150c3101aabb04070000") << 21 << 0x0704
                                      << Bytes {0xAA, 0xBB} << nak.arg(4).arg(7);
    // A refusal without a trailer falls back to category 3, sub-category 3, as does the unknown
    // type 0x42, which is also reported as code 21.
    QTest::newRow("short nak") << QByteArray::fromHex("017f15063101") << 21 << 0x0303 << Bytes {} << nak.arg(3).arg(3);
    QTest::newRow("unknown type") << QByteArray::fromHex("017f42063101") << 21 << 0x0303 << Bytes {}
                                  << "Reply was read, reply type: 21";
    // Type 5 is neither acknowledgement nor refusal: code 0 with no error, yet its payload is
    // still taken.
    QTest::newRow("type 5") << QByteArray::fromHex("017f05073101cc") << 0 << 0 << Bytes {0xCC}
                            << "Reply was read, reply type: 5";
    // The length byte promises a trailer the bytes do not hold.
    QTest::newRow("nak without room for trailer") << QByteArray::fromHex("017f150c3101aabb") << 21 << 0x0303
                                                  << Bytes {0xAA, 0xBB} << nak.arg(3).arg(3);
    // Four bytes cannot hold the header, so the reply counts as not received and the call-back
    // gets code 0.
    QTest::newRow("reply too short") << QByteArray::fromHex("017f0608") << 0 << 0 << Bytes {}
                                     << "Failed to receive command reply: lineId 1, nodeId 10, index 0x4000, "
                                        "subIndex 0x3";
}

void TestCommandHelper::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(int, errorCode);
    QFETCH(Bytes, payload);
    QFETCH(QString, log);

    // The second, synchronous command below also expects to find this 02 status.
    scriptStatus({QByteArray::fromHex("02")});
    m_bus->setValue(1, 10, 0x4000, 3, reply);
    LogCapture capture;
    QList<int> calls;
    const bool acknowledged = m_helper->sendCommand(command(0x8A), [&calls](int c) { calls.append(c); });
    QCOMPARE(acknowledged, code == 6);
    // The call-back hears of every reply the status announced, read or not.
    QCOMPARE(calls, QList<int> {code});
    QCOMPARE(int(m_helper->getErrorCode()), errorCode);
    QVERIFY2(capture.contains(log), qPrintable(capture.text()));

    // The synchronous form hands the refusal's error codes over with the reply.
    const CommandResponse response = m_helper->sendCommand(command(0x8A));
    QCOMPARE(response.payload, payload);
    // Error codes are packed as in the errorCode column; only a refusal (code 21) is expected to
    // carry them, and any other code gives 0.
    QCOMPARE(response.errorCategory | response.errorSubCategory << 8, code == 21 ? errorCode : 0);
}

void TestCommandHelper::idleStatus_data()
{
    QTest::addColumn<qint64>("step");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reads");

    // Status 0 within 200 ms of the write: the appliance has not started yet.
    QTest::newRow("within 200 ms") << qint64(50) << 6 << 4;
    // Status 0 later: nothing is in progress, the command ends.
    QTest::newRow("after 200 ms") << qint64(150) << 0 << 2;
}

void TestCommandHelper::idleStatus()
{
    QFETCH(qint64, step);
    QFETCH(int, code);
    QFETCH(int, reads);

    // With step 50 the status reads land at 50, 100, 150 and 200 ms, so the three 00 answers fall
    // inside the 200 ms grace and the 02 completes with code 6 after 4 reads; with step 150 the
    // second read lands at 300 ms, past the grace, so its 00 ends the command with code 0 after 2
    // reads.
    m_step = step;
    scriptStatus({QByteArray::fromHex("00"), QByteArray::fromHex("00"), QByteArray::fromHex("00"),
                  QByteArray::fromHex("02")});
    setReply("017f06063101");
    LogCapture capture;
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, code);
    QCOMPARE(statusReads(), reads);
    const QStringList idle = capture.linesContaining("No command in progress, unlocking locked command state");
    // The idle unlock is logged once, at error level from checkStatus, and only when the command
    // ended on it.
    QCOMPARE(idle.size(), code == 0 ? 1 : 0);
    if (!idle.isEmpty())
        QVERIFY2(idle.at(0).contains("ERROR") && idle.at(0).contains(":checkStatus()"), qPrintable(idle.at(0)));
}

void TestCommandHelper::statusStuckAtBusy()
{
    // Each poll costs a second, so ten busy answers reach the 10 s limit; the command then returns
    // false without calling back.
    m_step = 1000;
    scriptStatus({QByteArray::fromHex("01")});
    setReply("017f06063101");
    QList<int> calls;
    QVERIFY(!m_helper->sendCommand(command(0x8A), [&calls](int c) { calls.append(c); }));
    QVERIFY(calls.isEmpty());
    QVERIFY(m_now >= 10000);
    QCOMPARE(statusReads(), 10);

    // The lock was released: the next command goes through.
    scriptStatus({QByteArray::fromHex("02")});
    // A fresh 02 status succeeding shows the timed-out command did not leave the channel locked.
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, 6);
}

void TestCommandHelper::statusWithoutValidReply()
{
    // 03 means no valid response and 07 is unknown; both are only logged and polling carries on
    // until 02, so the command still succeeds.
    scriptStatus({QByteArray::fromHex("03"), QByteArray::fromHex("07"), QByteArray::fromHex("03"),
                  QByteArray::fromHex("02")});
    setReply("017f06063101");
    LogCapture capture;
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, 6);
    QCOMPARE(capture.linesContaining(":checkStatus()  [No valid response could be read from device]").size(), 2);
    QCOMPARE(capture.linesContaining(":checkStatus()  [Unknown command status parameter: 7]").size(), 1);
}

void TestCommandHelper::failedStatusRead_data()
{
    QTest::addColumn<bool>("twoBytes");
    QTest::newRow("no answer") << false;
    QTest::newRow("two bytes") << true;
}

void TestCommandHelper::failedStatusRead()
{
    QFETCH(bool, twoBytes);
    // A two-byte status answer is treated like a failed read: the command ends after one poll with
    // code 0 and a warning.
    if (twoBytes)
        scriptStatus({QByteArray::fromHex("0200")});
    else
        m_bus->failReadsOf(1, 10, 0x4000, 2);
    setReply("017f06063101");
    LogCapture capture;
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, 0);
    QCOMPARE(statusReads(), 1);
    const QStringList lines = capture.linesContaining(
        "Failed to receive command status: lineId 1, nodeId 10, index 0x4000, subIndex 0x2");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("WARNING"), qPrintable(lines.at(0)));
}

void TestCommandHelper::failedCommandWrite()
{
    // With the write failing, nothing is polled and the call-back is never called; the log reports
    // the six-byte header-only frame.
    m_bus->failAllWrites = true;
    LogCapture capture;
    QList<int> calls;
    QVERIFY(!m_helper->sendCommand(command(0x8A), [&calls](int c) { calls.append(c); }));
    QVERIFY(calls.isEmpty());
    QCOMPARE(statusReads(), 0);
    const QStringList lines = capture.linesContaining(
        "Failed to send command to node: 10, line 1, index 0x4000, subIndex 0x1, payload length: 6");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
}

void TestCommandHelper::oversizedPayload()
{
    scriptStatus({QByteArray::fromHex("02")});
    setReply("017f06063101");

    // 6 + 249 = 255 still fits the length byte.
    QCOMPARE(m_helper->sendCommand(command(0x8A, Bytes(249, 0x11))).code, 6);
    QCOMPARE(m_bus->writes.size(), 1);
    QCOMPARE(m_bus->writes.at(0).value.size(), 255);
    // The frame's fourth byte holds the length, here 255.
    QCOMPARE(uint8_t(m_bus->writes.at(0).value.at(3)), uint8_t(255));

    m_bus->clearRecords();
    LogCapture capture;
    // 6 + 250 = 256 overflows the length byte, so the command is refused before any write or poll;
    // the log shows 256 although command()'s own length field wrapped to 0.
    QCOMPARE(m_helper->sendCommand(command(0x8A, Bytes(250, 0x11))).code, 0);
    QVERIFY(m_bus->writes.isEmpty());
    QCOMPARE(statusReads(), 0);
    QVERIFY2(capture.contains("Failed to send command to node: 10, line 1, index 0x4000, subIndex 0x1, "
                              "payload length: 256"),
             qPrintable(capture.text()));
}

void TestCommandHelper::failedReplyRead()
{
    scriptStatus({QByteArray::fromHex("02")});
    setReply("017f06083101aabb");
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, 6);

    // The earlier command left AA BB as the stored payload; from here on the reply reads fail.
    m_bus->failReadsOf(1, 10, 0x4000, 3);
    LogCapture capture;
    QList<int> calls;
    QVERIFY(!m_helper->sendCommand(command(0x8A), [&calls](int c) { calls.append(c); }));
    // Status 02 announced a reply, so the call-back hears code 0 even though the reply could not
    // be read.
    QCOMPARE(calls, QList<int> {0});
    QVERIFY(capture.contains("Failed to receive command reply: lineId 1, nodeId 10, index 0x4000, subIndex 0x3"));
    // The payload is the last one read; it is not cleared by a new command.
    const CommandResponse response = m_helper->sendCommand(command(0x8A));
    QCOMPARE(response.code, 0);
    QCOMPARE(response.payload, (Bytes {0xAA, 0xBB}));
}

void TestCommandHelper::withoutBusQueryHandler()
{
    // With the handler gone the helper must refuse without writing, and a second call must behave
    // the same.
    FunctionUnitMapper::instance()->destroyBusQueryHandler();
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, 0);
    QVERIFY(m_bus->writes.isEmpty());
    QCOMPARE(m_helper->sendCommand(command(0x8A)).code, 0);
}

void TestCommandHelper::addresses()
{
    QCOMPARE(int(CommandHelper::getLine(0x8A)), 1);
    QCOMPARE(int(CommandHelper::getNode(0x8A)), 10);
    QCOMPARE(int(CommandHelper::makeAddress(1, 10)), 0x8A);
    QCOMPARE(int(CommandHelper::makeAddress(0, 0xFF)), 0x7F);
}

TAVRINO_TEST_GUILESS_MAIN(TestCommandHelper)
#include "tst_commandhelper.moc"
