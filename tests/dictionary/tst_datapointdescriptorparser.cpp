/*
 * Exercises parseDatapointDescriptors and parseOutputTestDescriptors on hand-built little-endian
 * byte tables, each passed both as a QByteArray and as a std::vector<uint8_t>. A datapoint table
 * starts with a 4-byte header: a two-byte record count, then a two-byte format. Format 2 selects
 * 15-byte records and format 1 selects 22-byte ones. The second argument supplies the read access
 * level, and in format 1 the write level too. The tests pin that whole records are read until the
 * bytes run out, whatever the count says, while a bad header or the lack of any whole record
 * yields an empty list; output-test tables are a 4-byte header followed by 8-byte records.
 */
#include "dictionary/datapointdescriptorparser.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A 15-byte record of format 2.
QByteArray format2Record(const char *lengthIndex, const char *minimum, const char *maximum, const char *rest)
{
    // The leading "00" is the record's first byte, which no check here reads. The hex pieces are
    // joined as given, so multi-byte fields must already be written low byte first.
    return QByteArray::fromHex(QByteArray("00") + lengthIndex + minimum + maximum + rest);
}

} // namespace

class TestDatapointDescriptorParser : public QObject
{
    Q_OBJECT

private slots:
    void format2Records();
    void format1Record();
    void malformedTables_data();
    void malformedTables();
    void outputTestRecords_data();
    void outputTestRecords();
    void outputTestFields();
};

void TestDatapointDescriptorParser::format2Records()
{
    // count 2, format 2; records: length, index, minimum, maximum, sub-index,
    // increment, write level.
    const QByteArray first = format2Record("10" "0134", "f6ffffff", "2c010000", "02" "05" "03");
    const QByteArray second = format2Record("00" "1f50", "00000000", "ffffffff", "00" "01" "01");
    QByteArray table = QByteArray::fromHex("0200" "0200") + first + second;

    // Index bytes 01 34 read little-endian as 0x3401; f6ffffff is -10 and 2c010000 is 300 as
    // signed 32-bit. readAccessLevel is not stored in the record and comes from the second
    // argument, 2.
    std::vector<DatapointProperties> records = parseDatapointDescriptors(table, 2);
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records[0].maxLength, uint8_t(0x10));
    QCOMPARE(records[0].objectIndex, uint16_t(0x3401));
    QCOMPARE(records[0].minimum, -10);
    QCOMPARE(records[0].maximum, 300);
    QCOMPARE(records[0].subIndex, uint8_t(2));
    QCOMPARE(records[0].increment, uint8_t(5));
    QCOMPARE(records[0].writeAccessLevel, uint8_t(3));
    QCOMPARE(records[0].readAccessLevel, uint8_t(2));
    QCOMPARE(records[1].objectIndex, uint16_t(0x501F));
    // ffffffff reads as -1, so maximum is signed even where minimum is 0.
    QCOMPARE(records[1].maximum, -1);
    QCOMPARE(records[1].readAccessLevel, uint8_t(2));

    // A trailing part record is left out; the count does not bound the parse.
    table.append(first.left(14));
    // Fourteen of the fifteen bytes of a third record are appended; the parser stops after the
    // last whole record rather than failing.
    QCOMPARE(parseDatapointDescriptors(table, 2).size(), size_t(2));
    // The header now claims one record, yet both whole records come back.
    table = QByteArray::fromHex("0100" "0200") + first + second;
    QCOMPARE(parseDatapointDescriptors(table, 2).size(), size_t(2));

    // Passing 1 here shows that the read level is the argument, not a value taken from the table.
    const std::vector<uint8_t> bytes(table.cbegin(), table.cend());
    QCOMPARE(parseDatapointDescriptors(bytes, 1).size(), size_t(2));
    QCOMPARE(parseDatapointDescriptors(bytes, 1)[0].readAccessLevel, uint8_t(1));
}

void TestDatapointDescriptorParser::format1Record()
{
    // 4 header bytes and one 22-byte record: 26 bytes. The increment is at
    // byte 14; both levels are the one passed in.
    const QByteArray table = QByteArray::fromHex("0100" "0100"
                                                 "00" "08" "0234" "01000000" "0a000000" "03" "ee" "04" "ff"
                                                 "000000000000");
    // 4 header bytes plus 22 record bytes; a wrong size would shift every field decoded below.
    QCOMPARE(table.size(), 26);
    const std::vector<DatapointProperties> records = parseDatapointDescriptors(table, 3);
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].maxLength, uint8_t(8));
    QCOMPARE(records[0].objectIndex, uint16_t(0x3402));
    QCOMPARE(records[0].minimum, 1);
    QCOMPARE(records[0].maximum, 10);
    QCOMPARE(records[0].subIndex, uint8_t(3));
    // Bytes 13 (ee) and 15 (ff) show up in no field; in a format-2 record, byte 14 would be the
    // write level instead of the increment.
    QCOMPARE(records[0].increment, uint8_t(4));
    QCOMPARE(records[0].readAccessLevel, uint8_t(3));
    QCOMPARE(records[0].writeAccessLevel, uint8_t(3));
}

void TestDatapointDescriptorParser::malformedTables_data()
{
    // A valid format-2 record, so each row fails only for the header or length fault it names.
    const QByteArray record = format2Record("00" "0134", "00000000", "01000000", "00" "01" "01");
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("empty") << QByteArray();
    // Shorter than the four-byte header.
    QTest::newRow("three bytes") << QByteArray::fromHex("010002");
    QTest::newRow("header only") << QByteArray::fromHex("01000200");
    // A zero count is rejected even though a whole record follows, although a nonzero count does
    // not limit how many records are read.
    QTest::newRow("count 0") << QByteArray::fromHex("00000200") + record;
    QTest::newRow("format 3") << QByteArray::fromHex("01000300") + record;
    // Format bytes 02 01 read as 0x0102, so the whole two-byte field is compared and a stray high
    // byte is not ignored.
    QTest::newRow("format 0x0102") << QByteArray::fromHex("01000201") + record;
    // One byte short of a record leaves no whole record.
    QTest::newRow("part record") << QByteArray::fromHex("01000200") + record.left(14);
}

void TestDatapointDescriptorParser::malformedTables()
{
    QFETCH(QByteArray, table);
    // Every row uses read level 2; only emptiness is checked.
    QVERIFY(parseDatapointDescriptors(table, 2).empty());
}

void TestDatapointDescriptorParser::outputTestRecords_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("records");
    // With 4 header bytes and 8-byte records: 11 bytes hold none, 12 hold one (4 + 8), 19 still
    // one, and 20 hold two (4 + 16).
    QTest::newRow("11 bytes") << 11 << 0;
    QTest::newRow("12 bytes") << 12 << 1;
    QTest::newRow("19 bytes") << 19 << 1;
    QTest::newRow("20 bytes") << 20 << 2;
    // No header at all gives an empty list, not an error.
    QTest::newRow("empty") << 0 << 0;
}

void TestDatapointDescriptorParser::outputTestRecords()
{
    QFETCH(int, size);
    QFETCH(int, records);
    // Every byte is 1, so the header's content plays no part; only the length decides the count.
    QCOMPARE(int(parseOutputTestDescriptors(QByteArray(size, char(1))).size()), records);
}

void TestDatapointDescriptorParser::outputTestFields()
{
    // Header, then category, value list, name, unused, index, sub-index,
    // actuator; the second record names no datapoint.
    const QByteArray table = QByteArray::fromHex("ffffffff" "01020399" "3450" "04" "07"
                                                 "05060700" "ffff" "00" "08");
    // The header ffffffff is not checked, as with the all-1 tables above. Bytes 3450 read as
    // 0x5034, and ffff in the second record reads as -1 because objectIndex is signed 16-bit.
    const std::vector<OutputTestDescriptor> records = parseOutputTestDescriptors(table);
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records[0].category, uint8_t(1));
    QCOMPARE(records[0].valueListIndex, uint8_t(2));
    QCOMPARE(records[0].nameIndex, uint8_t(3));
    QCOMPARE(records[0].objectIndex, int16_t(0x5034));
    QCOMPARE(records[0].subIndex, uint8_t(4));
    QCOMPARE(records[0].actuatorId, uint8_t(7));
    QCOMPARE(records[1].objectIndex, int16_t(-1));
    QCOMPARE(records[1].actuatorId, uint8_t(8));
    const std::vector<uint8_t> bytes(table.cbegin(), table.cend());
    // The vector overload yields the same two records.
    QCOMPARE(parseOutputTestDescriptors(bytes).size(), size_t(2));
}

TAVRINO_TEST_GUILESS_MAIN(TestDatapointDescriptorParser)
#include "tst_datapointdescriptorparser.moc"
