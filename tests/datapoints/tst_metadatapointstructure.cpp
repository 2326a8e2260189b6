/*
 * Tests MetaDataPointStructure, whose field layout is looked up by struct name in the sample
 * dictionary that initTestCase opens, so make() works only while that dictionary is open. Values
 * come back as KVOstruct objects bound to the datapoint, which decode each field from the stored
 * bytes. Mode 0 of getValue reads the bus and mode 1 uses the cached bytes. Writes encode a whole
 * KVOstruct back into bytes, synchronously or asynchronously, and an unsupported datapoint reads
 * and writes nothing.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointstructure.h"
#include "dictionary/obdmetadatapoint.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Sample dictionary: burner state (4 bits), modulation (U8 at byte 1) and flow
// temperature (I16, gain 0.1, at bytes 2 and 3).
constexpr uint16_t BurnerStatus = 0x5E00;

} // namespace

class TestMetaDataPointStructure : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void layoutFromTheDictionary();
    void missingLayout();
    void readFromTheBus();
    void cachedRead();
    void unsupported();
    void writes();

private:
    std::unique_ptr<MetaDataPointStructure> make()
    {
        // The datapoint comes from the dictionary entry at BurnerStatus rather than a hand-made
        // entry, so its layout is the dictionary's.
        return m_bench.makeFromDictionary<MetaDataPointStructure, ObdMetaDataPointStructure>(BurnerStatus);
    }

    DataPointBench m_bench{Line, Node};
};

void TestMetaDataPointStructure::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestMetaDataPointStructure::init()
{
    m_bench.setUp();
}

void TestMetaDataPointStructure::cleanup()
{
    m_bench.tearDown();
}

void TestMetaDataPointStructure::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestMetaDataPointStructure::layoutFromTheDictionary()
{
    LogCapture capture;
    auto dp = make();
    QVERIFY(dp);
    const Structure layout = dp->getStructure();
    QCOMPARE(layout.Name, QStringLiteral("BurnerStatus"));
    QCOMPARE(layout.fields.size(), 3);
    QCOMPARE(layout.fields.at(2)->Name, QStringLiteral("FLOW_TEMPERATURE"));
    QCOMPARE(dp->getObdMetaDataPoint()->StructName, QStringLiteral("BurnerStatus"));
    QVERIFY(qobject_cast<IMetaDataPointStructure *>(dp.get()));
    // No value is on the fake bus, so mode 0 gives an empty string, while mode 1 still gives a
    // non-null string from the empty cache.
    QCOMPARE(dp->getValueAsString(0), QStringLiteral(""));
    QVERIFY(!dp->getValueAsString(1).isNull());
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestMetaDataPointStructure::missingLayout()
{
    ObdMetaDataPointStructure entry;
    entry.Index = 0x7777;
    entry.StructName = QStringLiteral("Nowhere");
    LogCapture capture;
    // The constructor looks the layout up at once and logs one ERROR when the name is unknown. The
    // datapoint still works, with an empty layout.
    MetaDataPointStructure dp(&m_bench.node, &m_bench.handler, &entry, nullptr, 0);
    const QStringList lines = capture.linesContaining(QStringLiteral("Error Read Struct from OBD"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    QVERIFY(lines.first().contains(QStringLiteral("datapointmapper.cpp:")));
    QVERIFY(lines.first().contains(QStringLiteral("MetaDataPointStructure()")));
    QVERIFY(dp.getStructure().Name.isEmpty());
    QVERIFY(dp.getStructure().fields.isEmpty());

    dp.onNewValue(hex("0102"));
    bool ok = false;
    // With no fields, the cached bytes give an ok value of size 0. Asking it for field 0 returns
    // null and logs "Bad Index!".
    const KVOstruct value = dp.getValue(&ok, 1);
    QVERIFY(ok);
    QCOMPARE(value.size(), 0);
    capture.clear();
    QCOMPARE(value.getStructField(0), nullptr);
    QCOMPARE(capture.count(QStringLiteral("Bad Index!")), 1);
}

void TestMetaDataPointStructure::readFromTheBus()
{
    auto dp = make();
    // Byte 1, 0x3c, is the modulation 60. Bytes 2 and 3 form the little-endian I16 0xffe6 = -26,
    // and times the gain 0.1 that gives -2.6 °C.
    m_bench.bus.setValue(Line, Node, BurnerStatus, 0, hex("023ce6ff"));
    bool ok = false;
    const KVOstruct value = dp->getValue(&ok, 0);
    QVERIFY(ok);
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    QCOMPARE(value.size(), 3);
    QCOMPARE(value.value(0, true, true), QStringLiteral("Burning"));
    QCOMPARE(value.valueInt(1, nullptr), int64_t(60));
    QCOMPARE(value.value(2, true, true), QStringLiteral("-2.6 °C"));
    QCOMPARE(value.getFieldMin(2), -3276.0);
    QCOMPARE(value.getFieldMax(2), 3276.0);

    // A failed read is not ok, but the value is still bound to the datapoint.
    m_bench.bus.failAllReads = true;
    const KVOstruct failed = dp->getValue(&ok, 0);
    QVERIFY(!ok);
    QCOMPARE(failed.size(), 3);
    // The failed value keeps the three fields of the layout but holds no bytes.
    QCOMPARE(bytesOf(failed), QByteArray());
}

void TestMetaDataPointStructure::cachedRead()
{
    auto dp = make();
    m_bench.bus.setValue(Line, Node, BurnerStatus, 0, hex("013ce6ff"));

    // Nothing received yet: ok, without bytes, so every field read fails.
    bool ok = false;
    // In mode 1 before anything has arrived, getValue reports ok but holds no bytes. Each field
    // read then returns -1, clears ok and logs that byte 0 lies beyond the 0 bytes held.
    KVOstruct value = dp->getValue(&ok, 1);
    QVERIFY(ok);
    QCOMPARE(bytesOf(value), QByteArray());
    LogCapture capture;
    QCOMPARE(value.valueInt(0, &ok), int64_t(-1));
    QVERIFY(!ok);
    QCOMPARE(capture.count(QStringLiteral("requesting invalid data from CANstruct! (byte:0, but only 0 bytes")), 1);

    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    // The asynchronous read fills the cache, and byte 0 then decodes to "Ignition" with no
    // synchronous read.
    dp->requestValueAsync();
    QTRY_COMPARE(updated.count(), 1);
    value = dp->getValue(&ok, 1);
    QVERIFY(ok);
    QCOMPARE(value.value(0, true, false), QStringLiteral("Ignition"));
    QCOMPARE(m_bench.bus.syncReadCount, 0);
}

void TestMetaDataPointStructure::unsupported()
{
    auto dp = make();
    dp->setSupported(false);
    m_bench.bus.setValue(Line, Node, BurnerStatus, 0, hex("023ce6ff"));
    dp->onNewValue(hex("023ce6ff"));
    LogCapture capture;
    bool ok = true;
    KVOstruct value = dp->getValue(&ok, 1);
    // ok is false in mode 1 even though the cache was filled, because the datapoint is
    // unsupported.
    QVERIFY(!ok);
    QCOMPARE(value.size(), 0); // a default value, without datapoint
    QCOMPARE(bytesOf(value), QByteArray());
    dp->getValue(&ok, 0);
    QVERIFY(!ok);
    QCOMPARE(m_bench.bus.syncReadCount, 0);

    // Even a value bound to this datapoint is refused: setValue returns false and the asynchronous
    // write puts nothing on the bus.
    KVOstruct bound(dp.get());
    bound.setValue(1, uint32_t(5));
    QVERIFY(!dp->setValue(bound));
    dp->setValueAsync(bound);
    QCoreApplication::processEvents();
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestMetaDataPointStructure::writes()
{
    auto dp = make();
    m_bench.bus.setValue(Line, Node, BurnerStatus, 0, hex("00000000"));
    bool ok = false;
    // Reading all-zero bytes first gives a KVOstruct bound to the datapoint with all three fields,
    // which the setValue calls then change.
    KVOstruct value = dp->getValue(&ok, 0);
    QVERIFY(ok);
    value.setValue(0, uint32_t(3));
    value.setValue(1, 42.0);
    value.setValue(2, -12.3);
    QVERIFY(dp->setValue(value));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, Node, BurnerStatus, 0}));
    // The 3 goes in byte 0 and 42 becomes 0x2a. -12.3 / 0.1 = -123 = 0xff85, stored low byte first
    // as 85 ff.
    QCOMPARE(m_bench.bus.writes.last().value.toHex(), QByteArray("032a85ff"));

    value.setValue(1, 7.0);
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    // The asynchronous write reaches the bus and emits valueUpdated, after which mode 1 reads 7
    // from the cache.
    dp->setValueAsync(value);
    QTRY_COMPARE(updated.count(), 1);
    QCOMPARE(m_bench.bus.writes.last().value.toHex(), QByteArray("030785ff"));
    QCOMPARE(dp->getValue(&ok, 1).valueInt(1, nullptr), int64_t(7));

    m_bench.bus.failAllWrites = true;
    QVERIFY(!dp->setValue(value));
}

TAVRINO_TEST_GUILESS_MAIN(TestMetaDataPointStructure)
#include "tst_metadatapointstructure.moc"
