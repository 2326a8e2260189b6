/*
 * Checks the enumeration datapoint against a fake bus held by a bench. Each test builds a
 * datapoint for a dictionary index through make, puts bytes on the bus or into the datapoint's
 * cache, then checks the value, the texts, the writes and the log lines. The sample dictionary is
 * opened once for the whole case. init and cleanup set the bench up and tear it down around every
 * test. In these tests a read with mode 0 asks the bus, while mode 1 answers only from what
 * onNewValue or an asynchronous request delivered. The scratch-pad tests wrap a datapoint in a
 * buffer that keeps an edit until commit writes it.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointenumscratchpad.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <typeinfo>

namespace {

// Sample dictionary: zone mode (Schedule, Manual, Frost protection) and gas
// type (Not selected, Natural gas G20, Natural gas G25, Propane G31).
constexpr uint16_t ZoneMode = 0x3403;
constexpr uint16_t GasType = 0x222C;

} // namespace

class TestMetaDataPointEnum : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void read_data();
    void read();
    void cachedRead();
    void unsupported();
    void texts();
    void writeByValue();
    void writeByText_data();
    void writeByText();
    void scratchPadEditsUntilCommit();
    void scratchPadCommitsOnlyAKnownValue();
    void scratchPadAsynchronousAccessIsNotBuffered();
    void scratchPadNeedsAnEnumeration();

private:
    // Builds an enumeration datapoint for a dictionary index; passing a limits record enables the
    // bounds check and the filtered text list, while nullptr leaves both off.
    std::unique_ptr<MetaDataPointEnum> make(uint16_t index, const DatapointProperties *properties = nullptr)
    {
        return m_bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(index, properties);
    }

    // The bench owns the fake bus whose seeded values, write list and read/write counters the
    // tests inspect.
    DataPointBench m_bench{Line, Node};
};

void TestMetaDataPointEnum::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestMetaDataPointEnum::init()
{
    m_bench.setUp();
}

void TestMetaDataPointEnum::cleanup()
{
    m_bench.tearDown();
}

void TestMetaDataPointEnum::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestMetaDataPointEnum::read_data()
{
    QTest::addColumn<QByteArray>("raw"); // empty: the read fails
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    // Value 1 is the second text of the zone mode list, so it reads as "Manual"; an unlisted 7 is
    // still ok and its text is the number itself.
    QTest::newRow("listed") << hex("01") << false << 0 << 0 << 1 << true << "Manual";
    QTest::newRow("not listed") << hex("07") << false << 0 << 0 << 7 << true << "7";
    // The test expects 0xff to be no value: the result is 0 and not ok, even without a limits
    // record.
    QTest::newRow("no value") << hex("ff") << false << 0 << 0 << 0 << false << QString();
    QTest::newRow("within bounds") << hex("02") << true << 1 << 2 << 2 << true << "Frost protection";
    // Out-of-bounds bytes still return their number (0 or 3) but are not ok and have no text.
    QTest::newRow("below bounds") << hex("00") << true << 1 << 2 << 0 << false << QString();
    QTest::newRow("above bounds") << hex("03") << true << 1 << 2 << 3 << false << QString();
    // Bounds compare unsigned: a minimum with the top bit set is above all.
    QTest::newRow("negative minimum") << hex("01") << true << int(0x80000000) << 255 << 1 << false << QString();
    // A two-byte reply for a one-byte enumeration is a width error: 0, not ok and a log line.
    QTest::newRow("two bytes") << hex("0100") << false << 0 << 0 << 0 << false << QString();
    // An empty raw means nothing is seeded, so the synchronous read fails.
    QTest::newRow("failed read") << QByteArray() << false << 0 << 0 << 0 << false << QString();
}

void TestMetaDataPointEnum::read()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, hasRecord);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    DatapointProperties record;
    record.minimum = minimum;
    record.maximum = maximum;
    auto dp = make(ZoneMode, hasRecord ? &record : nullptr);
    QVERIFY(dp);
    // Only non-empty rows seed the bus; the "failed read" row relies on the bus having nothing at
    // this address.
    if (!raw.isEmpty())
        m_bench.bus.setValue(Line, Node, ZoneMode, 0, raw);

    LogCapture capture;
    // valid starts as the opposite of the expected result, so the compare proves getValue actually
    // wrote it.
    bool valid = !ok;
    QCOMPARE(int(dp->getValue(&valid, 0)), value);
    QCOMPARE(valid, ok);
    QCOMPARE(dp->getValueDescription(0), text);
    // When the read is not ok, getValueAsString returns "--" while getValueDescription returns an
    // empty string.
    QCOMPARE(dp->getValueAsString(0), ok ? text : QStringLiteral("--"));
    // Each of the three mode-0 calls above reads the bus again, so a two-byte reply logs the width
    // error three times; every other row, including out-of-bounds ones, must log nothing.
    if (raw.size() == 2)
        QCOMPARE(capture.count(QStringLiteral("Got 2 bytes at line 0, node 3, idx 3403 subid 0, expected 1")), 3);
    else
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestMetaDataPointEnum::cachedRead()
{
    auto dp = make(ZoneMode);
    m_bench.bus.setValue(Line, Node, ZoneMode, 0, hex("01"));

    // Nothing received yet is no value.
    bool ok = true;
    // The bus holds 01, but mode 1 never reads it: with nothing received the answer is 0 and not
    // ok.
    QCOMPARE(int(dp->getValue(&ok, 1)), 0);
    QVERIFY(!ok);
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("--"));

    dp->onNewValue(hex("02"));
    QCOMPARE(int(dp->getValue(&ok, 1)), 2);
    QVERIFY(ok);
    QCOMPARE(dp->getValueDescription(1), QStringLiteral("Frost protection"));
    // No synchronous read happened, so the value 2 came from the cache that onNewValue filled.
    QCOMPARE(m_bench.bus.syncReadCount, 0);

    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    // The asynchronous request fetches the 01 on the bus, emits valueUpdated once and replaces the
    // cached 2, so the text becomes "Manual".
    dp->requestValueAsync();
    QTRY_COMPARE(updated.count(), 1);
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("Manual"));
}

void TestMetaDataPointEnum::unsupported()
{
    auto dp = make(ZoneMode);
    // Once unsupported, every read, text and write is refused even though both the bus and the
    // cache hold 01.
    dp->setSupported(false);
    m_bench.bus.setValue(Line, Node, ZoneMode, 0, hex("01"));
    dp->onNewValue(hex("01"));
    bool ok = true;
    QCOMPARE(int(dp->getValue(&ok, 0)), 0);
    QVERIFY(!ok);
    QCOMPARE(dp->getValueDescription(1), QString());
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("--"));
    QVERIFY(!dp->setValue(uint8_t(1)));
    QVERIFY(!dp->setValue(QStringLiteral("Manual")));
    dp->setValueAsync(uint8_t(1));
    dp->setValueAsync(QStringLiteral("Manual"));
    // Lets any queued asynchronous write run, so the empty write list below really shows that
    // nothing was sent.
    QCoreApplication::processEvents();
    QCOMPARE(m_bench.bus.syncReadCount, 0);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestMetaDataPointEnum::texts()
{
    auto dp = make(ZoneMode);
    QCOMPARE(dp->getDescriptionOfValue(1), QStringLiteral("Manual"));
    QCOMPARE(dp->getDescriptionOfValue(7), QStringLiteral("7"));

    const QStringList all{"Schedule", "Manual", "Frost protection"};
    // Without a limits record the test expects -1 and 255 as the limits.
    QCOMPARE(dp->getMinValue(), -1);
    QCOMPARE(dp->getMaxValue(), 255);
    // The argument true asks for every text; false filters by the record's bounds, which keep all
    // three texts when there is no record.
    QCOMPARE(dp->getValueDescriptions(false), all);
    QCOMPARE(dp->getValueDescriptions(true), all);

    DatapointProperties record;
    record.minimum = 1;
    record.maximum = 2;
    dp->setDatapointProperties(&record);
    // With bounds 1 to 2, the filtered list drops "Schedule" (value 0).
    QCOMPARE(dp->getValueDescriptions(false), (QStringList{"Manual", "Frost protection"}));
    QCOMPARE(dp->getValueDescriptions(true), all);
    // The datapoint sees later changes to the record it was given, so the record must stay alive
    // as long as the datapoint uses it.
    record.minimum = int(0x80000000);
    QCOMPARE(dp->getMinValue(), int32_t(0x80000000));
}

void TestMetaDataPointEnum::writeByValue()
{
    auto dp = make(ZoneMode);
    dp->onNewValue(hex("00"));
    QVERIFY(dp->setValue(uint8_t(2)));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    // A synchronous write sends one byte to sub-index 0 of the datapoint's own address.
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, Node, ZoneMode, 0}));
    QCOMPARE(m_bench.bus.writes.last().value, hex("02"));
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("Schedule")); // the cache waits for the device

    dp->setValueAsync(uint8_t(1));
    // The asynchronous write also writes through, and the cache follows once the fake bus answers.
    QTRY_COMPARE(dp->getValueAsString(1), QStringLiteral("Manual"));
    QCOMPARE(m_bench.bus.writes.last().value, hex("01"));

    LogCapture capture;
    m_bench.bus.failAllWrites = true;
    QVERIFY(!dp->setValue(uint8_t(2)));
    // A failed write makes setValue return false and logs node and index once.
    QCOMPARE(capture.count(QStringLiteral("CAN bus write failed: 3 0x3403.0")), 1);
}

void TestMetaDataPointEnum::writeByText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused
    QTest::newRow("listed") << "Frost protection" << hex("02");
    // Text matching is exact: a different letter case, a text from another enumeration and an
    // empty text are all refused.
    QTest::newRow("other letter case") << "manual" << QByteArray();
    QTest::newRow("text of another enumeration") << "On" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestMetaDataPointEnum::writeByText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    auto dp = make(ZoneMode);
    LogCapture capture;
    // Both the synchronous and the asynchronous path are tried with the same text.
    QCOMPARE(dp->setValue(text), !bytes.isEmpty());
    dp->setValueAsync(text);
    if (bytes.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(m_bench.bus.writes.isEmpty());
        const QString warning = QStringLiteral("Enum (0x3403.0) NOT written, because description is invalid: ") + text;
        const QStringList lines = capture.linesContaining(warning);
        // A refused text logs one warning per path: the first comes from setValue in
        // datapointmapper.cpp at WARNING level, the second from setValueAsync.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).contains(QStringLiteral("datapointmapper.cpp:")));
        QVERIFY(lines.at(0).contains(QStringLiteral("setValue()")));
        QVERIFY(lines.at(1).contains(QStringLiteral("setValueAsync()")));
        QVERIFY(lines.at(0).contains(QStringLiteral("WARNING")));
    } else {
        // An accepted text is written twice with the same byte, once by each path, and logs
        // nothing.
        QTRY_COMPARE(m_bench.bus.writes.size(), 2);
        QCOMPARE(m_bench.bus.writes.at(0).value, bytes);
        QCOMPARE(m_bench.bus.writes.at(1).value, bytes);
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    }
}

void TestMetaDataPointEnum::scratchPadEditsUntilCommit()
{
    auto gasType = make(GasType);
    m_bench.bus.setValue(Line, Node, GasType, 0, hex("02"));
    // The pad wraps the gas type datapoint and reports the same index.
    MetaDataPointEnumScratchPad pad(gasType.get());
    QVERIFY(qobject_cast<IMetaDataPointEnumScratchPad *>(&pad));
    QCOMPARE(pad.getIndex(), GasType);

    // The first read loads the buffer; later ones use it.
    bool ok = false;
    QCOMPARE(int(pad.getValue(&ok, 0)), 2);
    QVERIFY(ok);
    QCOMPARE(pad.getValueAsString(0), QStringLiteral("Natural gas G25"));
    // One synchronous read loaded the buffer; getValueAsString answered from it without reading
    // again.
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    QVERIFY(!pad.hasPendingChanges());

    // Setting by text only changes the buffer: it marks the edit pending and sends nothing.
    QVERIFY(pad.setValue(QStringLiteral("Propane G31")));
    QVERIFY(pad.hasPendingChanges());
    QCOMPARE(pad.getValueDescription(0), QStringLiteral("Propane G31"));
    QVERIFY(m_bench.bus.writes.isEmpty());

    QVERIFY(pad.commit());
    QVERIFY(!pad.hasPendingChanges());
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, Node, GasType, 0}));
    // Propane G31 is the fourth text of the gas type list, so commit writes value 3 and clears the
    // pending flag.
    QCOMPARE(m_bench.bus.writes.last().value, hex("03"));

    // Loading again drops an edit.
    QVERIFY(pad.setValue(uint8_t(1)));
    // loadBuffer rereads the device, which now holds the committed 3; the edit to 1 is discarded
    // without a write.
    QCOMPARE(pad.loadBuffer(), QStringLiteral("Propane G31"));
    QVERIFY(!pad.hasPendingChanges());
    QCOMPARE(m_bench.bus.writes.size(), 1);

    // A text that no value carries is refused and leaves the buffer.
    LogCapture capture;
    QVERIFY(!pad.setValue(QStringLiteral("Hydrogen")));
    QVERIFY(!pad.hasPendingChanges());
    QCOMPARE(capture.count(QStringLiteral("Enum (0x222c.0) NOT written, because description is invalid: Hydrogen")), 1);
}

void TestMetaDataPointEnum::scratchPadCommitsOnlyAKnownValue()
{
    auto gasType = make(GasType);
    LogCapture capture;
    const QString refused = QStringLiteral("Enum (0x222c.0) NOT written, because no value was read or set");

    // Never loaded: nothing to write.
    {
        MetaDataPointEnumScratchPad pad(gasType.get());
        // A pad that was never loaded or set has nothing to commit and logs the refusal.
        QVERIFY(!pad.commit());
        QCOMPARE(capture.count(refused), 1);
    }

    // The device could not be read: the buffer is no device value.
    m_bench.bus.failAllReads = true;
    MetaDataPointEnumScratchPad pad(gasType.get());
    bool ok = false;
    // The failed read leaves the buffer without a device value: 0, not ok, no text, and commit is
    // refused.
    QCOMPARE(int(pad.getValue(&ok, 0)), 0);
    QVERIFY(!ok);
    QVERIFY(pad.getValueDescription(0).isEmpty());
    QVERIFY(!pad.commit());
    QCOMPARE(capture.count(refused), 2);
    QVERIFY(m_bench.bus.writes.isEmpty());

    // A choice of the user is written.
    QVERIFY(pad.setValue(uint8_t(1)));
    QCOMPARE(int(pad.getValue(&ok, 0)), 1);
    QVERIFY(ok);
    QVERIFY(pad.commit());
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().value, hex("01"));

    // A reload that fails makes the buffer stale again: no text, not ok.
    QVERIFY(pad.loadBuffer().isEmpty());
    pad.getValue(&ok, 0);
    QVERIFY(!ok);
    QVERIFY(!pad.commit());
    QCOMPARE(m_bench.bus.writes.size(), 1);

    // A read value can be written back unchanged; the outcome is reported.
    m_bench.bus.failAllReads = false;
    m_bench.bus.setValue(Line, Node, GasType, 0, hex("02"));
    QCOMPARE(pad.loadBuffer(), QStringLiteral("Natural gas G25"));
    // Committing a value that was just read still writes it back.
    QVERIFY(pad.commit());
    QCOMPARE(m_bench.bus.writes.last().value, hex("02"));
    QVERIFY(pad.setValue(uint8_t(3)));
    m_bench.bus.failAllWrites = true;
    // When the write fails, commit returns false, yet the edit is no longer pending.
    QVERIFY(!pad.commit());
    QVERIFY(!pad.hasPendingChanges());
}

void TestMetaDataPointEnum::scratchPadAsynchronousAccessIsNotBuffered()
{
    auto gasType = make(GasType);
    m_bench.bus.setValue(Line, Node, GasType, 0, hex("01"));
    MetaDataPointEnumScratchPad pad(gasType.get());
    QCOMPARE(pad.loadBuffer(), QStringLiteral("Natural gas G20"));

    // Asynchronous writes bypass the buffer and go straight to the bus.
    pad.setValueAsync(uint8_t(3));
    QTRY_COMPARE(m_bench.bus.asyncWriteCount, 1);
    QCOMPARE(m_bench.bus.writes.last().value, hex("03"));
    bool ok = false;
    // The buffer still holds the loaded 1, and nothing is pending.
    QCOMPARE(int(pad.getValue(&ok, 1)), 1);
    QVERIFY(!pad.hasPendingChanges());
    // The underlying datapoint shares the address and sees the write.
    QTRY_COMPARE(gasType->getValueAsString(1), QStringLiteral("Propane G31"));
}

void TestMetaDataPointEnum::scratchPadNeedsAnEnumeration()
{
    // Building a pad without an enumeration datapoint must throw std::bad_cast.
    QVERIFY_EXCEPTION_THROWN(MetaDataPointEnumScratchPad pad(nullptr), std::bad_cast);
}

TAVRINO_TEST_GUILESS_MAIN(TestMetaDataPointEnum)
#include "tst_metadatapointenum.moc"
