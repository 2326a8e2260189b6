/*
 * Tests how DataPointData records are filled from little-endian byte streams, using a small
 * dictionary file that gives each test index from 0x1234 on its data type and gain. A list entry
 * holds two index bytes, sub-index 5, and three 32-bit raw values for the minimum, maximum and
 * default. A last byte follows, which is the increment for numbers and the length for strings. The
 * dictionary's type decides how many low bits of each raw value count, whether they are signed and
 * whether a gain applies. The tests also pin a fresh record's defaults, the fields a read leaves
 * untouched, truncated streams, unhandled types, the fromByteArray properties layout and the line
 * print logs.
 */
#include "dictionary/datapointdata.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <limits>

namespace {

// Fresh records hold the full double range as their limits; tests compare against these and their
// scaled products.
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

// One list entry; the object index is put in front of the given bytes, the
// sub-index is 5.
QByteArray entryBytes(uint16_t index, const char *rest)
{
    QByteArray entry;
    // Object index in little-endian order: 0x1234 gives the bytes 34 12.
    entry.append(char(index & 0xFF));
    entry.append(char(index >> 8));
    entry.append(char(5));
    entry.append(QByteArray::fromHex(rest));
    return entry;
}

// Reads one entry from a little-endian stream into a copy of record, so fields the entry does not
// carry keep the values record had.
DataPointData readEntry(const QByteArray &entry, DataPointData record = DataPointData(false))
{
    QDataStream stream(entry);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream >> record;
    return record;
}

// The raw limits of the examples: minimum EC FF FF FF, maximum 80, default
// 40, increment 1.
const char *kLimits = "ecffffff5000000028000000"
                      "01";

} // namespace

class TestDataPointData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void freshRecord();
    void listEntry_data();
    void listEntry();
    void unhandledTypes_data();
    void unhandledTypes();
    void keepsWhatTheEntryDoesNotCarry();
    void listCutShort();
    void propertiesEntry();
    void print();
};

void TestDataPointData::initTestCase()
{
    // Loads the test dictionary in place of the default one; checking for 0x1234 sub-index 5 stops
    // the suite if the file did not load.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/dictionary/datapointdata.xml"));
    QVERIFY(ObjectDictionaryHelper::getInstance()->getDataPoint(0x1234, 5));
}

void TestDataPointData::cleanupTestCase()
{
    // Resets to the default dictionary so later suites do not see the test file.
    ObjectDictionaryHelper::resetForTesting();
}

void TestDataPointData::freshRecord()
{
    // A record built unavailable and the shared kUnavailableDataPointData both start with these
    // values. Increment 3 and the full double range are the defaults that later tests compare
    // against.
    for (const DataPointData &record : {DataPointData(false), kUnavailableDataPointData}) {
        QVERIFY(!record.isAvailable());
        QCOMPARE(record.getObjectId(), uint16_t(0));
        QCOMPARE(record.getSubIndex(), uint8_t(0));
        QCOMPARE(record.getMin(), kLowest);
        QCOMPARE(record.getMin(), -1.7976931348623157e308);
        QCOMPARE(record.getMax(), kHighest);
        QCOMPARE(record.getDefault(), 0.0);
        QCOMPARE(record.getIncrement(), 3.0);
        QCOMPARE(record.getLength(), uint8_t(0));
        QCOMPARE(record.getReadAccessLevel(), uint8_t(0));
        QCOMPARE(record.getWriteAccessLevel(), uint8_t(0));
    }
    QVERIFY(DataPointData(true).isAvailable());

    DataPointData record(false);
    record.setObjectId(0x3400);
    record.setSubIndex(7);
    record.setMin(-1.5);
    record.setMax(2.5);
    record.setDefault(1.25);
    record.setIncrement(0.25);
    record.setLength(12);
    record.setReadAccessLevel(2);
    record.setWriteAccessLevel(3);
    record.setAvailable(true);
    // Checking the copy rather than record shows that every set field survives copying.
    const DataPointData copy = record;
    QCOMPARE(copy.getObjectId(), uint16_t(0x3400));
    QCOMPARE(copy.getSubIndex(), uint8_t(7));
    QCOMPARE(copy.getMin(), -1.5);
    QCOMPARE(copy.getMax(), 2.5);
    QCOMPARE(copy.getDefault(), 1.25);
    QCOMPARE(copy.getIncrement(), 0.25);
    QCOMPARE(copy.getLength(), uint8_t(12));
    QCOMPARE(copy.getReadAccessLevel(), uint8_t(2));
    QCOMPARE(copy.getWriteAccessLevel(), uint8_t(3));
    QVERIFY(copy.isAvailable());
}

// Each row reads raw bytes under the type and gain the test dictionary gives that index. For
// 0x1234 the minimum EC FF FF FF keeps its low byte EC, which is -20 as a signed byte; with gain
// 0.5 that gives -10. The increment byte 1 scales to 0.5 as well.
void TestDataPointData::listEntry_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("def");
    QTest::addColumn<double>("incr");
    QTest::addColumn<int>("length");

    QTest::newRow("I8, gain 0.5") << entryBytes(0x1234, kLimits) << -10.0 << 40.0 << 20.0 << 0.5 << 0;
    // As an unsigned byte, EC is 236, so the minimum ends above the maximum of 80 and is kept as
    // read.
    QTest::newRow("U8") << entryBytes(0x1235, kLimits) << 236.0 << 80.0 << 40.0 << 1.0 << 0;
    // Only the low 16 bits count: the maximum 0x0001FFFF becomes 65535 and the default 0xFFFF0000
    // becomes 0.
    QTest::newRow("U16 drops the upper bits") << entryBytes(0x1236, "00000000"
                                                                    "ffff0100"
                                                                    "0000ffff"
                                                                    "02")
                                              << 0.0 << 65535.0 << 0.0 << 2.0 << 0;
    // Signed 16 bits: 0xFF38 is -200 and 0xFFFF is -1, and with gain 0.1 they give -20 and -0.1;
    // the maximum 800 gives 80 and the increment 5 gives 0.5.
    QTest::newRow("I16, gain 0.1") << entryBytes(0x1237, "38ff0000"
                                                         "20030000"
                                                         "ffffffff"
                                                         "05")
                                   << -20.0 << 80.0 << -0.1 << 0.5 << 0;
    QTest::newRow("I32") << entryBytes(0x1238, kLimits) << -20.0 << 80.0 << 40.0 << 1.0 << 0;
    // All 32 bits count, unsigned: 0xFFFFFFEC is 4294967276, and with gain 10 that gives
    // 42949672760.
    QTest::newRow("U32, gain 10") << entryBytes(0x1239, kLimits) << 42949672760.0 << 800.0 << 400.0 << 10.0 << 0;
    QTest::newRow("enumeration, never scaled") << entryBytes(0x123A, kLimits) << 236.0 << 80.0 << 40.0 << 1.0 << 0;
    // For strings the three raw values are ignored and the limits keep the fresh defaults, while
    // the last byte becomes the length: 0x14 gives 20 and 0x13 gives 19.
    QTest::newRow("visible string") << entryBytes(0x123B, "ecffffff5000000028000000"
                                                          "14")
                                    << kLowest << kHighest << 0.0 << 3.0 << 20;
    QTest::newRow("octet string") << entryBytes(0x123C, "ecffffff5000000028000000"
                                                        "13")
                                  << kLowest << kHighest << 0.0 << 3.0 << 19;
}

void TestDataPointData::listEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, def);
    QFETCH(double, incr);
    QFETCH(int, length);

    // Every list entry is 16 bytes: two index bytes, the sub-index, three 4-byte values and the
    // final byte.
    QCOMPARE(entry.size(), 16);
    LogCapture capture;
    const DataPointData record = readEntry(entry);
    // Handled types log nothing.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QVERIFY(record.isAvailable());
    // The index is rebuilt from the first two bytes, low byte first.
    QCOMPARE(record.getObjectId(), uint16_t(uint8_t(entry.at(0)) | uint8_t(entry.at(1)) << 8));
    QCOMPARE(record.getSubIndex(), uint8_t(5));
    QCOMPARE(record.getMin(), min);
    QCOMPARE(record.getMax(), max);
    QCOMPARE(record.getDefault(), def);
    QCOMPARE(record.getIncrement(), incr);
    QCOMPARE(int(record.getLength()), length);
}

void TestDataPointData::unhandledTypes_data()
{
    QTest::addColumn<uint16_t>("index");
    QTest::addColumn<int>("retype");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("level");
    QTest::addColumn<double>("gain");

    // Rows with retype 0 keep the type the dictionary gives; the others overwrite the type of
    // 0x123F, whose gain is 0.5. Named codes that are not handled log a WARNING, while codes above
    // 14 and indexes missing from the dictionary log an ERROR with the type shown as Unknown.
    QTest::newRow("time of day") << uint16_t(0x123D) << 0
                                 << "TIMESTAMP TYPE (11), type not handled! Datapoint 0x123d - 5"
                                 << "WARNING" << 1.0;
    QTest::newRow("structure") << uint16_t(0x123E) << 0 << "STRUCTURE TYPE (14), type not handled! Datapoint 0x123e - 5"
                               << "WARNING" << 1.0;
    QTest::newRow("bit") << uint16_t(0x123F) << 1 << "BIT TYPE (1), type not handled! Datapoint 0x123f - 5"
                         << "WARNING" << 0.5;
    QTest::newRow("real32") << uint16_t(0x123F) << 8 << "REAL32 TYPE (8), type not handled! Datapoint 0x123f - 5"
                            << "WARNING" << 0.5;
    QTest::newRow("u64") << uint16_t(0x123F) << 12 << "U64 TYPE (12), type not handled! Datapoint 0x123f - 5"
                         << "WARNING" << 0.5;
    QTest::newRow("code above 14") << uint16_t(0x123F) << 15
                                   << "Unknown TYPE (15), type not handled! Datapoint 0x123f - 5"
                                   << "ERROR" << 0.5;
    QTest::newRow("not in the dictionary")
        << uint16_t(0x9999) << 0 << "Unknown TYPE (0), type not handled! Datapoint 0x9999 - 5"
        << "ERROR" << 1.0;
}

void TestDataPointData::unhandledTypes()
{
    QFETCH(uint16_t, index);
    QFETCH(int, retype);
    QFETCH(QString, message);
    QFETCH(QString, level);
    QFETCH(double, gain);

    ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, 5);
    // An index absent from the dictionary yields no entry, so its type reads as 0; that row has
    // retype 0, so the null entry is not written through.
    const uint32_t type = entry ? entry->dataType : 0;
    if (retype)
        entry->dataType = uint32_t(retype);
    LogCapture capture;
    const DataPointData record = readEntry(entryBytes(index, kLimits));
    // Restores the dictionary's type right after the read, so later rows and tests see the
    // original.
    if (retype)
        entry->dataType = type;

    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains(level), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("datapointdata.cpp:"), qPrintable(lines.at(0)));
    // The message is tagged with the reading function, and the check on the line count shows it
    // appears exactly once.
    QVERIFY2(lines.at(0).contains(":operator>>()  [" + message + "]"), qPrintable(lines.at(0)));
    // The record is taken as reported, with the limits it held, scaled when
    // the dictionary gives the entry a gain.
    QVERIFY(record.isAvailable());
    QCOMPARE(record.getObjectId(), index);
    QCOMPARE(record.getMin(), kLowest * gain);
    QCOMPARE(record.getMax(), kHighest * gain);
    QCOMPARE(record.getDefault(), 0.0);
    // With gain 0.5 the fresh increment 3 becomes 1.5, while the default 0 stays 0 whatever the
    // gain.
    QCOMPARE(record.getIncrement(), 3.0 * gain);
    QCOMPARE(record.getLength(), uint8_t(0));
}

void TestDataPointData::keepsWhatTheEntryDoesNotCarry()
{
    // Access levels and length are not part of a numeric list entry, so the read keeps them.
    DataPointData before(false);
    before.setReadAccessLevel(2);
    before.setWriteAccessLevel(3);
    before.setLength(9);
    const DataPointData number = readEntry(entryBytes(0x1234, kLimits), before);
    QCOMPARE(number.getReadAccessLevel(), uint8_t(2));
    QCOMPARE(number.getWriteAccessLevel(), uint8_t(3));
    QCOMPARE(number.getLength(), uint8_t(9));

    // A string entry overwrites the length with its last byte, here 1, but leaves the increment
    // that was set before the read.
    before.setIncrement(0.75);
    const DataPointData text = readEntry(entryBytes(0x123B, kLimits), before);
    QCOMPARE(text.getLength(), uint8_t(1));
    QCOMPARE(text.getIncrement(), 0.75);
    QCOMPARE(text.getReadAccessLevel(), uint8_t(2));
}

void TestDataPointData::listCutShort()
{
    // A list that promises three entries but holds one and a half: the whole
    // entry is read, nothing after it becomes available.
    QByteArray payload = entryBytes(0x1234, kLimits) + entryBytes(0x1235, kLimits).left(10);
    QDataStream stream(payload);
    stream.setByteOrder(QDataStream::LittleEndian);
    QList<DataPointData> records;
    LogCapture capture;
    // Three reads on a stream holding one full entry and ten bytes of the next.
    for (int i = 0; i < 3; ++i) {
        DataPointData record(false);
        stream >> record;
        records.append(record);
    }
    QVERIFY(records.at(0).isAvailable());
    QCOMPARE(records.at(0).getObjectId(), uint16_t(0x1234));
    for (int i = 1; i < 3; ++i) {
        QVERIFY(!records.at(i).isAvailable());
        QCOMPARE(records.at(i).getObjectId(), uint16_t(0));
        QCOMPARE(records.at(i).getMin(), kLowest);
        QCOMPARE(records.at(i).getIncrement(), 3.0);
    }
    // The short read leaves the stream failed, and the third read on it does not fill its record
    // either.
    QVERIFY(stream.status() != QDataStream::Ok);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));

    // A stream that ends exactly at the end of an entry stays fit for the next.
    QByteArray two = entryBytes(0x1234, kLimits) + entryBytes(0x1235, kLimits);
    QDataStream exact(two);
    exact.setByteOrder(QDataStream::LittleEndian);
    DataPointData first(false);
    DataPointData second(false);
    exact >> first >> second;
    QVERIFY(first.isAvailable() && second.isAvailable());
    // The second entry reads as the U8 at 0x1235 with minimum 236, which shows the first read
    // consumed exactly 16 bytes.
    QCOMPARE(second.getMin(), 236.0);
}

void TestDataPointData::propertiesEntry()
{
    // Properties layout: index 34 12, sub-index 05 and the three raw values, then one byte 0A used
    // as both the length and the increment (10), the read access level 03 and the write access
    // level 07.
    const QByteArray entry = QByteArray::fromHex("341205ecffffff50000000280000000a0307");
    LogCapture capture;
    const DataPointData record = DataPointData::fromByteArray(entry);
    QVERIFY(record.isAvailable());
    QCOMPARE(record.getObjectId(), uint16_t(0x1234));
    QCOMPARE(record.getSubIndex(), uint8_t(5));
    // Unsigned and unscaled, although the dictionary knows a signed type with a gain.
    QCOMPARE(record.getMin(), 4294967276.0);
    QCOMPARE(record.getMax(), 80.0);
    QCOMPARE(record.getDefault(), 40.0);
    QCOMPARE(record.getLength(), uint8_t(10));
    QCOMPARE(record.getIncrement(), 10.0);
    QCOMPARE(record.getReadAccessLevel(), uint8_t(3));
    QCOMPARE(record.getWriteAccessLevel(), uint8_t(7));
    QVERIFY(capture.text().isEmpty());

    // Without the last byte, the write access level stays 0 and the record is still available.
    const DataPointData shorter = DataPointData::fromByteArray(entry.left(17));
    QCOMPARE(shorter.getReadAccessLevel(), uint8_t(3));
    QCOMPARE(shorter.getWriteAccessLevel(), uint8_t(0));
    QVERIFY(shorter.isAvailable());
}

void TestDataPointData::print()
{
    // The 0x1234 record after scaling, with limits -10 and 40, default 20 and increment 0.5, plus
    // its gain and dictionary type.
    const DataPointData record = readEntry(entryBytes(0x1234, kLimits));
    LogCapture capture;
    record.print();
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    // print writes one line at ERROR level that names the function and lists every field, with two
    // decimals for the limits.
    QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("datapointdata.cpp:"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(":print()  [objId[0x1234] subIdx[5] available[true] min[-10.00] max[40.00] "
                                  "def[20.00] incr[0.50] readAL[0] writeAL[0] scaled[true] gain[0.500000] type[2]]"),
             qPrintable(lines.at(0)));

    capture.clear();
    // An unread record prints as unscaled, with gain 1 and type 0.
    DataPointData(false).print();
    QVERIFY(capture.contains("available[false]"));
    QVERIFY(capture.contains("scaled[false] gain[1.000000] type[0]"));
}

TAVRINO_TEST_GUILESS_MAIN(TestDataPointData)
#include "tst_datapointdata.moc"
