/*
 * Checks the numeric datapoint on the same bench. Each call to make creates a fresh dictionary
 * entry at index 0x3400 with a type code and gain, then binds a datapoint to it. The entry stays
 * in m_entry, so a test can change its unit or array flag afterwards and the datapoint sees the
 * change. The type codes follow the row names: 2, 3 and 4 are I8, I16 and I32; 5, 6 and 7 are U8,
 * U16 and U32; 8 is REAL32 and 12 is U64. Raw bytes are little-endian, a reading is the raw
 * integer times the gain, and a write divides by the gain and rounds.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

class TestMetaDataPointNumeric : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;
    static constexpr uint16_t Index = 0x3400;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void decode_data();
    void decode();
    void wrongWidth();
    void rangeCheck_data();
    void rangeCheck();
    void limits_data();
    void limits();
    void arrayCount();
    void cachedReadHoldsNoLockOnTheBus();
    void unsupported();
    void writes_data();
    void writes();
    void failedWriteIsReported();
    void texts_data();
    void texts();
    void kindInterface();

private:
    // Each call replaces m_entry and frees the previous entry, so only the datapoint from the
    // latest call may still be used.
    std::unique_ptr<MetaDataPointNumeric> make(uint32_t type, double gain,
                                               const DatapointProperties *properties = nullptr, int subIndex = 0)
    {
        m_entry = std::make_unique<ObdMetaDataPointNumeric>(type, Index, 0);
        m_entry->Gain = gain;
        return m_bench.make<MetaDataPointNumeric>(m_entry.get(), properties, subIndex);
    }

    DataPointBench m_bench{Line, Node};
    std::unique_ptr<ObdMetaDataPointNumeric> m_entry;
};

void TestMetaDataPointNumeric::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestMetaDataPointNumeric::init()
{
    m_bench.setUp();
}

void TestMetaDataPointNumeric::cleanup()
{
    m_bench.tearDown();
}

void TestMetaDataPointNumeric::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestMetaDataPointNumeric::decode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("gain");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    // f6ff is 0xfff6: read as I16 it is -10, times 0.1 gives -1.0; read as U16 the same bytes are
    // 65526, which gives 6552.6.
    QTest::newRow("I16 negative") << 3 << 0.1 << hex("f6ff") << -1.0 << true;
    QTest::newRow("U16 same bytes") << 6 << 0.1 << hex("f6ff") << 6552.6 << true;
    // The byte f6 is -10 as I8 and 246 as U8; times 0.5 these give -5.0 and 123.0.
    QTest::newRow("I8") << 2 << 0.5 << hex("f6") << -5.0 << true;
    QTest::newRow("U8") << 5 << 0.5 << hex("f6") << 123.0 << true;
    QTest::newRow("I32") << 4 << 1.0 << hex("feffffff") << -2.0 << true;
    QTest::newRow("U32 unsigned") << 7 << 1.0 << hex("feffffff") << 4294967294.0 << true;
    // "Not available": the signed types' lowest value, the unsigned types'
    // highest; the value is still given.
    QTest::newRow("I8 not available") << 2 << 0.5 << hex("80") << -64.0 << false;
    // 0080 is 0x8000 = -32768, times 0.1 gives -3276.8, which is not available; the reversed 8000
    // is 128, an ordinary reading.
    QTest::newRow("I16 not available") << 3 << 0.1 << hex("0080") << -3276.8 << false;
    QTest::newRow("I16 128 is a reading") << 3 << 0.1 << hex("8000") << 12.8 << true;
    QTest::newRow("I32 not available") << 4 << 1.0 << hex("00000080") << -2147483648.0 << false;
    QTest::newRow("I32 128 is a reading") << 4 << 1.0 << hex("80000000") << 128.0 << true;
    QTest::newRow("U8 not available") << 5 << 0.5 << hex("ff") << 127.5 << false;
    QTest::newRow("U16 not available") << 6 << 1.0 << hex("ffff") << 65535.0 << false;
    QTest::newRow("U32 not available") << 7 << 1.0 << hex("ffffffff") << 4294967295.0 << false;
    // REAL32 and U64 are not decoded: the result is 0.0 and not ok.
    QTest::newRow("REAL32 not decoded") << 8 << 1.0 << hex("0000a041") << 0.0 << false;
    QTest::newRow("U64 not decoded") << 12 << 1.0 << hex("0100000000000000") << 0.0 << false;
}

void TestMetaDataPointNumeric::decode()
{
    QFETCH(int, type);
    QFETCH(double, gain);
    QFETCH(QByteArray, raw);
    QFETCH(double, value);
    QFETCH(bool, ok);
    auto dp = make(uint32_t(type), gain);
    LogCapture capture;

    // From the bus and from the cache alike.
    m_bench.bus.setValue(Line, Node, Index, 0, raw);
    bool valid = !ok;
    QCOMPARE(dp->getValue(&valid, 0), value);
    QCOMPARE(valid, ok);
    dp->onNewValue(raw);
    valid = !ok;
    QCOMPARE(dp->getValue(&valid, 1), value);
    QCOMPARE(valid, ok);
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestMetaDataPointNumeric::wrongWidth()
{
    auto dp = make(ObdDataType::I32, 1.0);
    LogCapture capture;
    m_bench.bus.setValue(Line, Node, Index, 0, hex("0100"));
    bool ok = true;
    // An I32 needs four bytes, so a two-byte reply gives 0.0, not ok, and one ERROR line from
    // getScaledValue.
    QCOMPARE(dp->getValue(&ok, 0), 0.0);
    QVERIFY(!ok);
    const QStringList lines =
        capture.linesContaining(QStringLiteral("Got 2 bytes at line 0, node 3, idx 3400 subid 0, expected 4"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    QVERIFY(lines.first().contains(QStringLiteral("getScaledValue()")));

    // A failed read is not ok either; the decoder tries the bus once more.
    capture.clear();
    m_bench.bus.clearRecords();
    m_bench.bus.failAllReads = true;
    ok = true;
    QCOMPARE(dp->getValue(&ok, 0), 0.0);
    QVERIFY(!ok);
    QCOMPARE(m_bench.bus.syncReadCount, 2);
    QCOMPARE(capture.count(QStringLiteral("Got 0 bytes")), 1);
}

void TestMetaDataPointNumeric::rangeCheck_data()
{
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<int>("raw");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("warning");
    // I16, gain 0.1, device limits 0 and 800.
    QTest::newRow("maximum") << true << 800 << 80.0 << true << QString();
    QTest::newRow("minimum") << true << 0 << 0.0 << true << QString();
    // 801 scales to 80.1, just above 80: the value is still returned but is not ok, and one
    // warning is logged.
    QTest::newRow("above")
        << true << 801 << 80.1 << false
        << QStringLiteral("Datapoint 3400 0 is out-of-range with value 80.100000, min 0.000000 and max 80.000000");
    QTest::newRow("below")
        << true << -1 << -0.1 << false
        << QStringLiteral("Datapoint 3400 0 is out-of-range with value -0.100000, min 0.000000 and max 80.000000");
    // Without a limits record there is no range check, so 5000 reads as 500.0 and ok.
    QTest::newRow("no record, no check") << false << 5000 << 500.0 << true << QString();
}

void TestMetaDataPointNumeric::rangeCheck()
{
    QFETCH(bool, hasRecord);
    QFETCH(int, raw);
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(QString, warning);
    DatapointProperties record;
    record.minimum = 0;
    record.maximum = 800;
    auto dp = make(ObdDataType::I16, 0.1, hasRecord ? &record : nullptr);
    LogCapture capture;
    // Packs the raw int as two little-endian bytes: 801 becomes 0x21 0x03 and -1 becomes ff ff.
    dp->onNewValue(QByteArray(1, char(raw & 0xFF)) + QByteArray(1, char((raw >> 8) & 0xFF)));
    bool valid = !ok;
    QCOMPARE(dp->getValue(&valid, 1), value);
    QCOMPARE(valid, ok);
    if (warning.isEmpty()) {
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    } else {
        const QStringList lines = capture.linesContaining(warning);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
        // The range warning comes from convertRawValue, and it also appears when the value only
        // comes from the cache.
        QVERIFY(lines.first().contains(QStringLiteral("convertRawValue()")));
    }
}

void TestMetaDataPointNumeric::limits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("gain");
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("increment");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    // Without a record the test expects the defaults 0, 100 and step 1.0, whatever the gain.
    QTest::newRow("no record") << 3 << 0.1 << false << 0 << 0 << 0 << 0.0 << 100.0 << 1.0;
    // The limits are read in the entry's type: 0x9C as I8 is -100, times 0.5 gives -50.0, and the
    // step is the increment 1 times 0.5.
    QTest::newRow("I8 low byte signed") << 2 << 0.5 << true << 0x9C << 0x7F << 1 << -50.0 << 63.5 << 0.5;
    // The same 0x9C as U8 is 156, which gives 78.0, and 0xFF gives 127.5.
    QTest::newRow("U8 low byte unsigned") << 5 << 0.5 << true << 0x9C << 0xFF << 1 << 78.0 << 127.5 << 0.5;
    // 0xFFFF as I16 is -1, which gives -0.1; an increment of 5 with gain 0.1 gives a step of 0.5.
    QTest::newRow("I16") << 3 << 0.1 << true << 0xFFFF << 800 << 5 << -0.1 << 80.0 << 0.5;
    QTest::newRow("U16") << 6 << 1.0 << true << 0 << 0xFFFF << 1 << 0.0 << 65535.0 << 1.0;
    QTest::newRow("I32") << 4 << 1.0 << true << -5 << 5 << 1 << -5.0 << 5.0 << 1.0;
    // A maximum of -1 is read unsigned for U32, giving 4294967295.
    QTest::newRow("U32 unsigned") << 7 << 1.0 << true << 0 << -1 << 1 << 0.0 << 4294967295.0 << 1.0;
}

void TestMetaDataPointNumeric::limits()
{
    QFETCH(int, type);
    QFETCH(double, gain);
    QFETCH(bool, hasRecord);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, increment);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    DatapointProperties record;
    record.minimum = minimum;
    record.maximum = maximum;
    // The record's increment is a byte, so larger increments cannot be tested through it.
    record.increment = uint8_t(increment);
    auto dp = make(uint32_t(type), gain, hasRecord ? &record : nullptr);
    QCOMPARE(dp->getMinValue(), min);
    QCOMPARE(dp->getMaxValue(), max);
    QCOMPARE(dp->getIncrement(), step);
    QCOMPARE(dp->getGain(), gain);
}

void TestMetaDataPointNumeric::arrayCount()
{
    // Sub-index 0 of an array is its element count, one byte, never scaled.
    auto count = make(ObdDataType::U16, 0.5);
    // The array flag is set after make and still takes effect, because the datapoint reads the
    // entry when it decodes.
    m_entry->IsArray = true;
    count->onNewValue(hex("0c"));
    bool ok = false;
    // The count byte 0x0c is 12, and the gain of 0.5 is not applied to it.
    QCOMPARE(count->getValue(&ok, 1), 12.0);
    QVERIFY(ok);

    LogCapture capture;
    count->onNewValue(hex("0c00"));
    QCOMPARE(count->getValue(&ok, 1), 0.0);
    QVERIFY(!ok);
    // A count must be exactly one byte; two bytes log a width error and read as 0.0, not ok.
    QCOMPARE(capture.count(QStringLiteral("Got 2 bytes at line 0, node 3, idx 3400 subid 0, expected 1")), 1);

    // The elements are values of the entry's type.
    auto element = m_bench.make<MetaDataPointNumeric>(m_entry.get(), nullptr, 3);
    element->onNewValue(hex("0c00"));
    // At sub-index 3 the same bytes are a U16 element: 0x000c is 12, times 0.5 gives 6.0.
    QCOMPARE(element->getValue(&ok, 1), 6.0);
    QVERIFY(ok);
}

void TestMetaDataPointNumeric::cachedReadHoldsNoLockOnTheBus()
{
    // With nothing received yet, read mode 1 decodes what the bus holds but
    // is not ok. A value arriving meanwhile must not deadlock the reader.
    auto dp = make(ObdDataType::I16, 0.1);
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    m_bench.bus.setValue(Line, Node, Index, 0, hex("d200"));
    // The hook delivers a new value (0x00d7 = 215) in the middle of the bus read; the test hangs
    // if the read still holds a lock that onNewValue needs.
    m_bench.bus.onRead = [&](const FakeBusQuery::Address &) { dp->onNewValue(hex("d700")); };
    bool ok = true;
    // The read returns the bus bytes 0x00d2 = 210, which gives 21.0, but it is not ok because
    // nothing had been received before the read began.
    QCOMPARE(dp->getValue(&ok, 1), 21.0);
    QVERIFY(!ok);
    QCOMPARE(updated.count(), 1);
    m_bench.bus.onRead = nullptr;

    // The value delivered during the read is now in the cache: 215 × 0.1 = 21.5, ok.
    QCOMPARE(dp->getValue(&ok, 1), 21.5);
    QVERIFY(ok);

    // An asynchronous request fills the cache.
    m_bench.bus.setValue(Line, Node, Index, 0, hex("dc00"));
    dp->requestValueAsync();
    // The asynchronous read of 0x00dc = 220 emits the second signal and caches 22.0.
    QTRY_COMPARE(updated.count(), 2);
    QCOMPARE(dp->getValue(&ok, 1), 22.0);
    QVERIFY(ok);
}

void TestMetaDataPointNumeric::unsupported()
{
    auto dp = make(ObdDataType::I16, 0.1);
    dp->setSupported(false);
    m_bench.bus.setValue(Line, Node, Index, 0, hex("d700"));
    dp->onNewValue(hex("d700"));
    bool ok = true;
    // Unsupported refuses both the bus mode and the cache mode, and no bus read is made.
    QCOMPARE(dp->getValue(&ok, 0), 0.0);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(dp->getValue(&ok, 1), 0.0);
    QVERIFY(!ok);
    QCOMPARE(dp->getValueAsString(0), QStringLiteral("--"));
    QVERIFY(!dp->setValue(1.0));
    dp->setValueAsync(1.0);
    QCoreApplication::processEvents();
    QCOMPARE(m_bench.bus.syncReadCount, 0);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestMetaDataPointNumeric::writes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused
    QTest::addColumn<QString>("warning");
    // 21.25 / 0.5 = 42.5 rounds away from zero to 43 (0x2b); -0.25 / 0.5 = -0.5 rounds to -1
    // (0xff).
    QTest::newRow("half away from zero") << 3 << 0.5 << 21.25 << hex("2b00") << QString();
    QTest::newRow("negative half away from zero") << 2 << 0.5 << -0.25 << hex("ff") << QString();
    QTest::newRow("2.5") << 3 << 1.0 << 2.5 << hex("0300") << QString();
    QTest::newRow("-2.5") << 3 << 1.0 << -2.5 << hex("fdff") << QString();
    // 21.5 / 0.1 gives 215, written little-endian as d7 00.
    QTest::newRow("scaled") << 3 << 0.1 << 21.5 << hex("d700") << QString();
    // -12.8 / 0.1 is -128, the lowest I8, which is written as 0x80 even though it reads back as
    // not available.
    QTest::newRow("I8 lowest") << 2 << 0.1 << -12.8 << hex("80") << QString();
    QTest::newRow("U8 highest") << 5 << 1.0 << 255.0 << hex("ff") << QString();
    QTest::newRow("U32 highest") << 7 << 1.0 << 4294967295.0 << hex("ffffffff") << QString();
    QTest::newRow("I32 lowest") << 4 << 1.0 << -2147483648.0 << hex("00000080") << QString();
    const QString outside =
        QStringLiteral("Datapoint 3400 0 NOT written, because value %1 is outside the range of its type");
    QTest::newRow("U8 overflow") << 5 << 1.0 << 300.0 << QByteArray() << outside.arg("300.000000");
    // 255.5 rounds to 256, which no longer fits a U8, so the write is refused.
    QTest::newRow("U8 rounds over") << 5 << 1.0 << 255.5 << QByteArray() << outside.arg("255.500000");
    QTest::newRow("U16 negative") << 6 << 1.0 << -1.0 << QByteArray() << outside.arg("-1.000000");
    // 3276.8 / 0.1 is 32768, one above the highest I16.
    QTest::newRow("I16 overflow") << 3 << 0.1 << 3276.8 << QByteArray() << outside.arg("3276.800000");
    QTest::newRow("I32 overflow") << 4 << 1.0 << 2147483648.0 << QByteArray() << outside.arg("2147483648.000000");
    QTest::newRow("not a number") << 3 << 1.0 << std::nan("") << QByteArray() << outside.arg("nan");
    // A gain of 0 cannot be divided out, so the write is refused with its own warning.
    QTest::newRow("gain 0") << 5 << 0.0 << 5.0 << QByteArray()
                            << QStringLiteral("Datapoint 3400 0 NOT written, because its gain is 0");
    // REAL32 and U64 writes are refused without any warning.
    QTest::newRow("REAL32") << 8 << 1.0 << 5.0 << QByteArray() << QString();
    QTest::newRow("U64") << 12 << 1.0 << 5.0 << QByteArray() << QString();
}

void TestMetaDataPointNumeric::writes()
{
    QFETCH(int, type);
    QFETCH(double, gain);
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    auto dp = make(uint32_t(type), gain);
    LogCapture capture;

    QCOMPARE(dp->setValue(value), !bytes.isEmpty());
    dp->setValueAsync(value);
    if (bytes.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(m_bench.bus.writes.isEmpty());
    } else {
        QTRY_COMPARE(m_bench.bus.writes.size(), 2);
        // An accepted value is written once by each path, both times with the same bytes at
        // sub-index 0.
        QCOMPARE(m_bench.bus.syncWriteCount, 1);
        QCOMPARE(m_bench.bus.asyncWriteCount, 1);
        for (const FakeBusQuery::Write &write : qAsConst(m_bench.bus.writes)) {
            QCOMPARE(write.address, (FakeBusQuery::Address{Line, Node, Index, 0}));
            QCOMPARE(write.value, bytes);
        }
    }
    if (warning.isEmpty()) {
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    } else {
        const QStringList lines = capture.linesContaining(warning);
        QCOMPARE(lines.size(), 2); // setValue and setValueAsync
        QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
    }
}

void TestMetaDataPointNumeric::failedWriteIsReported()
{
    auto dp = make(ObdDataType::I16, 0.1);
    LogCapture capture;
    m_bench.bus.failAllWrites = true;
    QVERIFY(!dp->setValue(21.5));
    QCOMPARE(capture.count(QStringLiteral("CAN bus write failed: 3 0x3400.0")), 1);
    // With no bus query on the bench's handler, setValue also fails.
    m_bench.handler.setBusQuery(nullptr);
    QVERIFY(!dp->setValue(21.5));
}

void TestMetaDataPointNumeric::texts_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("gain");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QString>("text");
    // With a unit, the text is the scaled value, a space and the unit; °C keeps one decimal even
    // with gain 1, and bar with gain 0.01 shows two.
    QTest::newRow("temperature") << "°C" << 0.1 << hex("d700") << true << "21.5 °C";
    QTest::newRow("temperature without unit") << "°C" << 0.1 << hex("d700") << false << "21.5";
    QTest::newRow("whole degrees keep a decimal") << "°C" << 1.0 << hex("1500") << true << "21.0 °C";
    QTest::newRow("pressure") << "bar" << 0.01 << hex("9600") << true << "1.50 bar";
    QTest::newRow("hours and minutes") << "HoursMinutes" << 0.1 << hex("7b00") << true << "02:03";
    // Without a unit and with gain 1 the value has no decimals.
    QTest::newRow("no unit") << "" << 1.0 << hex("0700") << true << "7";
    // 0x8000 is the I16 not-available value, so the text is "--".
    QTest::newRow("not ok") << "°C" << 0.1 << hex("0080") << true << "--";
}

void TestMetaDataPointNumeric::texts()
{
    QFETCH(QString, unit);
    QFETCH(double, gain);
    QFETCH(QByteArray, raw);
    QFETCH(bool, withUnit);
    QFETCH(QString, text);
    auto dp = make(ObdDataType::I16, gain);
    // The unit is set after make and is read when the text is formatted.
    m_entry->Unit = unit;
    dp->onNewValue(raw);
    QCOMPARE(dp->getValueAsString(withUnit, 1), text);
    // getValueAsString without the flag gives the same text as with the unit.
    if (withUnit)
        QCOMPARE(dp->getValueAsString(1), text);
    // With these arguments getUnit returns the entry's unit unchanged.
    QCOMPARE(dp->getUnit(true, false), unit);
}

void TestMetaDataPointNumeric::kindInterface()
{
    auto dp = make(ObdDataType::U8, 1.0);
    QObject *object = dp.get();
    IMetaDataPointNumeric *numeric = qobject_cast<IMetaDataPointNumeric *>(object);
    QVERIFY(numeric);
    QVERIFY(qobject_cast<IMetaDataPoint *>(object));
    // A numeric datapoint answers to the numeric and base interfaces but not to the enumeration
    // one.
    QVERIFY(!qobject_cast<IMetaDataPointEnum *>(object));
    QCOMPARE(numeric->getObdMetaDataPoint(), m_entry.get());
    QCOMPARE(static_cast<IMetaDataPoint *>(numeric)->getObdMetaDataPoint(), m_entry.get());

    // The unit as shown comes from the dictionary's translations.
    m_entry->Unit = QStringLiteral("h");
    QVERIFY(ObjectDictionaryHelper::getInstance()->loadTranslation(dictionaryTranslation(QStringLiteral("de-DE"))));
    dp->onNewValue(hex("0c"));
    // Under de-DE the unit "h" is shown as "Std.", both on its own and after the value 12.
    QCOMPARE(numeric->getUnit(false, true), QStringLiteral("Std."));
    QCOMPARE(numeric->getValueAsString(true, 1), QStringLiteral("12 Std."));
    // Loads en-GB again, so the German texts set on the shared dictionary helper do not carry
    // over.
    QVERIFY(ObjectDictionaryHelper::getInstance()->loadTranslation(dictionaryTranslation(QStringLiteral("en-GB"))));
}

TAVRINO_TEST_GUILESS_MAIN(TestMetaDataPointNumeric)
#include "tst_metadatapointnumeric.moc"
