/*
 * Tests MetaDataPointTimestamp, which maps six bus bytes to a KVODate. The first four bytes,
 * little-endian, hold the milliseconds of the day and the last two the day count since 1 January
 * 1984. Mode 0 of getValue reads the bus synchronously and mode 1 decodes the cached bytes. Both
 * set the ok flag, which is false for wrong lengths, failed reads and values with no counted bits.
 * getValueAsString always reads the bus and formats with the default locale that initTestCase
 * sets, giving translatable "NOT_SET" text when there is no date.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointtimestamp.h"
#include "dictionary/obdmetadatapoint.h"
#include "kvodates.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// 2024-03-31 14:05:09: 50709000 ms, day 14700 since 1 January 1984.
const char *const Sunday = "08c205036c39";

} // namespace

class TestMetaDataPointTimestamp : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;
    // Index of the timestamp entry; init() copies it into m_entry.
    static constexpr uint16_t SystemTime = 0x3042;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void read_data();
    void read();
    void emptyCacheIsNoValue();
    void asynchronousRead();
    void valueText();
    void writes_data();
    void writes();
    void unsupported();

private:
    std::unique_ptr<MetaDataPointTimestamp> make() { return m_bench.make<MetaDataPointTimestamp>(&m_entry); }

    DataPointBench m_bench{Line, Node};
    ObdMetaDataPointTimestamp m_entry;
};

void TestMetaDataPointTimestamp::initTestCase()
{
    // The expected text "31/03/2024 14:05" depends on this locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestMetaDataPointTimestamp::init()
{
    m_bench.setUp();
    m_entry.Index = SystemTime;
}

void TestMetaDataPointTimestamp::cleanup()
{
    m_bench.tearDown();
}

void TestMetaDataPointTimestamp::read_data()
{
    QTest::addColumn<QByteArray>("raw"); // null: the read fails
    QTest::addColumn<KVODate>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("date and time") << hex(Sunday) << kvoDate(2024, 3, 31, 14, 5, 9) << true;
    // 30 75 00 00 is 0x7530 = 30000 ms, or 30 seconds, on day 0, the first day of 1984.
    QTest::newRow("first day, seconds only") << hex("307500000000") << kvoDate(1984, 1, 1, 0, 0, 30) << true;
    // All-zero bytes mean no date, so the result is a default KVODate with ok false.
    QTest::newRow("six zero bytes") << hex("000000000000") << KVODate() << false;
    // The top four bits of the milliseconds are not part of the value.
    QTest::newRow("only ignored bits") << hex("000000f00000") << KVODate() << false;
    // Any length other than six bytes gives no value, and nothing is logged.
    QTest::newRow("five bytes") << hex("08c205036c") << KVODate() << false;
    QTest::newRow("seven bytes") << hex("08c205036c3900") << KVODate() << false;
    QTest::newRow("failed read") << QByteArray() << KVODate() << false;
}

void TestMetaDataPointTimestamp::read()
{
    QFETCH(QByteArray, raw);
    QFETCH(KVODate, value);
    QFETCH(bool, ok);
    auto dp = make();
    if (!raw.isNull())
        m_bench.bus.setValue(Line, Node, SystemTime, 0, raw);

    LogCapture capture;
    // ok starts opposite to the expected flag, so the test shows that getValue sets it both to
    // true and to false.
    bool valid = !ok;
    QCOMPARE(dp->getValue(&valid, 0), value);
    QCOMPARE(valid, ok);
    QCOMPARE(m_bench.bus.syncReadCount, 1);

    dp->onNewValue(raw);
    valid = !ok;
    QCOMPARE(dp->getValue(&valid, 1), value);
    QCOMPARE(valid, ok);
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    // No row logs anything, bad lengths and failed reads included.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestMetaDataPointTimestamp::emptyCacheIsNoValue()
{
    auto dp = make();
    m_bench.bus.setValue(Line, Node, SystemTime, 0, hex(Sunday));
    bool ok = true;
    // With nothing cached, mode 1 gives no value and ok false, and it does not fall back to a bus
    // read.
    QCOMPARE(dp->getValue(&ok, 1), KVODate());
    QVERIFY(!ok);
    QCOMPARE(m_bench.bus.syncReadCount, 0);
}

void TestMetaDataPointTimestamp::asynchronousRead()
{
    auto dp = make();
    // Casting through QObject checks that the class declares IMetaDataPointTimestamp as a Qt
    // interface.
    QVERIFY(qobject_cast<IMetaDataPointTimestamp *>(static_cast<QObject *>(dp.get())));
    m_bench.bus.setValue(Line, Node, SystemTime, 0, hex(Sunday));
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    dp->requestValueAsync();
    QTRY_COMPARE(updated.count(), 1);
    bool ok = false;
    QCOMPARE(dp->getValue(&ok, 1), kvoDate(2024, 3, 31, 14, 5, 9));
    QVERIFY(ok);
    QCOMPARE(m_bench.bus.syncReadCount, 0);
}

void TestMetaDataPointTimestamp::valueText()
{
    auto dp = make();
    // Always read now, whatever the cache holds.
    dp->onNewValue(hex(Sunday));
    m_bench.bus.setValue(Line, Node, SystemTime, 0, hex("000000000000"));
    // The cache holds a valid date, yet the zero bytes on the bus decide the result. Without a
    // translator the text for no date is "NOT_SET".
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("NOT_SET"));
    QCOMPARE(m_bench.bus.syncReadCount, 1);

    const QString bundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
    // The compiled translations are registered only for this block. With the en_GB translator
    // installed the same case reads "Not set", and a failed read gives that text too.
    QVERIFY(QResource::registerResource(bundle));
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(dp->getValueAsString(0), QStringLiteral("Not set"));
        m_bench.bus.failAllReads = true;
        QCOMPARE(dp->getValueAsString(0), QStringLiteral("Not set"));
        QCoreApplication::removeTranslator(&translator);
    }
    QVERIFY(QResource::unregisterResource(bundle));

    m_bench.bus.failAllReads = false;
    m_bench.bus.setValue(Line, Node, SystemTime, 0, hex(Sunday));
    // UK formatting gives day/month/year and hours:minutes, with the seconds dropped.
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("31/03/2024 14:05"));
}

void TestMetaDataPointTimestamp::writes_data()
{
    QTest::addColumn<KVODate>("value");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("readsBack");
    QTest::newRow("date and time") << kvoDate(2024, 3, 31, 14, 5, 9) << hex(Sunday) << true;
    // Dates not after the start of 1984, and a default KVODate, are written as six zero bytes.
    // Since zero bytes mean no date, they read back not ok.
    QTest::newRow("before 1984") << kvoDate(1983, 12, 31, 23, 59, 59) << hex("000000000000") << false;
    QTest::newRow("start of 1984") << kvoDate(1984, 1, 1, 0, 0, 0) << hex("000000000000") << false;
    QTest::newRow("not set") << KVODate() << hex("000000000000") << false;
}

void TestMetaDataPointTimestamp::writes()
{
    QFETCH(KVODate, value);
    QFETCH(QByteArray, raw);
    QFETCH(bool, readsBack);
    auto dp = make();

    // A synchronous write succeeds and reaches the bus even for these rows.
    QVERIFY(dp->setValue(value));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, Node, SystemTime, 0}));
    QCOMPARE(m_bench.bus.writes.last().value, raw);
    bool ok = !readsBack;
    QCOMPARE(dp->getValue(&ok, 0), readsBack ? value : KVODate());
    QCOMPARE(ok, readsBack);

    // Unlike the string datapoint, the asynchronous write sends the same bytes as the synchronous
    // one.
    dp->setValueAsync(value);
    QTRY_COMPARE(m_bench.bus.writes.size(), 2);
    QCOMPARE(m_bench.bus.writes.last().value, raw);

    m_bench.bus.failAllWrites = true;
    QVERIFY(!dp->setValue(value));
}

void TestMetaDataPointTimestamp::unsupported()
{
    auto dp = make();
    dp->setSupported(false);
    m_bench.bus.setValue(Line, Node, SystemTime, 0, hex(Sunday));
    dp->onNewValue(hex(Sunday));

    LogCapture capture;
    // Both modes give no value and ok false, though the bus and the cache hold a valid date.
    for (int mode : {0, 1}) {
        bool ok = true;
        QCOMPARE(dp->getValue(&ok, mode), KVODate());
        QVERIFY(!ok);
    }
    // The text for no date comes back without any bus read.
    QCOMPARE(dp->getValueAsString(0), QStringLiteral("NOT_SET"));
    QVERIFY(!dp->setValue(kvoDate(2024, 3, 31, 14, 5, 9)));
    dp->setValueAsync(kvoDate(2024, 3, 31, 14, 5, 9));
    QCoreApplication::processEvents();
    QCOMPARE(m_bench.bus.syncReadCount, 0);
    QVERIFY(m_bench.bus.writes.isEmpty());
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

TAVRINO_TEST_GUILESS_MAIN(TestMetaDataPointTimestamp)
#include "tst_metadatapointtimestamp.moc"
