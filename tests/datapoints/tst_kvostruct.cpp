/*
 * Qt Test cases for KVOstruct, a value that reads and writes bit fields inside a byte buffer laid
 * out by a structure datapoint. Each case adds fields to the shared FakeStructureDataPoint, which
 * init clears, and builds a value on it. valueOf loads bytes through StructConversion::fromBytes.
 * The cases cover raw reads with sign extension, masked writes that grow the buffer, refused
 * writes, writes scaled by gain, scaled limits, text rendering of numbers, enumerations, strings
 * and times, and copying through StructConversion. Log output is caught with LogCapture and
 * checked for level, function and message.
 */
#include "datapointbench.h"
#include "datapoints/kvostruct.h"
#include "datapoints/structconversion.h"
#include "datapoints/timeconversion.h"
#include "fakestructuredatapoint.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <limits>

namespace {

// StructConversion::fromBytes takes a vector of unsigned char, so the QByteArray is copied into
// one.
void setBytes(KVOstruct &value, const QByteArray &bytes)
{
    StructConversion::fromBytes(value, std::vector<unsigned char>(bytes.constBegin(), bytes.constEnd()));
}

} // namespace

class TestKVOstruct : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void withoutDatapoint();
    void fieldIndex();
    void readField_data();
    void readField();
    void readBeyondTheBytes();
    void writeField_data();
    void writeField();
    void writeReadsBackAtEveryWidthAndOffset();
    void writeGrowsTheBytes();
    void refusedWrites_data();
    void refusedWrites();
    void scaledWrite_data();
    void scaledWrite();
    void scaledWriteRefusals();
    void limits_data();
    void limits();
    void texts();
    void strings();
    void timeOfDay();
    void conversionKeepsTheDatapoint();

private:
    // The value holds a pointer to m_dp rather than a copy of its layout. Fields added or cleared
    // later change how an existing value reads, and timeOfDay relies on this.
    KVOstruct valueOf(const QByteArray &bytes)
    {
        KVOstruct value(&m_dp);
        setBytes(value, bytes);
        return value;
    }

    // Cleared before each case and must outlive every value built on it, since values keep a
    // pointer to it.
    FakeStructureDataPoint m_dp;
};

void TestKVOstruct::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestKVOstruct::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestKVOstruct::init()
{
    m_dp.clear();
}

void TestKVOstruct::withoutDatapoint()
{
    // Built with no datapoint, so every call below runs into the "No MetaDataPointStructure
    // loaded" path.
    KVOstruct value;
    LogCapture capture;
    QCOMPARE(value.size(), 0);
    QCOMPARE(capture.linesContaining(QStringLiteral("No MetaDataPointStructure loaded")).size(), 1);
    QVERIFY(capture.lines().first().contains(QStringLiteral("CRITICAL")));
    QVERIFY(capture.lines().first().contains(QStringLiteral("kvostruct.cpp")));
    QVERIFY(capture.lines().first().contains(QStringLiteral("size()")));

    capture.clear();
    // Without a layout, value() returns an empty but non-null string and logs one line.
    const QString text = value.value(0, true, true);
    QVERIFY(!text.isNull());
    QVERIFY(text.isEmpty());
    QCOMPARE(capture.lines().size(), 1);

    capture.clear();
    bool ok = true;
    // valueInt logs three lines here: the missing structure, the failed field lookup and the
    // invalid-index access.
    QCOMPARE(value.valueInt(0, &ok), int64_t(-1));
    QVERIFY(!ok);
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).contains(QStringLiteral("No MetaDataPointStructure loaded")));
    QVERIFY(lines.at(1).contains(QStringLiteral("Bad Index!")));
    QVERIFY(lines.at(2).contains(QStringLiteral("Accessing CANstruct with invalid index:0")));
    // -1.0 is the limits' "no range" answer; an empty byte dump shows nothing was created.
    QCOMPARE(value.getFieldMin(0), -1.0);
    QCOMPARE(bytesOf(value), QByteArray());
}

void TestKVOstruct::fieldIndex()
{
    m_dp.addNumeric(ObdDataType::U8, 0, 8);
    KVOstruct value = valueOf(hex("07"));
    QCOMPARE(value.size(), 1);
    QCOMPARE(value.getStructField(0), m_dp.layout.fields.at(0));

    LogCapture capture;
    // Indexes 1 and -2 are both out of range for a one-field layout; each logs "Bad Index!" at
    // ERROR level.
    QCOMPARE(value.getStructField(1), nullptr);
    QCOMPARE(value.getStructField(-2), nullptr);
    QCOMPARE(capture.count(QStringLiteral("Bad Index!")), 2);
    QVERIFY(capture.lines().first().contains(QStringLiteral("ERROR")));

    // -1 is "no field": silent.
    capture.clear();
    bool ok = true;
    QCOMPARE(value.valueInt(-1, &ok), int64_t(-1));
    QVERIFY(!ok);
    QVERIFY(value.value(-1, false, false).isNull());
    QVERIFY(capture.text().isEmpty());

    // A single read of index 3 logs the invalid-index line twice, and each of the three writes
    // adds one more, giving 5.
    QVERIFY(value.value(3, false, false).isNull());
    QCOMPARE(capture.count(QStringLiteral("Accessing CANstruct with invalid index:3")), 2);
    value.setValue(3, int32_t(1));
    value.setValue(3, uint32_t(1));
    value.setValue(3, 1.0);
    QCOMPARE(capture.count(QStringLiteral("Accessing CANstruct with invalid index:3")), 5);
    // Each write looks the field up once.
    QCOMPARE(capture.count(QStringLiteral("Bad Index!")), 5);
    // None of the refused writes touched the stored byte.
    QCOMPARE(bytesOf(value), hex("07"));
}

void TestKVOstruct::readField_data()
{
    // Type is the numeric ObdDataType value, and offset and length are in bits. Bytes are
    // little-endian, so "3412" read as U16 is 0x1234.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<bool>("ok");
    QTest::newRow("U16 whole") << hex("3412") << 6 << 0 << 16 << qint64(0x1234) << true;
    // Bits 4 to 11 take the upper nibble 3 of 0x34 and the lower nibble 2 of 0x12, giving 0x23.
    QTest::newRow("U8 across a byte boundary") << hex("3412") << 5 << 4 << 8 << qint64(0x23) << true;
    QTest::newRow("I8 upper nibble") << hex("3412") << 2 << 12 << 4 << qint64(1) << true;
    QTest::newRow("I16 all ones") << hex("ffff") << 3 << 0 << 16 << qint64(-1) << true;
    // Signed fields sign-extend from their own bit length, so four set bits read -1 as I8 but 15
    // as U8.
    QTest::newRow("I8 four bits") << hex("0f") << 2 << 0 << 4 << qint64(-1) << true;
    QTest::newRow("U8 four bits") << hex("0f") << 5 << 0 << 4 << qint64(15) << true;
    QTest::newRow("enumeration is unsigned") << hex("0f") << 13 << 0 << 4 << qint64(15) << true;
    QTest::newRow("single bit") << hex("04") << 1 << 2 << 1 << qint64(1) << true;
    // Bits 3 to 34 of f8 ff ff ff 07 are all ones; as I32 that is -1 and as U32 it is 0xFFFFFFFF.
    QTest::newRow("I32 at bit 3") << hex("f8ffffff07") << 4 << 3 << 32 << qint64(-1) << true;
    QTest::newRow("U32 at bit 3") << hex("f8ffffff07") << 7 << 3 << 32 << qint64(0xFFFFFFFF) << true;
    QTest::newRow("I32 smallest") << hex("00000080") << 4 << 0 << 32 << qint64(INT32_MIN) << true;
    // A field may span at most seven bytes; 56 bits read whole, while 64 bits are refused with -1
    // and ok false.
    QTest::newRow("seven bytes") << hex("01020304050607") << 12 << 0 << 56 << qint64(0x07060504030201) << true;
    QTest::newRow("eight bytes are too many") << hex("0102030405060708") << 12 << 0 << 64 << qint64(-1) << false;
    // 50 bits from bit 7 end at bit 56, so they span eight bytes and are refused even though they
    // are fewer than 56 bits.
    QTest::newRow("eight bytes from bit 7") << hex("ffffffffffffffff") << 7 << 7 << 50 << qint64(-1)
                                                    << false;
    // A zero-length field is refused wherever it starts.
    QTest::newRow("no bits") << hex("ff") << 5 << 0 << 0 << qint64(-1) << false;
    QTest::newRow("no bits further on") << hex("ffff") << 2 << 8 << 0 << qint64(-1) << false;
}

void TestKVOstruct::readField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(qint64, raw);
    QFETCH(bool, ok);
    m_dp.addNumeric(uint32_t(type), uint32_t(offset), uint32_t(length));
    const KVOstruct value = valueOf(bytes);

    LogCapture capture;
    // Starting from the opposite of the expected flag proves valueInt actually wrote it.
    bool valid = !ok;
    QCOMPARE(qint64(value.valueInt(0, &valid)), raw);
    QCOMPARE(valid, ok);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    // A null ok pointer must be accepted and give the same number.
    QCOMPARE(value.valueInt(0, nullptr), raw);
    // For the I8 to U32 types, the unscaled, unitless text is the decimal form of the raw number.
    if (ok && type >= int(ObdDataType::I8) && type <= int(ObdDataType::U32))
        QCOMPARE(value.value(0, false, false), QString::number(raw));
}

void TestKVOstruct::readBeyondTheBytes()
{
    // Bits 12 to 27 need byte 3, but only two bytes are loaded, so the read fails with a warning
    // naming byte 3.
    m_dp.addNumeric(ObdDataType::U16, 12, 16); // bytes 1 to 3
    KVOstruct value = valueOf(hex("3412"));
    LogCapture capture;
    bool ok = true;
    QCOMPARE(value.valueInt(0, &ok), int64_t(-1));
    QVERIFY(!ok);
    const QStringList lines =
        capture.linesContaining(QStringLiteral("requesting invalid data from CANstruct! (byte:3, but only 2 bytes "
                                               "avaliable)"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
    QVERIFY(lines.first().contains(QStringLiteral("valueInt()")));

    // A value read before anything arrived has no bytes at all.
    capture.clear();
    // With no bytes at all, value() returns a null string and logs both the short-buffer and the
    // invalid-index lines.
    value = valueOf(QByteArray());
    QVERIFY(value.value(0, true, true).isNull());
    QCOMPARE(capture.count(QStringLiteral("(byte:3, but only 0 bytes avaliable)")), 1);
    QCOMPARE(capture.count(QStringLiteral("Accessing CANstruct with invalid index:0")), 1);

    // An offset near the top of its range does not wrap round to byte 0.
    m_dp.clear();
    // In 32-bit arithmetic this offset plus 32 would wrap round to the start, so the read must
    // still be refused.
    m_dp.addNumeric(ObdDataType::U32, 0xFFFFFFF0u, 32);
    value = valueOf(hex("ffffffffffffffff"));
    QCOMPARE(value.valueInt(0, &ok), int64_t(-1));
    QVERIFY(!ok);
}

void TestKVOstruct::writeField_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("signedForm");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QByteArray>("after");
    // I8 at bit 4, four bits: -1 sets the upper nibble to f and leaves 5 below, giving f5.
    QTest::newRow("nibble keeps the other nibble") << hex("05") << 2 << 4 << 4 << true << qint64(-1) << hex("f5");
    // Bits 4 to 11 take 0x5A. Byte 0 keeps its low f and gets upper nibble a, giving af; byte 1
    // gets low nibble 5 and keeps f above, giving f5.
    QTest::newRow("across a byte boundary") << hex("ffff") << 5 << 4 << 8 << false << qint64(0x5A) << hex("aff5");
    // Raw bits beyond the field's length are dropped: 0x1F in four bits stores 0x0f.
    QTest::newRow("raw cut to the field") << hex("00") << 5 << 0 << 4 << false << qint64(0x1F) << hex("0f");
    QTest::newRow("32 bits at bit 3") << hex("0000000000") << 7 << 3 << 32 << false << qint64(0xFFFFFFFF)
                                      << hex("f8ffffff07");
    QTest::newRow("32 bits keep the bits round them") << hex("ffffffffff") << 4 << 3 << 32 << true << qint64(0)
                                                      << hex("07000000f8");
    // These rows show that a one-bit write sets the bit for a positive value and clears it
    // otherwise, whatever the low bit: signed -1 clears and unsigned 2 sets.
    QTest::newRow("one bit, signed 1 sets") << hex("00") << 1 << 5 << 1 << true << qint64(1) << hex("20");
    QTest::newRow("one bit, signed -1 clears") << hex("ff") << 1 << 5 << 1 << true << qint64(-1) << hex("df");
    QTest::newRow("one bit, unsigned 2 sets") << hex("00") << 1 << 5 << 1 << false << qint64(2) << hex("20");
    QTest::newRow("one bit, unsigned 0 clears") << hex("ff") << 1 << 5 << 1 << false << qint64(0) << hex("df");
}

void TestKVOstruct::writeField()
{
    QFETCH(QByteArray, before);
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(bool, signedForm);
    QFETCH(qint64, raw);
    QFETCH(QByteArray, after);
    m_dp.addNumeric(uint32_t(type), uint32_t(offset), uint32_t(length));
    KVOstruct value = valueOf(before);
    LogCapture capture;
    // signedForm picks the int32_t or the uint32_t setValue overload, so both integer paths are
    // covered.
    if (signedForm)
        value.setValue(0, int32_t(raw));
    else
        value.setValue(0, uint32_t(raw));
    QCOMPARE(bytesOf(value).toHex(), after.toHex());
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestKVOstruct::writeReadsBackAtEveryWidthAndOffset()
{
    // Every length from 1 to 32 bits is tried at offsets 0 to 15; the largest reach is bit 46,
    // inside the 56-bit buffer.
    for (uint32_t length = 1; length <= 32; ++length) {
        for (uint32_t offset = 0; offset < 16; ++offset) {
            m_dp.clear();
            // Two fields over the same bits, one I32 and one U32, exercise the signed and unsigned
            // write paths on identical positions.
            m_dp.addNumeric(ObdDataType::I32, offset, length);
            m_dp.addNumeric(ObdDataType::U32, offset, length);
            // The extreme values of a field this wide; for length 8 these are -128, 127 and 255.
            const int64_t smallest = -(int64_t(1) << (length - 1));
            const int64_t largest = (int64_t(1) << (length - 1)) - 1;
            const uint64_t unsignedLargest = (uint64_t(1) << length) - 1;
            // A fence of ones round the field shows bits written outside it.
            KVOstruct value = valueOf(QByteArray(7, char(0xFF)));
            for (int64_t raw : {smallest, largest, int64_t(-1), int64_t(0)}) {
                value.setValue(0, int32_t(raw));
                bool ok = false;
                // A one-bit signed field holds only 0 or -1, and a positive write reads back -1.
                // Every value in this list is at most 0 at that width, so 0 is expected.
                const int64_t expected = length == 1 ? (raw > 0 ? -1 : 0) : raw;
                QVERIFY2(value.valueInt(0, &ok) == expected && ok,
                         qPrintable(QStringLiteral("signed %1 bits at %2: %3").arg(length).arg(offset).arg(raw)));
            }
            for (uint64_t raw : {unsignedLargest, uint64_t(0), uint64_t(1)}) {
                value.setValue(1, uint32_t(raw));
                bool ok = false;
                QVERIFY2(value.valueInt(1, &ok) == int64_t(raw) && ok,
                         qPrintable(QStringLiteral("unsigned %1 bits at %2: %3").arg(length).arg(offset).arg(raw)));
            }
            // Only the field's bits changed.
            const QByteArray bytes = bytesOf(value);
            QCOMPARE(bytes.size(), 7);
            // Bits outside the field must still be 1 after all the writes, proving the masks never
            // spill into the fence.
            for (uint32_t bit = 0; bit < 56; ++bit) {
                if (bit >= offset && bit < offset + length)
                    continue;
                QVERIFY((uint8_t(bytes.at(int(bit / 8))) >> (bit % 8)) & 1);
            }
        }
    }
}

void TestKVOstruct::writeGrowsTheBytes()
{
    // Bits 20 to 31 fall in bytes 2 and 3, beyond the single loaded byte, so the write must grow
    // the buffer.
    m_dp.addNumeric(ObdDataType::U16, 20, 12); // bytes 2 and 3
    KVOstruct value = valueOf(hex("11"));
    value.setValue(0, uint32_t(0xABC));
    // The buffer grows with zeros, and 0xABC shifted up four bits puts c0 in byte 2 and ab in byte
    // 3.
    QCOMPARE(bytesOf(value).toHex(), QByteArray("1100c0ab"));

    KVOstruct empty(&m_dp);
    empty.setValue(0, int32_t(1));
    // A value with no bytes grows to four; bit 20 set gives 0x10 in byte 2.
    QCOMPARE(bytesOf(empty).toHex(), QByteArray("00001000"));
}

void TestKVOstruct::refusedWrites_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    // Width errors name the field and are logged; offsets beyond the buffer's reach are refused
    // silently.
    QTest::addColumn<QString>("message"); // empty: refused without a word
    QTest::newRow("33 bits") << 0 << 33 << "Struct Memeber: Wide has 33 bits, but max 32 bits supported ";
    QTest::newRow("33 bits beyond the bytes") << 64 << 33
                                              << "Struct Memeber: Wide has 33 bits, but max 32 bits supported ";
    QTest::newRow("no bits") << 8 << 0 << "Struct Memeber: Wide has 0 bits, but max 32 bits supported ";
    // This offset lies far past MaxBytes, so the write is refused without growing anything.
    QTest::newRow("far beyond any value") << 0x7FFFFFF0 << 8 << QString();
    QTest::newRow("last byte beyond any value") << (KVOstruct::MaxBytes * 8) << 1 << QString();
    // As a uint32_t this offset plus 16 bits wraps past zero, so the write must still be refused
    // rather than landing at the start.
    QTest::newRow("top of the offset range") << int(0xFFFFFFF8u) << 16 << QString();
}

void TestKVOstruct::refusedWrites()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QString, message);
    // addNumeric returns the new field, which is named here so the width message can be checked.
    m_dp.addNumeric(ObdDataType::U32, uint32_t(offset), uint32_t(length))->Name = QStringLiteral("Wide");
    KVOstruct value = valueOf(hex("0102"));
    LogCapture capture;
    value.setValue(0, int32_t(-1));
    value.setValue(0, uint32_t(7));
    value.setValue(0, 3.0);
    // Nothing written, nothing grown.
    QCOMPARE(bytesOf(value), hex("0102"));
    if (message.isEmpty()) {
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    } else {
        const QStringList lines = capture.linesContaining(message);
        // Each of the three setValue overloads logs the message once, at ERROR level and from
        // setValue().
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
        QVERIFY(lines.first().contains(QStringLiteral("setValue()")));
    }
}

void TestKVOstruct::scaledWrite_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("scaled");
    QTest::addColumn<qint64>("raw");
    // The scaled number is divided by the gain and rounded half away from zero: 21.5 / 0.5 = 43,
    // and 21.5 alone rounds to 22.
    QTest::newRow("U8 gain 0.5") << 5 << 0.5 << 21.5 << qint64(43);
    QTest::newRow("U8 half away from zero") << 5 << 1.0 << 21.5 << qint64(22);
    QTest::newRow("I8 negative half away from zero") << 2 << 1.0 << -2.5 << qint64(-3);
    // -12.3 / 0.1 is not exact in floating point, but rounding still gives -123.
    QTest::newRow("I16 gain 0.1") << 3 << 0.1 << -12.3 << qint64(-123);
    QTest::newRow("U32 largest") << 7 << 1.0 << 4294967295.0 << qint64(4294967295LL);
    QTest::newRow("I32 smallest") << 4 << 1.0 << -2147483648.0 << qint64(INT32_MIN);
    QTest::newRow("bit") << 1 << 1.0 << 1.0 << qint64(-1); // a set one-bit field of a signed type reads -1
}

void TestKVOstruct::scaledWrite()
{
    QFETCH(int, type);
    QFETCH(double, gain);
    QFETCH(double, scaled);
    QFETCH(qint64, raw);
    // Bit fields get 1 bit, I8 and U8 get 8, I16 gets 16 and the rest get 32.
    const uint32_t length = type == ObdDataType::Bit ? 1 : type == 2 || type == 5 ? 8 : type == 3 ? 16 : 32;
    // Read back through a field of the same place and signedness.
    m_dp.addNumeric(uint32_t(type), 0, length, gain);
    // A bit field is read back through a one-bit I8 field over the same bit, which is why the
    // "bit" row expects -1.
    m_dp.addNumeric(type == ObdDataType::Bit ? uint32_t(ObdDataType::I8) : uint32_t(type), 0, length, gain);
    KVOstruct value(&m_dp);
    LogCapture capture;
    value.setValue(0, scaled);
    bool ok = false;
    QCOMPARE(qint64(value.valueInt(1, &ok)), raw);
    QVERIFY(ok);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestKVOstruct::scaledWriteRefusals()
{
    // Field 0 is an enumeration and field 1 a Real32, neither of which a scaled write handles;
    // each logs its own refusal.
    m_dp.addEnum(0, 8, QStringLiteral("BurnerState"));
    m_dp.addNumeric(ObdDataType::Real32, 0, 8);
    m_dp.addNumeric(ObdDataType::U8, 0, 8, 0.0);
    m_dp.addNumeric(ObdDataType::I8, 0, 8);
    KVOstruct value = valueOf(hex("11"));
    LogCapture capture;
    value.setValue(0, 1.0);
    QCOMPARE(capture.count(QStringLiteral("Not a Numeric StructField: 0")), 1);
    value.setValue(1, 1.0);
    QCOMPARE(capture.linesContaining(QStringLiteral("TBD")).size(), 1);
    QVERIFY(capture.linesContaining(QStringLiteral("TBD")).first().contains(QStringLiteral("CRITICAL")));

    // No raw number for these: refused as they are.
    capture.clear();
    // A gain of 0 and values that cannot become a raw I8 are dropped without a log line, and the
    // byte stays 0x11.
    value.setValue(2, 1.0);
    value.setValue(3, std::numeric_limits<double>::quiet_NaN());
    value.setValue(3, std::numeric_limits<double>::infinity());
    value.setValue(3, 1e300);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QCOMPARE(bytesOf(value), hex("11"));
}

void TestKVOstruct::limits_data()
{
    // Limits are the raw range of the field's bit length times the gain, with any fraction dropped
    // towards zero.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("U32") << 7 << 32 << 1.0 << 0.0 << 4294967295.0;
    QTest::newRow("I32") << 4 << 32 << 1.0 << -2147483648.0 << 2147483647.0;
    // -128 × 0.1 = -12.8 and 127 × 0.1 = 12.7, which come back as -12 and 12.
    QTest::newRow("I8 gain 0.1") << 2 << 8 << 0.1 << -12.0 << 12.0;
    // 255 × 0.5 = 127.5 comes back as 127.
    QTest::newRow("U8 gain 0.5") << 5 << 8 << 0.5 << 0.0 << 127.0;
    QTest::newRow("U16 one bit") << 6 << 1 << 1.0 << 0.0 << 1.0;
    QTest::newRow("I16 one bit") << 3 << 1 << 1.0 << -1.0 << 0.0;
    // Twelve bits span -2048 to 2047, and the gain of 10 gives -20480 to 20470; the type's own
    // 16-bit width does not matter.
    QTest::newRow("I16 twelve bits gain 10") << 3 << 12 << 10.0 << -20480.0 << 20470.0;
    // Type 12 and zero-length fields have no range and report -1 for both ends.
    QTest::newRow("U64 is no range") << 12 << 32 << 1.0 << -1.0 << -1.0;
    QTest::newRow("no bits") << 5 << 0 << 1.0 << -1.0 << -1.0;
}

void TestKVOstruct::limits()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(double, gain);
    QFETCH(double, min);
    QFETCH(double, max);
    m_dp.addNumeric(uint32_t(type), 0, uint32_t(length), gain);
    // The enumeration and string fields added here are checked to report -1 for both limits.
    m_dp.addEnum(0, 8, QStringLiteral("BurnerState"));
    m_dp.addString(ObdDataType::VisibleString, 0, 64);
    const KVOstruct value(&m_dp);
    QCOMPARE(value.getFieldMin(0), min);
    QCOMPARE(value.getFieldMax(0), max);
    for (int other : {1, 2}) {
        QCOMPARE(value.getFieldMin(other), -1.0);
        QCOMPARE(value.getFieldMax(other), -1.0);
    }
}

void TestKVOstruct::texts()
{
    // Over the bytes 72 3c e6 ff, field 0 reads 2 from the low nibble, field 1 reads 60 from byte
    // 1, field 2 reads 0xffe6 = -26, and field 3 reads 7 from the high nibble of byte 0.
    m_dp.addEnum(0, 4, QStringLiteral("BurnerState"));
    m_dp.addNumeric(ObdDataType::U8, 8, 8, 1.0, QStringLiteral("%"));
    m_dp.addNumeric(ObdDataType::I16, 16, 16, 0.1, QStringLiteral("°C"));
    m_dp.addEnum(4, 4, QStringLiteral("NoSuchEnumeration"));
    m_dp.addField(ObdDataType::Real32, 0, 8);
    const KVOstruct value = valueOf(hex("723ce6ff"));

    LogCapture capture;
    // The second argument picks the enumeration text or the gain-scaled number, and the third adds
    // the unit.
    QCOMPARE(value.value(0, true, true), QStringLiteral("Burning"));
    QCOMPARE(value.value(0, false, true), QStringLiteral("2"));
    QCOMPARE(value.value(1, true, true), QStringLiteral("60 %"));
    QCOMPARE(value.value(1, true, false), QStringLiteral("60"));
    QCOMPARE(value.value(2, false, false), QStringLiteral("-26"));
    // -26 × 0.1 gives -2.6, followed by the unit.
    QCOMPARE(value.value(2, true, true), QStringLiteral("-2.6 °C"));
    // An enumeration the dictionary does not know falls back to the raw number.
    QCOMPARE(value.value(3, true, true), QStringLiteral("7"));
    // A Real32 field added with addField yields a null string without logging.
    QVERIFY(value.value(4, true, true).isNull());
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestKVOstruct::strings()
{
    m_dp.addString(ObdDataType::VisibleString, 8, 24);
    m_dp.addString(ObdDataType::OctetString, 3, 16);
    m_dp.addString(ObdDataType::VisibleString, 0, 96); // longer than a number
    m_dp.addString(ObdDataType::VisibleString, 8, 96); // one byte short
    // The explicit length 12 drops the final "5" and keeps the embedded zero byte.
    const KVOstruct value = valueOf(QByteArray("xAb\0def-12345", 12));

    LogCapture capture;
    // Bits 8 to 31 are bytes 1 to 3; the embedded zero byte stays in the text instead of ending
    // it.
    QCOMPARE(value.value(0, true, true), QString::fromLatin1("Ab\0", 3));
    // A 96-bit string is read whole, because the seven-byte limit for numbers does not apply to
    // strings.
    QCOMPARE(value.value(2, false, false), QString::fromLatin1("xAb\0def-1234", 12));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));

    // A string field that does not start on a byte boundary gives an empty, non-null string and
    // one "STRANGE" line.
    const QString unaligned = value.value(1, true, true);
    QVERIFY(!unaligned.isNull());
    QVERIFY(unaligned.isEmpty());
    QCOMPARE(capture.linesContaining(QStringLiteral("STRANGE: unalligned string found!")).size(), 1);

    capture.clear();
    // Bytes 1 to 12 would need byte 12 of a twelve-byte buffer, so the read is refused with a null
    // string.
    QVERIFY(value.value(3, true, true).isNull());
    QCOMPARE(capture.count(QStringLiteral("(byte:12, but only 12 bytes avaliable)")), 1);
}

void TestKVOstruct::timeOfDay()
{
    m_dp.addField(ObdDataType::TimeOfDay, 0, 48);
    m_dp.addField(ObdDataType::TimeOfDay, 8, 48);
    const QByteArray time = hex("80ee36001e36"); // a day and time since 1984
    const KVOstruct value = valueOf(QByteArray(6, '\0') + time);

    // Six zero bytes read as an unset time, shown as the translated "NOT_SET" text.
    QCOMPARE(value.value(0, true, true), qtTrId("NOT_SET"));
    KVODate expected;
    TimeConversion::fromBytes(expected, std::vector<unsigned char>(time.constBegin(), time.constEnd()));
    QVERIFY(!expected.isNull());
    // Bytes 1 to 6 hold five zero bytes and the first of the time.
    KVODate shifted;
    TimeConversion::fromBytes(shifted, {0, 0, 0, 0, 0, 0x80});
    QCOMPARE(value.value(1, true, true), shifted.toLocalString());

    m_dp.clear();
    // The layout is changed under the existing value, which then reads the time from bytes 6 to
    // 11, showing that the value reads its layout live.
    m_dp.addField(ObdDataType::TimeOfDay, 48, 48);
    QCOMPARE(value.value(0, true, true), expected.toLocalString());
}

void TestKVOstruct::conversionKeepsTheDatapoint()
{
    m_dp.addNumeric(ObdDataType::U8, 0, 8);
    KVOstruct value(&m_dp);
    // The copy is what the conversion decodes into; the original stays as the copy's source.
    KVOstruct target = value;
    int calls = 0;
    StructConversion mapper(1, 0x503F, 0, &target, [&calls](IParamMapper *) { ++calls; }, nullptr);
    // Decoding fills the target's bytes, and field 0 still reads through m_dp, so the target kept
    // its datapoint.
    mapper.decode(target, {0x2A, 0x01});
    QCOMPARE(target.valueInt(0, nullptr), int64_t(0x2A));
    std::vector<unsigned char> raw{9, 9, 9};
    // Encoding replaces the whole vector with the target's bytes rather than overwriting the three
    // 9s in place.
    mapper.encode(raw, target);
    QCOMPARE(raw, (std::vector<unsigned char>{0x2A, 0x01}));
    // The value it was copied from kept its own bytes.
    QCOMPARE(bytesOf(value), QByteArray());
}

TAVRINO_TEST_GUILESS_MAIN(TestKVOstruct)
#include "tst_kvostruct.moc"
