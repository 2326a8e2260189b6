/*
 * Checks CANIPHeader and CANIPGetListHeader. CANIPHeader parses the front of a CANIP message in
 * either the 1.8 or the 2.0 layout, writes it back with toByteArray, compares and hashes headers
 * by address and function, and prints them. CANIPGetListHeader is the per-item header of get-list
 * messages. Parse failures surface as CANIPHeaderError. The tables pair raw bytes with the fields
 * they yield, and serialise checks that what is written parses back to an equal header, so each
 * direction is tested against the other.
 */
#include "bus/canipgetlistheader.h"
#include "bus/canipheader.h"
#include "bus/canipheadererror.h"
#include "testmain.h"

#include <QHash>
#include <QtTest>

Q_DECLARE_METATYPE(CANIPHeader)

namespace {

// The error text a parse throws, or an empty text when it parses.
template <typename Header>
QString parseError(const QByteArray &bytes)
{
    // Only CANIPHeaderError is caught; any other exception escapes and fails the test.
    try {
        Header header(bytes);
        Q_UNUSED(header)
    } catch (const CANIPHeaderError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

CANIPHeader datapointHeader(CanIp2Function function)
{
    // Arguments in the order these tests use: major, minor, lineId, type, function, qosLevel,
    // nodeId, objectId, subIndex, byteSize, handle, interval, nrOfSamples, lineOf, nrOfItems. This
    // one is a 2.0 datapoint header for node 0x10, object 0x3410, sub-index 2 with QoS 21.
    return CANIPHeader(2, 0, 0, 0, function, 21, 0x10, 0x3410, 2, 0, 0, 0, 0, 0, 0);
}

} // namespace

class TestCANIPHeader : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseErrors_data();
    void parseErrors();
    void serialise_data();
    void serialise();
    void serialiseUnsupportedType();
    void equalityAndHash();
    void toStringLines();
    void functionAndTypeStreamAsOneByte();

    void getListItemParse_data();
    void getListItemParse();
    void getListItemSerialise();
    void getListItemEqualityHashAndText();
};

void TestCANIPHeader::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("versionMajor");
    QTest::addColumn<int>("versionMinor");
    QTest::addColumn<int>("lineId");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("qosLevel");
    QTest::addColumn<int>("nodeId");
    QTest::addColumn<int>("objectId");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("byteSize");
    // nrOfItems, handle or nrOfSamples, whichever the layout carries.
    QTest::addColumn<int>("extra");

    auto row = [](const char *name, const char *hex, int major, int minor, int line, int type, int function,
                  int qos, int node, int object, int sub, int size, int extra) {
        QTest::newRow(name) << QByteArray::fromHex(hex) << major << minor << line << type << function << qos << node
                            << object << sub << size << extra;
    };
    // Bytes after the header are left to the caller.
    row("2.0 read reply with data", "020000000115103410024142", 2, 0, 0, 0, 1, 21, 0x10, 0x3410, 2, 10, 0);
    // A first byte of 0 or 1 selects the 1.8 layout and is itself the lineId, with no QoS byte, so
    // a 1.8 datapoint header is seven bytes against ten for 2.0.
    row("1.8 read reply", "00000110341002", 1, 8, 0, 0, 1, 0, 0x10, 0x3410, 2, 7, 0);
    row("1.8 on line 1", "01000110341002", 1, 8, 1, 0, 1, 0, 0x10, 0x3410, 2, 7, 0);
    // byteSize is the size of the layout, not of the bytes present: five bytes of 2.0 still report
    // 10, and the missing fields are left zero.
    row("2.0 cut after the function", "0200000001", 2, 0, 0, 0, 1, 0, 0, 0, 0, 10, 0);
    row("1.8 cut after the function", "000001", 1, 8, 0, 0, 1, 0, 0, 0, 0, 7, 0);
    // Get-list headers end with a one-byte item count: seven bytes in 2.0 and four in 1.8, which
    // has no QoS byte.
    row("2.0 get-list reply", "02000000091403", 2, 0, 0, 0, 9, 20, 0, 0, 0, 7, 3);
    row("1.8 get-list request", "00000805", 1, 8, 0, 0, 8, 0, 0, 0, 0, 4, 5);
    row("2.0 authentication", "02000001001507", 2, 0, 0, 1, 0, 21, 0, 0, 0, 8, 7);
    row("1.8 authentication", "01010009", 1, 8, 1, 1, 0, 0, 0, 0, 0, 5, 9);
    // Trending carries only nrOfSamples and the node, so objectId and subIndex stay zero.
    row("2.0 trending", "0200000007150410", 2, 0, 0, 0, 7, 21, 0x10, 0, 0, 8, 4);
    row("1.8 trending", "0000070410", 1, 8, 0, 0, 7, 0, 0x10, 0, 0, 5, 4);
    // Function 20 has no address: node, object and sub-index stay zero and trailing bytes are
    // ignored, giving byteSize 5 in 2.0 and 3 in 1.8.
    row("2.0 without address", "0200010014151034", 2, 0, 1, 0, 20, 21, 0, 0, 0, 5, 0);
    row("1.8 without address", "000014", 1, 8, 0, 0, 20, 0, 0, 0, 0, 3, 0);
}

void TestCANIPHeader::parse()
{
    QFETCH(QByteArray, bytes);
    // The constructor reads from the buffer without consuming or changing it.
    const QByteArray before = bytes;
    const CANIPHeader header(bytes);
    QCOMPARE(bytes, before);

    QTEST(int(header.versionMajor), "versionMajor");
    QTEST(int(header.versionMinor), "versionMinor");
    QTEST(int(header.lineId), "lineId");
    QTEST(int(header.type), "type");
    QTEST(int(header.function), "function");
    QTEST(int(header.qosLevel), "qosLevel");
    QTEST(int(header.nodeId), "nodeId");
    QTEST(int(header.objectId), "objectId");
    QTEST(int(header.subIndex), "subIndex");
    QTEST(int(header.byteSize), "byteSize");
    // In each row at most one of the three counters is non-zero, so their sum is whichever one the
    // row expects.
    QTEST(int(header.nrOfItems + header.handle + header.nrOfSamples), "extra");
    QCOMPARE(int(header.interval), 0);
    QCOMPARE(int(header.lineOf), 0);
}

void TestCANIPHeader::parseErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString tooShort = "CANIPHeader: Header must be at least 2 bytes";
    const QString short18 = "CANIPHeader: Header must be at least 3 bytes for >=v1.8 CANIP messages";
    const QString short20 = "CANIPHeader: Header must be at least 5 bytes for >=v2.0 CANIP messages";
    const QString version = "CANIP version unkown!!";
    // Under two bytes the version cannot be read, whatever the first byte is.
    QTest::newRow("empty") << QByteArray() << tooShort;
    QTest::newRow("one byte") << QByteArray::fromHex("02") << tooShort;
    QTest::newRow("1.8, two bytes") << QByteArray::fromHex("0000") << short18;
    QTest::newRow("1.8 line 1, two bytes") << QByteArray::fromHex("0100") << short18;
    QTest::newRow("2.0, four bytes") << QByteArray::fromHex("02000000") << short20;
    // Only 2.0 and the 1.8 forms are accepted; minor 1 under major 2 is already unknown.
    QTest::newRow("2.1") << QByteArray::fromHex("020100000115103410") << version;
    QTest::newRow("3.0") << QByteArray::fromHex("030000000115103410") << version;
    // The version is checked before the per-version length, so 0xff fails as unknown with only two
    // bytes, while a first byte of 0 or 1 needs three bytes and 2.0 needs five.
    QTest::newRow("0xFF, two bytes") << QByteArray::fromHex("ff00") << version;
    // Type 2 is refused in either layout, and the message names the layout.
    QTest::newRow("2.0 type 2") << QByteArray::fromHex("020000020015") << "CANIPHeader: Unsupported type (CANIP v2.0)";
    QTest::newRow("1.8 type 2") << QByteArray::fromHex("000200") << "CANIPHeader: Unsupported type (CANIP v1.8)";
}

void TestCANIPHeader::parseErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(parseError<CANIPHeader>(bytes), text);

    // The error is a runtime error for callers that catch those.
    try {
        CANIPHeader header(bytes);
        QFAIL("no error thrown");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), text);
    }
}

void TestCANIPHeader::serialise_data()
{
    QTest::addColumn<CANIPHeader>("header");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("2.0 read") << datapointHeader(CANIP_FUNCTION_READ) << QByteArray::fromHex("02000000001510341002");
    QTest::newRow("2.0 write") << datapointHeader(CANIP_FUNCTION_WRITE) << QByteArray::fromHex("02000000041510341002");

    // The parser's extra fields never reach the wire.
    CANIPHeader parsed = datapointHeader(CANIP_FUNCTION_READ);
    parsed.byteSize = 10;
    parsed.interval = 3;
    parsed.lineOf = 4;
    QTest::newRow("2.0, extras ignored") << parsed << QByteArray::fromHex("02000000001510341002");

    CANIPHeader v18 = datapointHeader(CANIP_FUNCTION_READ_RESP);
    // Major 1 writes the 1.8 layout: lineId as the first byte and no QoS, seven bytes in all.
    v18.versionMajor = 1;
    v18.versionMinor = 8;
    QTest::newRow("1.8 layout") << v18 << QByteArray::fromHex("00000110341002");
    CANIPHeader v0 = v18;
    // Major 0 is written the same way, with lineId 1 becoming the first byte.
    v0.versionMajor = 0;
    v0.versionMinor = 0;
    v0.lineId = 1;
    QTest::newRow("major 0 is 1.8 too") << v0 << QByteArray::fromHex("01000110341002");

    // In a get-list header only nrOfItems, the last constructor argument, follows the QoS byte.
    CANIPHeader getList(2, 0, 0, 0, CANIP_FUNCTION_GETLIST, 20, 0, 0, 0, 0, 0, 0, 0, 0, 3);
    QTest::newRow("2.0 get-list") << getList << QByteArray::fromHex("02000000081403");
    CANIPHeader auth(2, 0, 1, 1, CANIP_FUNCTION_READ, 21, 0, 0, 0, 0, 7, 0, 0, 0, 0);
    QTest::newRow("2.0 authentication") << auth << QByteArray::fromHex("02000101001507");
    // Interval 5 and lineOf 6 are not written; only nrOfSamples 4 and node 0x10 follow the QoS
    // byte.
    CANIPHeader trending(2, 0, 0, 0, CANIP_FUNCTION_TRENDING, 21, 0x10, 0, 0, 0, 0, 5, 4, 6, 0);
    QTest::newRow("2.0 trending") << trending << QByteArray::fromHex("0200000007150410");
    // Function 20 writes QoS and nothing after it, six bytes.
    CANIPHeader noAddress(2, 0, 1, 0, CanIp2Function(20), 21, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    QTest::newRow("2.0 without address") << noAddress << QByteArray::fromHex("020001001415");

    CANIPHeader v21 = datapointHeader(CANIP_FUNCTION_READ);
    // Unsupported versions give an empty array rather than throwing. For 3.0 even the unsupported
    // type 5 does not throw, so the version is checked before the type.
    v21.versionMinor = 1;
    QTest::newRow("2.1 gives nothing") << v21 << QByteArray();
    CANIPHeader v30 = datapointHeader(CANIP_FUNCTION_READ);
    v30.versionMajor = 3;
    QTest::newRow("3.0 gives nothing") << v30 << QByteArray();
    v30.type = 5;
    QTest::newRow("3.0 of type 5 gives nothing") << v30 << QByteArray();
}

void TestCANIPHeader::serialise()
{
    QFETCH(CANIPHeader, header);
    QFETCH(QByteArray, bytes);
    QCOMPARE(header.toByteArray().toHex(), bytes.toHex());

    // What is written parses back to the same request.
    if (!bytes.isEmpty()) {
        const CANIPHeader back(bytes);
        QVERIFY(back == header);
        // The 1.8 layout has no QoS byte, so it reads back as 0; equality ignores QoS, so back ==
        // header still holds.
        QCOMPARE(back.qosLevel, header.versionMajor == 2 ? header.qosLevel : uint8_t(0));
        QCOMPARE(back.nrOfItems, header.nrOfItems);
        QCOMPARE(back.handle, header.handle);
        QCOMPARE(back.nrOfSamples, header.nrOfSamples);
    }
}

void TestCANIPHeader::serialiseUnsupportedType()
{
    CANIPHeader header = datapointHeader(CANIP_FUNCTION_READ);
    header.type = 5;
    // Type 5 makes toByteArray throw in both 2.0 and the 1.8 layout, whereas an unknown version
    // yields empty bytes.
    try {
        header.toByteArray();
        QFAIL("no error thrown");
    } catch (const CANIPHeaderError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QString("CANIPHeader: Unsupported type (CANIP v2.0)"));
    }
    header.versionMajor = 1;
    try {
        header.toByteArray();
        QFAIL("no error thrown");
    } catch (const CANIPHeaderError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QString("CANIPHeader: Unsupported type (CANIP v1.8)"));
    }
}

void TestCANIPHeader::equalityAndHash()
{
    const CANIPHeader read = datapointHeader(CANIP_FUNCTION_READ);
    CANIPHeader other = read;
    // Equality and hash ignore QoS, version, byteSize, handle and nrOfItems, so headers read from
    // 1.8 and 2.0 traffic match as the same key.
    other.qosLevel = 1;
    other.versionMajor = 1;
    other.versionMinor = 8;
    other.byteSize = 7;
    other.handle = 3;
    other.nrOfItems = 4;
    QVERIFY(other == read);
    QCOMPARE(qHash(other), qHash(read));
    // The table seed is not mixed in.
    QCOMPARE(qHash(read, 1234), qHash(read));
    // Worked: 0x10 << 24 is 0x10000000 and 0x3410 << 8 is 0x00341000, so with sub-index 2 the hash
    // is 0x10341002.
    QCOMPARE(qHash(read), uint((0x10u << 24 | 0x3410u << 8 | 2u) ^ 0u));

    QHash<CANIPHeader, QByteArray> table;
    table.insert(read, "value");
    QCOMPARE(table.value(other), QByteArray("value"));

    auto differs = [&read](auto change) {
        CANIPHeader changed = read;
        change(changed);
        // Both operators are checked, so != must be the negation of ==.
        return !(changed == read) && changed != read;
    };
    // Function, lineId, type, nodeId, objectId and subIndex each take part in equality.
    QVERIFY(differs([](CANIPHeader &h) { h.function = CANIP_FUNCTION_WRITE; }));
    QVERIFY(differs([](CANIPHeader &h) { h.lineId = 1; }));
    QVERIFY(differs([](CANIPHeader &h) { h.type = 1; }));
    QVERIFY(differs([](CANIPHeader &h) { h.nodeId = 0x11; }));
    QVERIFY(differs([](CANIPHeader &h) { h.objectId = 0x3411; }));
    QVERIFY(differs([](CANIPHeader &h) { h.subIndex = 3; }));
    // A lookup with a different function misses, even at the same address.
    QVERIFY(!table.contains(datapointHeader(CANIP_FUNCTION_WRITE)));
}

void TestCANIPHeader::toStringLines()
{
    const CANIPHeader header(QByteArray::fromHex("020000000115103410024142"));
    const QStringList lines = header.toString().split('\n');
    // Four lines: the header fields, then the get-list, trending and authentication extras,
    // printed even when the layout carries none of them.
    QCOMPARE(lines.size(), 4);
    // The first line ends with a space after bytesize, and the comparison includes it; nodeId and
    // objectId print as lower-case hex without padding.
    QCOMPARE(lines.at(0),
             QString("CANIPHeader: Version=2.0 lineId=0 type=0 function=1 qosLevel=21 nodeId=0x10 objectId=0x3410 "
                     "subIndex=2 bytesize=10 "));
    QCOMPARE(lines.at(1), QString("extra: GetList: nrOfItems=0"));
    QCOMPARE(lines.at(2), QString("Trending: interval=0 nrOfSamples=0 lineOf=0"));
    QCOMPARE(lines.at(3), QString("Authentication: handle=0"));

    const CANIPHeader extras(1, 8, 1, 1, CANIP_FUNCTION_GETLIST, 0, 0xab, 0xc, 0, 4, 15, 11, 12, 13, 14);
    QCOMPARE(extras.toString(),
             QString("CANIPHeader: Version=1.8 lineId=1 type=1 function=8 qosLevel=0 nodeId=0xab objectId=0xc "
                     "subIndex=0 bytesize=4 \nextra: GetList: nrOfItems=14\nTrending: interval=11 nrOfSamples=12 "
                     "lineOf=13\nAuthentication: handle=15"));
}

void TestCANIPHeader::functionAndTypeStreamAsOneByte()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Each enum is streamed as a single byte, including the cast function value 20.
        out << CANIP_FUNCTION_READ_WITH_ARGUMENTS << CANIP_MESSAGE_AUTHENTICATION << CanIp2Function(20);
    }
    QCOMPARE(bytes.toHex(), QByteArray("110114"));

    QDataStream in(bytes);
    CanIp2Function function = CANIP_FUNCTION_READ;
    CanIp2MessageType type = CANIP_MESSAGE_DATAPOINT;
    CanIp2Function unnamed = CANIP_FUNCTION_READ;
    in >> function >> type >> unnamed;
    // Reading back restores each value, and the Ok status shows that three bytes were enough for
    // three values.
    QCOMPARE(function, CANIP_FUNCTION_READ_WITH_ARGUMENTS);
    QCOMPARE(type, CANIP_MESSAGE_AUTHENTICATION);
    QCOMPARE(int(unnamed), 20);
    QCOMPARE(in.status(), QDataStream::Ok);
}

void TestCANIPHeader::getListItemParse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("length");

    // Five bytes carry function, node, a two-byte object index and sub-index; length is then 0.
    QTest::newRow("request item") << QByteArray::fromHex("0010341002") << 0 << 0;
    QTest::newRow("reply item") << QByteArray::fromHex("0110341002000002") << 1 << 2;
    // In an eight-byte item the sixth byte is a status that is skipped, and the last two are the
    // length, high byte first: 0x0100 is 256.
    QTest::newRow("status byte ignored") << QByteArray::fromHex("02103410027f0100") << 2 << 256;
    // Among these rows only the eight-byte inputs yield a length; six, seven or nine bytes leave
    // it 0.
    QTest::newRow("6 bytes") << QByteArray::fromHex("011034100200") << 1 << 0;
    QTest::newRow("7 bytes") << QByteArray::fromHex("01103410020000") << 1 << 0;
    QTest::newRow("9 bytes") << QByteArray::fromHex("011034100200000200") << 1 << 0;
}

void TestCANIPHeader::getListItemParse()
{
    QFETCH(QByteArray, bytes);
    const CANIPGetListHeader item(bytes);
    QTEST(int(item.function), "function");
    QCOMPARE(int(item.nodeID), 0x10);
    QCOMPARE(int(item.objectID), 0x3410);
    QCOMPARE(int(item.subIndex), 2);
    QTEST(int(item.length), "length");
}

void TestCANIPHeader::getListItemSerialise()
{
    const CANIPGetListHeader answered(1, 0x10, 0x3410, 2, 2);
    // A non-zero length writes a zero status byte and the two-byte length; a length of 0 writes
    // only the five address bytes.
    QCOMPARE(answered.toByteArray().toHex(), QByteArray("0110341002000002"));
    const CANIPGetListHeader empty(1, 0x10, 0x3410, 2, 0);
    QCOMPARE(empty.toByteArray().toHex(), QByteArray("0110341002"));
    // The four-argument constructor leaves length at 0.
    const CANIPGetListHeader request(0, 0xff, 0x371b, 0);
    QCOMPARE(request.length, uint16_t(0));
    QCOMPARE(request.toByteArray().toHex(), QByteArray("00ff371b00"));

    const CANIPGetListHeader back(answered.toByteArray());
    QVERIFY(back == answered);
    QCOMPARE(back.length, uint16_t(2));

    // Fewer than five bytes, including none at all, throws.
    QCOMPARE(parseError<CANIPGetListHeader>(QByteArray::fromHex("01103410")),
             QString("CANIPGetListHeader: Header must be at least 5 bytes for getlist item"));
    QCOMPARE(parseError<CANIPGetListHeader>(QByteArray()),
             QString("CANIPGetListHeader: Header must be at least 5 bytes for getlist item"));
}

void TestCANIPHeader::getListItemEqualityHashAndText()
{
    const CANIPGetListHeader item(1, 0x10, 0x3410, 2, 2);
    const CANIPGetListHeader shorter(1, 0x10, 0x3410, 2, 7);
    // Equality and hash ignore length, so items with lengths 2 and 7 are the same key.
    QVERIFY(item == shorter);
    QCOMPARE(qHash(item), qHash(shorter));
    QCOMPARE(qHash(item, 99), qHash(item));
    // Worked: 0x10341002 XOR function 1 shifted to 0x100 gives 0x10341102; the seed is ignored.
    QCOMPARE(qHash(item), uint((((0x10u << 24) + (0x3410u << 8)) | 2u) ^ (1u << 8)));
    QVERIFY(item != CANIPGetListHeader(0, 0x10, 0x3410, 2, 2));
    QVERIFY(item != CANIPGetListHeader(1, 0x11, 0x3410, 2, 2));
    QVERIFY(item != CANIPGetListHeader(1, 0x10, 0x3411, 2, 2));
    QVERIFY(item != CANIPGetListHeader(1, 0x10, 0x3410, 3, 2));

    // A reply is looked up with the key of an answered item, whatever its length.
    QHash<CANIPGetListHeader, QByteArray> answers;
    answers.insert(item, QByteArray::fromHex("aabb"));
    QCOMPARE(answers.value(CANIPGetListHeader(1, 0x10, 0x3410, 2)), QByteArray::fromHex("aabb"));

    // The text omits length; nodeID and objectID print as lower-case hex, subIndex in decimal.
    QCOMPARE(CANIPGetListHeader(1, 0xff, 0x371b, 12, 2).toString(),
             QString("CANIPGetListHeader: function=1 nodeID=0xff objectID=0x371b subIndex=12"));
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPHeader)
#include "tst_canipheader.moc"
