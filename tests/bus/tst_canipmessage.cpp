/*
 * Checks how CANIPMessage is written to and read from a QDataStream through the written and
 * readFrom helpers, and how its setters, accessors and text forms behave. Datapoint messages are a
 * ten-byte header followed by the raw payload; get-list requests and replies carry a one-byte item
 * count and a list of items instead. Writing ignores the stream's byte order. Reading short input
 * keeps going past the end, fills zeros and leaves the stream at ReadPastEnd. Write rows are read
 * back and written again so that both directions must agree.
 */
#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

Q_DECLARE_METATYPE(CANIPMessage)

namespace {

// Writes one message to a fresh buffer in the given byte order, so rows can show that the order
// changes nothing.
QByteArray written(const CANIPMessage &message, QDataStream::ByteOrder order = QDataStream::BigEndian)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(order);
    stream << message;
    return bytes;
}

// Reads one message; when status is given it receives the stream status, so truncation can be
// checked.
CANIPMessage readFrom(const QByteArray &bytes, QDataStream::Status *status = nullptr,
                      QDataStream::ByteOrder order = QDataStream::BigEndian)
{
    QDataStream stream(bytes);
    stream.setByteOrder(order);
    CANIPMessage message;
    stream >> message;
    if (status)
        *status = stream.status();
    return message;
}

CANIPMessage getListRequest()
{
    CANIPMessage message;
    message.setFunctionId(CANIP_FUNCTION_GETLIST).setQosLevel(20);
    message.addGetListItem({0, 3, 0x5729, 1}).addGetListItem({0, 255, 0x371B, 0});
    return message;
}

} // namespace

class TestCANIPMessage : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void write_data();
    void write();
    void getListReplyIsNotWritten();
    void getListRequestCountIsOneByte();
    void readDatapoint();
    void readGetListRequest();
    void readGetListReply();
    void readShortInputFillsZeros();
    void remainingUpdates_data();
    void remainingUpdates();
    void texts();
};

void TestCANIPMessage::construction()
{
    // The two-argument constructor sets the version; the default constructor gives 2.0, as the
    // texts show.
    const CANIPMessage message(1, 8);
    QCOMPARE(int(message.getMajor()), 1);
    QCOMPARE(int(message.getMinor()), 8);
    QCOMPARE(int(message.getFunctionId()), 0);
    QVERIFY(message.getPayload().isEmpty());

    CANIPMessage chained;
    // setPurpose is the message type: the write row below shows purpose 1 written in the type
    // position.
    chained.setObjectIdx(0x5729).setSubIdx(4).setNodeIdx(7).setLineNr(1).setPurpose(1);
    // The object index splits into high and low bytes, and setting the low byte keeps the high
    // one, so 0x5729 becomes 0x57ff.
    QCOMPARE(int(chained.getObjectIdxHigh()), 0x57);
    QCOMPARE(int(chained.getObjectIdxLow()), 0x29);
    chained.setObjectIdxLow(0xff);
    QCOMPARE(int(chained.getObjectIdx()), 0x57ff);

    // appendPayload and getPayload both return a reference to the stored payload, so changes made
    // through them alter the message.
    QByteArray &payload = chained.appendPayload('x');
    payload.append('y');
    QCOMPARE(chained.getPayload(), QByteArray("xy"));
    chained.getPayload().clear();
    QVERIFY(chained.getPayload().isEmpty());
}

void TestCANIPMessage::write_data()
{
    QTest::addColumn<CANIPMessage>("message");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("default") << CANIPMessage() << QByteArray::fromHex("02000000000000000000");

    CANIPMessage subscribe;
    subscribe.setFunctionId(CANIP_FUNCTION_SUBSCRIBE).setQosLevel(20).setNodeIdx(3).setObjectIdx(0x1234).setSubIdx(1);
    subscribe.setPayload(QByteArray::fromHex("01ffff00"));
    // Datapoint layout: header bytes in setter order, then the payload as it is.
    QTest::newRow("subscribe") << subscribe << QByteArray::fromHex("020000000a1403123401" "01ffff00");

    // A get-list request writes a seven-byte prefix ending in the item count, then five bytes per
    // item: function, node, object index high byte first, sub-index.
    QTest::newRow("get-list request") << getListRequest() << QByteArray::fromHex("0200000008140200035729010" "0ff371b00");
    // With no items the count byte is 0.
    QTest::newRow("empty get-list request") << CANIPMessage().setFunctionId(CANIP_FUNCTION_GETLIST)
                                            << QByteArray::fromHex("02000000080000");

    CANIPMessage appended;
    appended.setFunctionId(CANIP_FUNCTION_WRITE).setQosLevel(21).setNodeIdx(1).setObjectIdx(0x3410);
    // Every append writes high byte first whatever the stream order: uint16 0x1234 as 12 34, int32
    // -2 as ff ff ff fe, char 'A' as 41.
    appended.append(uint8_t(0x81)).append(uint16_t(0x1234)).append(int32_t(-2)).append('A').append(int8_t(-1));
    appended.append(uint32_t(0x01020304));
    QTest::newRow("append family, high byte first")
        << appended << QByteArray::fromHex("02000000041501341000" "81" "1234" "fffffffe" "41" "ff" "01020304");

    // Only the function code picks the layout: type 1 and function 20 carry an address here.
    CANIPMessage authentication(2, 0);
    authentication.setPurpose(1).setFunctionId(20).setNodeIdx(5);
    QTest::newRow("type 1, function 20") << authentication << QByteArray::fromHex("02000001140005000000");
}

void TestCANIPMessage::write()
{
    QFETCH(CANIPMessage, message);
    QFETCH(QByteArray, bytes);
    QCOMPARE(written(message).toHex(), bytes.toHex());
    // Little-endian gives the same bytes, so the message sets its own byte order.
    QCOMPARE(written(message, QDataStream::LittleEndian).toHex(), bytes.toHex());

    // What is written reads back the same.
    const CANIPMessage back = readFrom(bytes);
    QCOMPARE(written(back).toHex(), bytes.toHex());
    QCOMPARE(back.toString(), message.toString());
}

void TestCANIPMessage::getListReplyIsNotWritten()
{
    CANIPMessage reply;
    reply.setFunctionId(CANIP_FUNCTION_GETLIST_RESP).setQosLevel(20).setNodeIdx(3).setPayload("data");
    LogCapture capture;
    // The reply function writes only its six-byte prefix, drops the node and payload, and logs one
    // critical line naming the function.
    QCOMPARE(written(reply).toHex(), QByteArray("020000000914"));
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("CRITICAL"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("[Support for sending CanIp2Function::CANIP_FUNCTION_GETLIST_RESP not implemented.]"),
             qPrintable(lines.at(0)));
}

void TestCANIPMessage::getListRequestCountIsOneByte()
{
    CANIPMessage message;
    message.setFunctionId(CANIP_FUNCTION_GETLIST).setQosLevel(20);
    for (int i = 0; i < 300; ++i)
        message.addGetListItem({0, 1, uint16_t(i), 0});
    QCOMPARE(message.getGetListItems().size(), 300);

    // The count and the items that follow it agree.
    const QByteArray bytes = written(message);
    QCOMPARE(uint8_t(bytes.at(6)), uint8_t(255));
    QCOMPARE(bytes.size(), 7 + 255 * 5);
    const CANIPMessage back = readFrom(bytes);
    QCOMPARE(back.getGetListItems().size(), 255);
    // Object indexes start at 0, so the last item written has index 254.
    QCOMPARE(int(back.getGetListItems().last().objectIdx), 254);
}

void TestCANIPMessage::readDatapoint()
{
    QDataStream::Status status;
    // A ten-byte header alone leaves the payload empty and the stream Ok.
    const CANIPMessage bare = readFrom(QByteArray::fromHex("02000000011403123401"), &status);
    QCOMPARE(int(bare.getFunctionId()), int(CANIP_FUNCTION_READ_RESP));
    QCOMPARE(int(bare.getQosLevel()), 20);
    QCOMPARE(int(bare.getNodeIdx()), 3);
    QCOMPARE(int(bare.getObjectIdx()), 0x1234);
    QCOMPARE(int(bare.getSubIdx()), 1);
    QVERIFY(bare.getPayload().isEmpty());
    QCOMPARE(status, QDataStream::Ok);

    // Everything after the header becomes payload, and the little-endian stream reads the object
    // index the same way.
    const CANIPMessage withData =
        readFrom(QByteArray::fromHex("02000000011403123401" "aabb00cc"), &status, QDataStream::LittleEndian);
    QCOMPARE(withData.getPayload().toHex(), QByteArray("aabb00cc"));
    QCOMPARE(int(withData.getObjectIdx()), 0x1234);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(withData.getGetListItems().isEmpty());
    QVERIFY(withData.getGetListResponseItems().isEmpty());
}

void TestCANIPMessage::readGetListRequest()
{
    const CANIPMessage message = readFrom(QByteArray::fromHex("0200000008140200035729010" "0ff371b00"));
    QCOMPARE(int(message.getFunctionId()), int(CANIP_FUNCTION_GETLIST));
    const QVector<CANIPGetListItem> items = message.getGetListItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(int(items.at(0).nodeIdx), 3);
    QCOMPARE(int(items.at(0).objectIdx), 0x5729);
    QCOMPARE(int(items.at(0).subIdx), 1);
    QCOMPARE(int(items.at(1).nodeIdx), 255);
    QCOMPARE(int(items.at(1).objectIdx), 0x371B);
    QCOMPARE(int(items.at(1).subIdx), 0);
}

void TestCANIPMessage::readGetListReply()
{
    QDataStream::Status status;
    // Each reply item is function, node, two-byte object index, sub-index, a status byte, a
    // two-byte length and that many data bytes; here the lengths are 2 and 0.
    const CANIPMessage message =
        readFrom(QByteArray::fromHex("02000000091402" "01035729010000" "02aabb" "0204371b00ff0000"), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(int(message.getFunctionId()), int(CANIP_FUNCTION_GETLIST_RESP));
    // The reply prefix carries no node, so the address fields stay zero and no payload is kept.
    QCOMPARE(int(message.getNodeIdx()), 0);
    QVERIFY(message.getPayload().isEmpty());

    const QVector<CANIPGetListResponseItem> items = message.getGetListResponseItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(int(items.at(0).function), 1);
    QCOMPARE(int(items.at(0).nodeIdx), 3);
    QCOMPARE(int(items.at(0).objectIdx), 0x5729);
    QCOMPARE(int(items.at(0).subIdx), 1);
    QCOMPARE(int(items.at(0).status), 0);
    QCOMPARE(int(items.at(0).length), 2);
    QCOMPARE(items.at(0).data.toHex(), QByteArray("aabb"));
    // A refused item keeps its status byte and has no data.
    QCOMPARE(int(items.at(1).function), 2);
    QCOMPARE(int(items.at(1).nodeIdx), 4);
    QCOMPARE(int(items.at(1).objectIdx), 0x371B);
    QCOMPARE(int(items.at(1).status), 0xff);
    QCOMPARE(int(items.at(1).length), 0);
    QVERIFY(items.at(1).data.isEmpty());
}

void TestCANIPMessage::readShortInputFillsZeros()
{
    QDataStream::Status status;
    // Empty input reads every field as 0, the version included, and writing that message gives ten
    // zero bytes.
    const CANIPMessage empty = readFrom(QByteArray(), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(int(empty.getMajor()), 0);
    QCOMPARE(written(empty).toHex(), QByteArray("00000000000000000000"));
    QVERIFY(empty.getPayload().isEmpty());

    // Loops run their full count; what is missing reads as zeros.
    const CANIPMessage items = readFrom(QByteArray::fromHex("0200000008140301"), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    // The count says 3 but only one byte follows: three items are still made, the first with
    // function 1 and the rest zero.
    QCOMPARE(items.getGetListItems().size(), 3);
    QCOMPARE(int(items.getGetListItems().at(0).function), 1);
    QCOMPARE(int(items.getGetListItems().at(2).objectIdx), 0);

    // A length of 4 with only two bytes present gives data padded with zeros to four bytes, and
    // the second counted item is all zeros.
    const CANIPMessage data = readFrom(QByteArray::fromHex("02000000091402" "01035729010000" "04aabb"), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    const QVector<CANIPGetListResponseItem> replies = data.getGetListResponseItems();
    QCOMPARE(replies.size(), 2);
    QCOMPARE(replies.at(0).data.toHex(), QByteArray("aabb0000"));
    QCOMPARE(int(replies.at(1).length), 0);
    QCOMPARE(int(replies.at(1).objectIdx), 0);
}

void TestCANIPMessage::remainingUpdates_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("thirdByte");

    // The first two payload bytes, high byte first, give the remaining count, so 01ff gives 511
    // and ffff gives 65535; payloads of one or two bytes give 0.
    QTest::newRow("none to come") << QByteArray::fromHex("000007") << 0 << 0;
    QTest::newRow("one byte") << QByteArray::fromHex("05") << 0 << 0;
    QTest::newRow("two bytes only") << QByteArray::fromHex("0105") << 0 << 0;
    QTest::newRow("511") << QByteArray::fromHex("01ff00") << 511 << 0;
    QTest::newRow("65535 with value") << QByteArray::fromHex("ffff002a") << 65535 << 0;
    QTest::newRow("third byte") << QByteArray::fromHex("0001072a") << 1 << 7;
}

void TestCANIPMessage::remainingUpdates()
{
    QFETCH(QByteArray, payload);
    CANIPMessage update;
    update.setFunctionId(CANIP_FUNCTION_UPDATE).setPayload(payload);
    QTEST(int(update.getRemainingUpdates()), "remaining");
    QTEST(int(update.getThirdPayloadByte()), "thirdByte");
}

void TestCANIPMessage::texts()
{
    // The default text shows version 2.0, the object index as four hex digits and an empty
    // payload.
    QCOMPARE(CANIPMessage().toString(),
             QString("major: 2, minor: 0, linenr: 0, purpose: 0, Function id: 0, qoslevel: 0, nodeidx: 0, "
                     "objectidx: 0x0000, subidx: 0, payload: "));

    CANIPMessage message;
    message.setLineNr(1).setPurpose(0).setFunctionId(17).setQosLevel(20).setNodeIdx(255).setObjectIdx(0x5729);
    // The payload prints as UTF-8 up to its first zero byte, so "tail" is dropped and %1 stays
    // literal.
    message.setSubIdx(1).setPayload(QByteArray("h\xc3\xa9%1\0tail", 9));
    QCOMPARE(message.toString(),
             QString::fromUtf8("major: 2, minor: 0, linenr: 1, purpose: 0, Function id: 17, qoslevel: 20, "
                               "nodeidx: 255, objectidx: 0x5729, subidx: 1, payload: h\xc3\xa9%1"));

    QString debugText;
    // QDebug separates the fields with spaces, quotes the object index and lists payload bytes in
    // decimal, so 00ff prints as 0 255; simplified() removes differences in spacing.
    QDebug(&debugText) << message.setPayload(QByteArray::fromHex("00ff"));
    QCOMPARE(debugText.simplified(),
             QString("major: 2 minor: 0 linenr: 1 purpose: 0 Function id: 17 qoslevel: 20 nodeidx: 255 "
                     "objectidx: \"0x5729\" subidx: 1 payload: 0 255"));
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPMessage)
#include "tst_canipmessage.moc"
