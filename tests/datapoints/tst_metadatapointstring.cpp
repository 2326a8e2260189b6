/*
 * Tests MetaDataPointString against the fake bus of a DataPointBench. Each test builds the
 * datapoint from m_entry, whose index init() sets, with or without a DatapointProperties record,
 * and checks what reaches the bus and the cache. Mode 0 of getValue reads the bus synchronously
 * and is counted in syncReadCount. Mode 1 decodes whatever bytes onNewValue or an asynchronous
 * read left in the cache. Text is decoded as UTF-8 up to the first NUL, writes are cut to fit the
 * record's maxLength, and an unsupported datapoint neither reads, writes nor logs.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointstring.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Index of the string entry; init() copies it into m_entry before every test.
constexpr uint16_t ZoneName = 0x340F;

} // namespace

class TestMetaDataPointString : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;

private slots:
    void init();
    void cleanup();

    void read_data();
    void read();
    void asynchronousRead();
    void valueTextIsTrimmedAndReadNow();
    void writes();
    void shortening_data();
    void shortening();
    void noRoomAtAll();
    void unsupported();

private:
    // Builds a fresh datapoint for m_entry on the bench; with no properties record the maximum
    // length is -1, so nothing is shortened.
    std::unique_ptr<MetaDataPointString> make(const DatapointProperties *properties = nullptr)
    {
        return m_bench.make<MetaDataPointString>(&m_entry, properties);
    }

    DataPointBench m_bench{Line, Node};
    ObdMetaDataPointString m_entry;
};

void TestMetaDataPointString::init()
{
    m_bench.setUp();
    m_entry.Index = ZoneName;
}

void TestMetaDataPointString::cleanup()
{
    m_bench.tearDown();
}

void TestMetaDataPointString::read_data()
{
    QTest::addColumn<QByteArray>("raw"); // null: the read fails
    QTest::addColumn<QString>("text");
    // Bytes after the first NUL are dropped, so five bytes give "AB". With no NUL every byte
    // counts, and invalid UTF-8 becomes U+FFFD rather than failing the read.
    QTest::newRow("ends at NUL") << hex("4142004344") << "AB";
    QTest::newRow("no NUL") << hex("414243") << "ABC";
    QTest::newRow("two-byte character") << hex("c3a9") << QStringLiteral("\u00e9");
    QTest::newRow("four-byte character") << hex("f09f9880") << QStringLiteral("\U0001F600");
    QTest::newRow("invalid UTF-8") << hex("41ff42") << QStringLiteral("A\ufffdB");
    QTest::newRow("NUL first") << hex("004142") << "";
    QTest::newRow("failed read") << QByteArray() << "";
}

void TestMetaDataPointString::read()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    auto dp = make();
    // Only rows with bytes put a value on the bus. The failed row still counts one synchronous
    // read and gives an empty string.
    if (!raw.isNull())
        m_bench.bus.setValue(Line, Node, ZoneName, 0, raw);

    // Mode 0 always goes to the bus, so syncReadCount is 1 whatever the row holds.
    QCOMPARE(dp->getValue(0), text);
    QCOMPARE(m_bench.bus.syncReadCount, 1);

    // The cached value decodes the same way, without a bus read.
    dp->onNewValue(raw);
    QCOMPARE(dp->getValue(1), text);
    QCOMPARE(m_bench.bus.syncReadCount, 1);
}

void TestMetaDataPointString::asynchronousRead()
{
    auto dp = make();
    // Casting through QObject checks that the class declares IMetaDataPointString as a Qt
    // interface, so qobject_cast finds the same pointer a static cast gives.
    QCOMPARE(qobject_cast<IMetaDataPointString *>(static_cast<QObject *>(dp.get())),
             static_cast<IMetaDataPointString *>(dp.get()));
    // Before any value arrives, the cache decodes to a null QString, not just an empty one.
    QCOMPARE(dp->getValue(1), QString());
    m_bench.bus.setValue(Line, Node, ZoneName, 0, hex("4b69746368656e00"));
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    // The asynchronous request fills the cache and emits valueUpdated once while syncReadCount
    // stays 0, so it takes a different bus path.
    dp->requestValueAsync();
    QTRY_COMPARE(updated.count(), 1);
    QCOMPARE(dp->getValue(1), QStringLiteral("Kitchen"));
    QCOMPARE(m_bench.bus.syncReadCount, 0);
}

void TestMetaDataPointString::valueTextIsTrimmedAndReadNow()
{
    auto dp = make();
    // The cache holds other text, so getting "Living room" shows that getValueAsString reads the
    // bus even in mode 1.
    dp->onNewValue(QByteArray("cached"));
    // The explicit length keeps all 15 characters, the leading spaces and trailing tab included;
    // the decoded text is then trimmed.
    m_bench.bus.setValue(Line, Node, ZoneName, 0, QByteArray("  Living room \t", 15) + '\0');
    QCOMPARE(dp->getValueAsString(1), QStringLiteral("Living room"));
    QCOMPARE(m_bench.bus.syncReadCount, 1);
}

void TestMetaDataPointString::writes()
{
    auto dp = make();
    // Without a properties record the datapoint reports -1, meaning no limit.
    QCOMPARE(dp->getMaxLength(), -1);

    // Synchronous writes end the text with one NUL and leave the cache alone.
    QVERIFY(dp->setValue(QStringLiteral("abc")));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, Node, ZoneName, 0}));
    QCOMPARE(m_bench.bus.writes.last().value, hex("61626300"));
    QCOMPARE(dp->getValue(1), QString());

    // A NUL inside the text ends it.
    QVERIFY(dp->setValue(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")));
    // Only 61 62 00 is written: the embedded NUL ends the text and no second NUL follows it.
    QCOMPARE(m_bench.bus.writes.last().value, hex("616200"));

    // Asynchronous writes send the text alone.
    dp->setValueAsync(QStringLiteral("abc"));
    // The asynchronous write is the third one, and unlike a synchronous write it also updates the
    // cache.
    QTRY_COMPARE(m_bench.bus.writes.size(), 3);
    QCOMPARE(m_bench.bus.writes.last().value, hex("616263"));
    QTRY_COMPARE(dp->getValue(1), QStringLiteral("abc"));

    // setValue returns false both when the bus fails writes and when the handler has no bus query
    // at all.
    m_bench.bus.failAllWrites = true;
    QVERIFY(!dp->setValue(QStringLiteral("abc")));
    m_bench.handler.setBusQuery(nullptr);
    QVERIFY(!dp->setValue(QStringLiteral("abc")));
}

void TestMetaDataPointString::shortening_data()
{
    QTest::addColumn<int>("limit"); // -1: no properties record
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const QString pair = QStringLiteral("\U0001F600"); // four bytes, two code units
    QTest::newRow("no record") << -1 << QString(300, 'x') << QString(300, 'x');
    QTest::newRow("fits") << 4 << "abc"
                          << "abc";
    // The limit counts the NUL: limit 4 leaves 3 bytes of text, so "abcd" loses its last letter.
    QTest::newRow("one too long") << 4 << "abcd"
                                  << "abc";
    QTest::newRow("much too long") << 4 << "abcdefghij"
                                   << "abc";
    QTest::newRow("two-byte character counts two") << 4 << QStringLiteral("ab\u00e9") << "ab";
    QTest::newRow("two-byte character fits") << 5 << QStringLiteral("ab\u00e9") << QStringLiteral("ab\u00e9");
    QTest::newRow("limit 1 leaves nothing") << 1 << "a"
                                            << "";
    // "a" plus the pair is 5 bytes, but limit 5 leaves 4, so the whole pair goes while limit 6
    // keeps it. Limit 8 leaves 7 bytes for two 4-byte characters and keeps one.
    QTest::newRow("pair dropped whole") << 5 << QStringLiteral("a") + pair << "a";
    QTest::newRow("pair fits") << 6 << QStringLiteral("a") + pair << QStringLiteral("a") + pair;
    QTest::newRow("pair after pair") << 8 << pair + pair << pair;
    // 255 is the largest value the uint8_t maxLength holds, leaving 254 bytes for text.
    QTest::newRow("largest limit") << 255 << QString(300, 'x') << QString(254, 'x');
}

void TestMetaDataPointString::shortening()
{
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(QString, written);
    DatapointProperties record;
    // qMax only keeps the cast from wrapping a negative limit; the no-record row passes no record
    // at all.
    record.maxLength = uint8_t(qMax(limit, 0));
    auto dp = make(limit < 0 ? nullptr : &record);
    QCOMPARE(dp->getMaxLength(), limit);

    LogCapture capture;
    // convertValue, setValue and setValueAsync all shorten the same way. The synchronous write
    // then adds a NUL after the shortened text, and the asynchronous one does not.
    QCOMPARE(dp->convertValue(text), written);
    QVERIFY(dp->setValue(text));
    QCOMPARE(m_bench.bus.writes.last().value, written.toUtf8() + '\0');
    dp->setValueAsync(text);
    QTRY_COMPARE(m_bench.bus.writes.size(), 2);
    QCOMPARE(m_bench.bus.writes.last().value, written.toUtf8());

    const QStringList warnings = capture.linesContaining(QStringLiteral("Trying to write string"));
    if (written == text) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    } else {
        // Each of the three calls logs one warning when it shortens, so a truncating row gives
        // exactly three warnings and a fitting row none.
        QCOMPARE(warnings.size(), 3);
        const QString message = QStringLiteral("Trying to write string %1 was larger than %2 bytes, "
                                               "truncating string to %3")
                                    .arg(text, QString::number(limit), written);
        // The message closes each log line in square brackets, after the source file, function
        // name and level that the next checks look for.
        QVERIFY2(warnings.first().endsWith('[' + message + ']'), qPrintable(warnings.first()));
        QVERIFY(warnings.first().contains(QStringLiteral("datapointmapper.cpp:")));
        QVERIFY(warnings.first().contains(QStringLiteral("convertValue()")));
        QVERIFY(warnings.first().contains(QStringLiteral("WARNING")));
    }
}

void TestMetaDataPointString::noRoomAtAll()
{
    // A device that leaves no room even for the NUL gets no write at all,
    // rather than the text wiped.
    DatapointProperties record;
    record.maxLength = 0;
    auto dp = make(&record);
    QCOMPARE(dp->getMaxLength(), 0);
    // convertValue gives a null string and setValue fails even for empty text; the asynchronous
    // write never reaches the bus.
    QCOMPARE(dp->convertValue(QStringLiteral("abc")), QString());
    QVERIFY(!dp->setValue(QStringLiteral("abc")));
    QVERIFY(!dp->setValue(QString()));
    dp->setValueAsync(QStringLiteral("abc"));
    // processEvents lets any queued asynchronous write run before the checks. asyncWriteCount 0
    // shows that none was started.
    QCoreApplication::processEvents();
    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(m_bench.bus.asyncWriteCount, 0);
}

void TestMetaDataPointString::unsupported()
{
    auto dp = make();
    // The flag is cleared before the bus and cache get values, so the empty results below come
    // from the flag and not from missing data.
    dp->setSupported(false);
    m_bench.bus.setValue(Line, Node, ZoneName, 0, QByteArray("abc"));
    dp->onNewValue(QByteArray("abc"));

    LogCapture capture;
    QCOMPARE(dp->getValue(0), QString());
    QCOMPARE(dp->getValue(1), QString());
    QCOMPARE(dp->getValueAsString(0), QString());
    QVERIFY(!dp->setValue(QStringLiteral("x")));
    dp->setValueAsync(QStringLiteral("x"));
    QCoreApplication::processEvents();
    QCOMPARE(m_bench.bus.syncReadCount, 0);
    QVERIFY(m_bench.bus.writes.isEmpty());
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

TAVRINO_TEST_GUILESS_MAIN(TestMetaDataPointString)
#include "tst_metadatapointstring.moc"
