/*
 * Qt Test cases for FunctionGroupLanguageLoader, run against a simulated bus in DataPointBench and
 * a FakeFunctionUnit. Each case seeds bus values at the current-language and offered-languages
 * indexes and builds a loader over the unit. It then checks the returned locale or list, the bus
 * reads and writes recorded, and the log lines caught by LogCapture. init resets the object
 * dictionary to a fixture file and builds a fresh unit; cleanup drops the unit before tearing down
 * the bench. The final case switches languages through the sample dictionary and a simulated
 * boiler, using the translation bundle registered in initTestCase.
 */
#include "benchaddress.h"
#include "bus/busquerysimulation.h"
#include "datapointbench.h"
#include "datapoints/functiongrouplanguageloader.h"
#include "fakefunctionunit.h"
#include "foundation/functiongrouptypeid.h"
#include "logcapture.h"
#include "samplesimulation.h"
#include "testmain.h"

#include <QResource>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Short aliases for the loader's two datapoint indexes; every bus address and missing-index entry
// in these tests uses one of them.
constexpr uint16_t Current = FunctionGroupLanguageLoader::CurrentLanguageIndex;
constexpr uint16_t Offered = FunctionGroupLanguageLoader::OfferedLanguagesIndex;

// Registered for the whole run in initTestCase, so sampleInstallation can switch the sample
// dictionary's texts to another language.
const QString kTranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");

// Value texts of the fixture's language enumeration:
// 0 "English (en-GB)", 1 "de-DE", 2 "en_GB", 3 "Lang en_GB", 4 "zz_ZZ",
// 5 "Nederlands", 6 "it-IT".
QString fixtureDictionary()
{
    // init resets the dictionary to this file before every case, so the enumeration indexes seeded
    // on the bus map to the texts listed above.
    return QStringLiteral(TAVRINO_TEST_DATA_DIR "/languages/appliancelanguages.xml");
}

// How the appliance answers writes of the current language.
constexpr int TakesWrites = 0;
// Only the first write fails and later ones go through; "refused once, next text" relies on this
// to see the loader try a second candidate.
constexpr int RefusesFirstWrite = 1;
// Every write fails, so the bus keeps the seeded 0x01 and the loader reports failure after trying
// each candidate.
constexpr int RefusesWrites = 2;
constexpr int KeepsItsValue = 3; // acknowledges the write, keeps its value

// Turns locales into their name() strings so lists compare as QStringList and a failure prints
// readable codes.
QStringList names(const QList<QLocale> &locales)
{
    QStringList result;
    for (const QLocale &locale : locales)
        result.append(locale.name());
    return result;
}

} // namespace

// Each slot pair ending in _data feeds rows to the slot of the same name; init and cleanup wrap
// every row.
class TestFunctionGroupLanguageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void normaliseLocaleCode_data();
    void normaliseLocaleCode();
    void currentLanguage_data();
    void currentLanguage();
    void storeLanguage_data();
    void storeLanguage();
    void availableLanguages_data();
    void availableLanguages();
    void sampleInstallation();

private:
    // The bench owns the simulated bus, node and handler that the fake unit and the loader talk
    // through.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    // Rebuilt for each case in init and released in cleanup, because it holds pointers to the
    // bench's node and handler.
    std::unique_ptr<FakeFunctionUnit> m_unit;
};

void TestFunctionGroupLanguageLoader::initTestCase()
{
    // A failed registration stops the whole test case, since the dictionaries and translations
    // come from these bundles.
    QVERIFY(QResource::registerResource(commonBundle()));
    QVERIFY(QResource::registerResource(kTranslationBundle));
}

void TestFunctionGroupLanguageLoader::init()
{
    m_bench.setUp();
    // Resetting before each case means a row cannot see dictionary state left by an earlier one,
    // such as a changed language.
    ObjectDictionaryHelper::resetForTesting(fixtureDictionary());
    // Reads the dictionary before any log is captured.
    QVERIFY(ObjectDictionaryHelper::getInstance()->getDataPoint(Current, 0));
    // Made after setUp, because the unit is given the bench's node and handler and must not
    // outlive them.
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler);
}

void TestFunctionGroupLanguageLoader::cleanup()
{
    // The unit goes before tearDown because it still refers to the bench's node and handler.
    m_unit.reset();
    m_bench.tearDown();
}

void TestFunctionGroupLanguageLoader::cleanupTestCase()
{
    QResource::unregisterResource(kTranslationBundle);
    // Closes the sample dictionary that sampleInstallation loaded.
    closeSampleDictionary();
}

void TestFunctionGroupLanguageLoader::normaliseLocaleCode_data()
{
    // The rows pin down the extraction rules. A dashed code such as "xx-YY" counts anywhere in the
    // text, but an underscored one counts only at the start. A leading underscored code beats
    // later dashed ones, and among dashed codes the first wins. Only five characters are taken, so
    // "en_GBR" yields "en_GB". Case must be lower then upper, and text without a code yields a
    // null string.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("dashed") << "en-GB"
                            << "en_GB";
    QTest::newRow("underscored") << "en_GB"
                                 << "en_GB";
    QTest::newRow("dashed inside a name") << "English (en-GB)"
                                          << "en_GB";
    QTest::newRow("underscored not at the start") << "Lang en_GB" << QString();
    QTest::newRow("leading code wins") << "en_GB, also de-DE"
                                       << "en_GB";
    // The underscored "en_GB" is not at the start, so it is ignored and the dashed "de-DE" gives
    // "de_DE".
    QTest::newRow("only the dashed one counts") << "Lang en_GB or de-DE"
                                                << "de_DE";
    QTest::newRow("first dashed one") << "fr-FR, de-DE"
                                      << "fr_FR";
    QTest::newRow("longer text at the start") << "en_GBR"
                                              << "en_GB";
    QTest::newRow("wrong case") << "EN-gb" << QString();
    QTest::newRow("no code") << "Nederlands" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestFunctionGroupLanguageLoader::normaliseLocaleCode()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(FunctionGroupLanguageLoader::normaliseLocaleCode(text), code);
}

void TestFunctionGroupLanguageLoader::currentLanguage_data()
{
    // The raw byte is an index into the fixture enumeration; for example 0x02 selects the text
    // "en_GB", which yields en_GB.
    QTest::addColumn<QByteArray>("raw"); // empty: the read fails
    QTest::addColumn<bool>("missing");   // the unit has no such datapoint
    QTest::addColumn<QString>("name");   // empty: the default locale
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<QString>("warning");
    const QString notSet = QStringLiteral("Current language not set");
    // QByteArray built from a char pointer stops at the first zero byte, so the explicit length 1
    // is needed to hold a single 0x00.
    QTest::newRow("English (en-GB)") << QByteArray("\x00", 1) << false << "en_GB" << true << QString();
    QTest::newRow("de-DE") << QByteArray("\x01") << false << "de_DE" << true << QString();
    QTest::newRow("en_GB") << QByteArray("\x02") << false << "en_GB" << true << QString();
    QTest::newRow("it-IT") << QByteArray("\x06") << false << "it_IT" << true << QString();
    // Index 3 is "Lang en_GB", whose underscored code is not at the start, so no code is found and
    // the default locale comes back with isSet false.
    QTest::newRow("Lang en_GB") << QByteArray("\x03") << false << QString() << false << notSet;
    // The code is extracted, but QLocale does not know it and yields the C locale, with its own
    // warning rather than "not set".
    QTest::newRow("zz_ZZ") << QByteArray("\x04") << false << "C" << false
                           << "Current language with reported code zz_ZZ is not properly formatted";
    QTest::newRow("no code") << QByteArray("\x05") << false << QString() << false << notSet;
    // 0xff is not among the fixture's enumeration values, so it is treated like a text without a
    // code.
    QTest::newRow("no value") << QByteArray("\xff") << false << QString() << false << notSet;
    QTest::newRow("failed read") << QByteArray() << false << QString() << false << notSet;
    // The unit lacks the datapoint, so the loader never reads the bus; the last check of
    // currentLanguage expects zero reads here.
    QTest::newRow("no datapoint") << QByteArray("\x00", 1) << true << QString() << false << notSet;
}

void TestFunctionGroupLanguageLoader::currentLanguage()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, missing);
    QFETCH(QString, name);
    QFETCH(bool, isSet);
    QFETCH(QString, warning);
    if (!raw.isEmpty())
        m_bench.bus.setValue(Line, NodeId, Current, 0, raw);
    if (missing)
        m_unit->missingIndexes.insert(Current);
    FunctionGroupLanguageLoader loader(m_unit.get());

    LogCapture capture;
    // Starting from the opposite of the expected flag proves the loader actually wrote it.
    bool set = !isSet;
    const QLocale locale = loader.getCurrentLanguage(&set);
    QCOMPARE(set, isSet);
    // An empty expected name means the default locale, which is compared by name because it
    // depends on the machine running the test.
    QCOMPARE(locale.name(), name.isEmpty() ? QLocale().name() : name);
    if (name == QLatin1String("C"))
        QCOMPARE(locale.language(), QLocale::C);
    // Exactly one warning line is expected when something fails. It must carry the level, the
    // logging category and the function name, so the check covers the log format as well as the
    // text.
    const QStringList lines = capture.linesContaining(QStringLiteral("Current language"));
    if (warning.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(warning), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QLatin1String("WARNING")), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QLatin1String("languageloader:")), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QLatin1String("getCurrentLanguage()")), qPrintable(lines.first()));
    }
    // Always asked from the appliance, never from a cached value.
    QCOMPARE(m_bench.bus.syncReadCount, missing ? 0 : 1);
}

void TestFunctionGroupLanguageLoader::storeLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("appliance"); // how the appliance answers the writes
    QTest::addColumn<bool>("missing");
    // Bytes written to the current-language datapoint, in order. Each candidate text index the
    // loader tries adds one byte.
    QTest::addColumn<QByteArray>("writes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("stored");
    const QLocale english(QStringLiteral("en_GB"));
    // en_GB matches text 0 "English (en-GB)" and text 2 "en_GB" but not text 3 "Lang en_GB"; the
    // first write, index 0, is taken.
    QTest::newRow("first text with the code")
        << english << TakesWrites << false << QByteArray("\x00", 1) << true << QByteArray("\x00", 1);
    QTest::newRow("bare code") << QLocale(QStringLiteral("de_DE")) << TakesWrites << false << QByteArray("\x01") << true
                               << QByteArray("\x01");
    // The script part of the locale does not stop it from matching the text "it-IT" at index 6.
    QTest::newRow("Latin-script locale") << QLocale(QStringLiteral("it_Latn_IT")) << TakesWrites << false
                                         << QByteArray("\x06") << true << QByteArray("\x06");
    // Write 0x00 is refused, so the loader moves on to the next matching text, index 2, which is
    // stored.
    QTest::newRow("refused once, next text")
        << english << RefusesFirstWrite << false << QByteArray("\x00\x02", 2) << true << QByteArray("\x02");
    QTest::newRow("every write refused") << english << RefusesWrites << false << QByteArray("\x00\x02", 2) << false
                                         << QByteArray("\x01");
    // Both writes reach the bus, which ends at 0x02, but the value read back stays 0x01, so the
    // result is false.
    QTest::newRow("value not taken") << english << KeepsItsValue << false << QByteArray("\x00\x02", 2) << false
                                     << QByteArray("\x02");
    // No fixture text carries fr-FR, so nothing is written and the seeded 0x01 stays.
    QTest::newRow("no text carries it") << QLocale(QStringLiteral("fr_FR")) << TakesWrites << false << QByteArray()
                                        << false << QByteArray("\x01");
    QTest::newRow("no datapoint") << english << TakesWrites << true << QByteArray() << false << QByteArray("\x01");
}

void TestFunctionGroupLanguageLoader::storeLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(int, appliance);
    QFETCH(bool, missing);
    QFETCH(QByteArray, writes);
    QFETCH(bool, result);
    QFETCH(QByteArray, stored);
    // Seeding 0x01 first gives every row a known starting value, which is the stored value in the
    // rows that change nothing.
    m_bench.bus.setValue(Line, NodeId, Current, 0, QByteArray("\x01"));
    if (appliance == RefusesFirstWrite)
        m_bench.bus.failNextWritesOf(Line, NodeId, Current, 0);
    else if (appliance == RefusesWrites)
        m_bench.bus.failWritesOf(Line, NodeId, Current, 0);
    else if (appliance == KeepsItsValue)
        m_bench.bus.scriptReads(Line, NodeId, Current, 0, {QByteArray("\x01")});
    if (missing)
        m_unit->missingIndexes.insert(Current);
    FunctionGroupLanguageLoader loader(m_unit.get());

    QCOMPARE(loader.setCurrentLanguage(locale), result);
    QByteArray written;
    // Every write must address the current-language index; their single-byte values are joined to
    // compare with the expected sequence.
    for (const FakeBusQuery::Write &write : qAsConst(m_bench.bus.writes)) {
        QCOMPARE(write.address.index, Current);
        written += write.value;
    }
    QCOMPARE(written.toHex(), writes.toHex());
    QCOMPARE(m_bench.bus.value(Line, NodeId, Current, 0).toHex(), stored.toHex());
}

void TestFunctionGroupLanguageLoader::availableLanguages_data()
{
    // The count sits at sub-index 0; sub-indices 1 and up hold enumeration indexes of the offered
    // languages.
    QTest::addColumn<QByteArray>("count"); // empty: the read fails
    QTest::addColumn<int>("maximum");      // of the count's properties record; -1: none
    QTest::addColumn<int>("unreadable");   // sub-index whose read fails; 0: none
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<int>("subIndexReads");
    // Sub-indices 1 to 4: "de-DE", "Nederlands", "English (en-GB)", "it-IT".
    QTest::newRow("three, one without a code") << QByteArray("\x03") << -1 << 0 << QStringList({"de_DE", "en_GB"}) << 3;
    QTest::newRow("four") << QByteArray("\x04") << -1 << 0 << QStringList({"de_DE", "en_GB", "it_IT"}) << 4;
    // The count 1 is within the properties maximum of 2, so that one sub-index is read.
    QTest::newRow("within bounds") << QByteArray("\x01") << 2 << 0 << QStringList({"de_DE"}) << 1;
    // The read of sub-index 3, "English (en-GB)", fails. That language is skipped, but the others
    // are still read, so all four reads happen.
    QTest::newRow("unreadable language") << QByteArray("\x04") << -1 << 3 << QStringList({"de_DE", "it_IT"}) << 4;
    QTest::newRow("none") << QByteArray("\x00", 1) << -1 << 0 << QStringList() << 0;
    // 0xff gives no sub-index reads at all, which the loader treats the same as a count of zero.
    QTest::newRow("no value") << QByteArray("\xff") << -1 << 0 << QStringList() << 0;
    // Count 3 exceeds the properties maximum 2, so the loader reads no sub-index rather than
    // trusting the count.
    QTest::newRow("outside bounds") << QByteArray("\x03") << 2 << 0 << QStringList() << 0;
    QTest::newRow("unreadable count") << QByteArray() << -1 << 0 << QStringList() << 0;
}

void TestFunctionGroupLanguageLoader::availableLanguages()
{
    QFETCH(QByteArray, count);
    QFETCH(int, maximum);
    QFETCH(int, unreadable);
    QFETCH(QStringList, languages);
    QFETCH(int, subIndexReads);
    if (!count.isEmpty())
        m_bench.bus.setValue(Line, NodeId, Offered, 0, count);
    // Enumeration indexes 1, 5, 0 and 6, placed at sub-indices 1 to 4; the explicit length keeps
    // the 0x00 byte.
    const QByteArray offered("\x01\x05\x00\x06", 4);
    for (int i = 0; i < offered.size(); ++i)
        m_bench.bus.setValue(Line, NodeId, Offered, uint8_t(i + 1), offered.mid(i, 1));
    if (unreadable)
        m_bench.bus.failReadsOf(Line, NodeId, Offered, uint8_t(unreadable));
    // A properties record is attached only when a maximum is given; -1 leaves the unit without
    // one, so the count goes unchecked.
    if (maximum >= 0) {
        DatapointProperties record;
        record.minimum = 0;
        record.maximum = maximum;
        m_unit->setProperties(Offered, 0, record);
    }
    FunctionGroupLanguageLoader loader(m_unit.get());

    const QList<QLocale> locales = loader.getAvailableLanguages();
    QCOMPARE(names(locales), languages);
    // Offered locales are expected to come back with the Latin script set.
    for (const QLocale &locale : locales)
        QCOMPARE(locale.script(), QLocale::LatinScript);
    int reads = 0;
    // Only reads below sub-index 0 are counted, so the count read itself never affects
    // subIndexReads.
    for (const FakeBusQuery::Address &address : qAsConst(m_bench.bus.reads))
        reads += address.index == Offered && address.subIndex > 0;
    QCOMPARE(reads, subIndexReads);
}

void TestFunctionGroupLanguageLoader::sampleInstallation()
{
    // The simulated boiler keeps the installation's language in its producer
    // function group; the sample dictionary and its translations keep the
    // codes in every language.
    QVERIFY(loadSampleDictionary());
    // The checks below confirm that the boiler's function group holds both datapoints the loader
    // uses before the language is switched.
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    const uint32_t boiler = FunctionGroupTypeId(QStringLiteral("FG1001_A_01")).toKey();
    QVERIFY(helper->isDataPointInFunctionGroup(boiler, Current, 0));
    QVERIFY(helper->isDataPointInFunctionGroup(boiler, Offered, 0));
    QVERIFY(helper->isDataPointInFunctionGroup(boiler, Offered, 2));

    SampleSimulation sample;
    BusQueryHandler &handler = sample.handler;
    BusQuerySimulation &simulation = sample.simulation;
    // The unit reuses the bench's node but talks to the sample's handler, so reads and writes
    // reach the simulated boiler.
    FakeFunctionUnit unit(&m_bench.node, &handler, QStringLiteral("Boiler"));
    FunctionGroupLanguageLoader loader(&unit);
    QSignalSpy changed(&loader, &AbstractLanguageLoader::hasChanged);

    LogCapture capture;
    bool set = false;
    QCOMPARE(loader.getCurrentLanguage(&set).name(), QStringLiteral("en_GB"));
    QVERIFY(set);
    QCOMPARE(names(loader.getAvailableLanguages()), QStringList({"en_GB", "de_DE"}));

    // Storing de_DE writes enumeration value 0x01 to the boiler, emits hasChanged once and
    // switches the dictionary's texts to German.
    QVERIFY(loader.loadLanguage(QLocale(QStringLiteral("de_DE")), true));
    QCOMPARE(changed.count(), 1);
    // "Sprache" shows the dictionary now reads datapoint names from the German translation in the
    // registered bundle.
    QCOMPARE(helper->getDataPointName(Current, 0, 1), QStringLiteral("Sprache"));
    QByteArray value;
    QVERIFY(simulation.getCanData(Line, NodeId, Current, 0, &value));
    QCOMPARE(value.toHex(), QByteArray("01"));
    // The new language is read back from the boiler, not taken from what the loader last wrote.
    QCOMPARE(loader.getCurrentLanguage(&set).name(), QStringLiteral("de_DE"));
    QVERIFY(set);
    QCOMPARE(names(loader.getAvailableLanguages()), QStringList({"en_GB", "de_DE"}));

    QVERIFY(loader.loadLanguage(QLocale(QStringLiteral("en_GB")), true));
    QVERIFY(simulation.getCanData(Line, NodeId, Current, 0, &value));
    QCOMPARE(value.toHex(), QByteArray("00"));
    QCOMPARE(helper->getDataPointName(Current, 0, 1), QStringLiteral("Language"));
    // The whole round trip must log nothing at all, warnings included.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

TAVRINO_TEST_GUILESS_MAIN(TestFunctionGroupLanguageLoader)
#include "tst_functiongrouplanguageloader.moc"
