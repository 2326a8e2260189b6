/*
 * Tests the blocking properties request of SystemdiscoveryPropertiesHandler through
 * CANIPMessageHandler, with FakeCANIPClient recording what is sent and handing back a prepared
 * reply. reply() builds each reply from a header of count and node followed by 18-byte entries,
 * streamed with a big-endian QDataStream. The tests check the request's header and payload, the
 * decoding of two entries, and that malformed or foreign replies give an empty result without
 * logging. They also check that more than 127 datapoints is refused before anything is sent.
 */
#include "bus/canip2function.h"
#include "bus/canipmessagehandler.h"
#include "fakecanipclient.h"
#include "logcapture.h"
#include "system/systemdiscoverypropertieshandler.h"
#include "testmain.h"

#include <QDataStream>
#include <QtTest>

namespace {

// Node id handed to the handler; it appears as the second payload byte of both request and reply,
// as 25 in "0225".
constexpr uint8_t HandlerNodeId = 0x25;

QByteArray serialised(const CANIPMessage &message)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << message;
    return bytes;
}

// A reply of the given function whose payload is the hex text.
QByteArray reply(const QByteArray &hexPayload, uint8_t function = CANIP_FUNCTION_READ_RESP)
{
    CANIPMessage message;
    // Same header as the one the request carries, as checked in request(), so replies differ only
    // in function and payload.
    message.setFunctionId(function).setQosLevel(20).setNodeIdx(255).setObjectIdx(0x5729).setSubIdx(2);
    message.setPayload(QByteArray::fromHex(hexPayload));
    return serialised(message);
}

// 18-byte entries (little-endian): index, sub-index, minimum, maximum,
// default, length and step, read level, write level.
const QByteArray Entry1 = "0134" "02" "f6ffffff" "2c010000" "14000000" "05" "01" "02";
// Each entry is 36 hex digits, that is 18 bytes, so Entry1.left(34) below is exactly one byte
// short.
const QByteArray Entry2 = "1f50" "00" "00000080" "ffffff7f" "00000000" "10" "03" "0f";

} // namespace

// The properties request over the CANIP message path, answered by a client
// that stands in for the framework.
class TestSystemdiscoveryPropertiesHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void request();
    void records();
    void rejectedReplies_data();
    void rejectedReplies();
    void requestSizeLimit();

private:
    FakeCANIPClient *m_client = nullptr;
};

void TestSystemdiscoveryPropertiesHandler::init()
{
    // The message handler is a process-wide instance; resetting it before and after each test
    // keeps one test's client out of the next.
    CANIPMessageHandler::resetForTesting();
    // A fresh client per test, so blockingSent starts empty.
    m_client = new FakeCANIPClient;
    CANIPMessageHandler::instance()->setClient(m_client);
}

void TestSystemdiscoveryPropertiesHandler::cleanup()
{
    CANIPMessageHandler::resetForTesting();
    m_client = nullptr;
}

void TestSystemdiscoveryPropertiesHandler::request()
{
    SystemdiscoveryPropertiesHandler handler(HandlerNodeId);
    // No blockingReply is set here, so the call returns empty, but the request is still sent
    // exactly once.
    QVERIFY(handler.getDatapointProperties({DatapointId {0x3401, 2}, DatapointId {0x501F, 0}}).empty());
    QCOMPARE(m_client->blockingSent.size(), 1);
    // Worked example of the payload: count 02 and node 25, then 0x3401 sub 2 as 01 34 02 and
    // 0x501F sub 0 as 1f 50 00.
    const CANIPMessage sent = parsed(m_client->blockingSent.first());
    QCOMPARE(sent.getFunctionId(), uint8_t(17));
    QCOMPARE(sent.getQosLevel(), uint8_t(20));
    QCOMPARE(sent.getNodeIdx(), uint8_t(255));
    QCOMPARE(sent.getObjectIdx(), uint16_t(0x5729));
    QCOMPARE(sent.getSubIdx(), uint8_t(2));
    // Count, node, then index (low byte first) and sub-index per datapoint.
    QCOMPARE(sent.getPayload(), QByteArray::fromHex("0225" "013402" "1f5000"));
}

void TestSystemdiscoveryPropertiesHandler::records()
{
    // Header 02 25 matches the two ids asked for and the handler's node, and the entries follow in
    // the order the ids were requested.
    m_client->blockingReply = reply("0225" + Entry1 + Entry2);
    // A valid reply must decode without any log output, which is checked at the end.
    LogCapture capture;
    const std::vector<DatapointProperties> properties = SystemdiscoveryPropertiesHandler(HandlerNodeId).getDatapointProperties(
        {DatapointId {0x3401, 2}, DatapointId {0x501F, 0}});
    QCOMPARE(properties.size(), size_t(2));

    const DatapointProperties &first = properties[0];
    QCOMPARE(first.objectIndex, uint16_t(0x3401));
    QCOMPARE(first.subIndex, uint8_t(2));
    QCOMPARE(first.minimum, -10);
    QCOMPARE(first.maximum, 300);
    QCOMPARE(first.maxLength, uint8_t(5));
    QCOMPARE(first.increment, uint8_t(5));
    QCOMPARE(first.readAccessLevel, uint8_t(1));
    QCOMPARE(first.writeAccessLevel, uint8_t(2));

    // Limits from 2^31 up are negative numbers, carried as their bit pattern.
    const DatapointProperties &second = properties[1];
    QCOMPARE(second.objectIndex, uint16_t(0x501F));
    QCOMPARE(second.subIndex, uint8_t(0));
    QCOMPARE(second.minimum, std::numeric_limits<int32_t>::min());
    QCOMPARE(second.maximum, std::numeric_limits<int32_t>::max());
    QCOMPARE(second.maxLength, uint8_t(0x10));
    QCOMPARE(second.readAccessLevel, uint8_t(3));
    QCOMPARE(second.writeAccessLevel, uint8_t(15));
    QVERIFY(capture.text().isEmpty());
}

void TestSystemdiscoveryPropertiesHandler::rejectedReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("nothing answered") << QByteArray();
    QTest::newRow("another node") << reply("0126" + Entry1);
    // The length must equal the header plus count times 18 exactly: Entry1.left(34) drops the last
    // byte, and the next row adds one.
    QTest::newRow("one byte short") << reply("0125" + Entry1.left(34));
    QTest::newRow("one byte over") << reply("0125" + Entry1 + "00");
    // A count of 0 is rejected even when the length matches; ff read as a signed byte is -1.
    QTest::newRow("count 0") << reply("0025");
    QTest::newRow("negative count") << reply("ff25" + Entry1);
    QTest::newRow("header only") << reply("01");
    // A well-formed payload under the read-error function is still rejected.
    QTest::newRow("read error") << reply("0125" + Entry1, CANIP_FUNCTION_READ_ERROR);
}

void TestSystemdiscoveryPropertiesHandler::rejectedReplies()
{
    QFETCH(QByteArray, reply);
    m_client->blockingReply = reply;
    LogCapture capture;
    // Every rejection is silent: an empty result and nothing logged.
    QVERIFY(SystemdiscoveryPropertiesHandler(HandlerNodeId).getDatapointProperties({DatapointId {0x3401, 2}}).empty());
    QVERIFY(capture.text().isEmpty());
}

void TestSystemdiscoveryPropertiesHandler::requestSizeLimit()
{
    // The count is a signed byte: 127 datapoints at most.
    SystemdiscoveryPropertiesHandler handler(HandlerNodeId);
    // 127 ids fit, and the count byte goes out as 0x7f.
    std::vector<DatapointId> ids(127, DatapointId {0x3401, 1});
    handler.getDatapointProperties(ids);
    QCOMPARE(m_client->blockingSent.size(), 1);
    QCOMPARE(parsed(m_client->blockingSent.first()).getPayload().left(2), QByteArray::fromHex("7f25"));

    ids.push_back(DatapointId {0x3401, 2});
    LogCapture capture;
    // At 128 the handler refuses before sending, so still only one message has gone out, and one
    // ERROR line names the count.
    QVERIFY(handler.getDatapointProperties(ids).empty());
    QCOMPARE(m_client->blockingSent.size(), 1);
    const QStringList lines =
        capture.linesContaining(QStringLiteral("Too many datapoints for one properties request: 128"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
}

TAVRINO_TEST_GUILESS_MAIN(TestSystemdiscoveryPropertiesHandler)
#include "tst_systemdiscoverypropertieshandler.moc"
