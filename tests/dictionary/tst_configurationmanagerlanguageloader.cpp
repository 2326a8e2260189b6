/*
 * Tests ConfigurationManagerLanguageLoader against compiled resource bundles and a
 * FakeDatabaseManager that records every settings write. Each test builds a loader on the fake
 * settings and switches languages with loadLanguage. It then checks three effects together: the
 * entries written (language first, then country, as QLocale enum numbers), the count of hasChanged
 * signals, and the text that qtTrId and the object dictionary return afterwards. init gives every
 * test empty settings and a freshly read dictionary, so no language or write carries over from an
 * earlier test. Captured log output shows which fallback or failure path the loader took.
 */
#include "dictionary/configurationmanagerlanguageloader.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakedatabasemanager.h"
#include "logcapture.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

namespace {

// Compiled bundles from the build directory; initTestCase registers them so the loader can reach
// the menu and dictionary translations under their resource paths.
const QString kCommonBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc");
const QString kTranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
// The test language bundle, whose French, Dutch and Italian gaps drive the failure and fallback
// tests below.
const QString kLanguageBundle = QStringLiteral(LANGUAGE_TEST_BUNDLE);
// Resource prefix of the dictionary translation files; expected paths append either a
// language-country name such as de-DE.xml or an old-coding name such as IT.xml.
const QString kObdDir = QStringLiteral(":/common/resources/translations/KVO_OBD_Translations_");

// The short name of the zone flow temperature in the dictionary's language.
QString flowTemperatureName()
{
    return ObjectDictionaryHelper::getInstance()->getDataPointName(0x3400, 0, 1);
}

// Sorts the locale names so the comparison with the expected list does not depend on the order
// getAvailableLanguages returns them in.
QStringList names(const QList<QLocale> &locales)
{
    QStringList result;
    for (const QLocale &locale : locales)
        result.append(locale.name());
    result.sort();
    return result;
}

} // namespace

class TestConfigurationManagerLanguageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void currentLanguage_data();
    void currentLanguage();
    void storingWritesLanguageThenCountry();
    void failedWriteStillActivatesLanguage();
    void missingTranslationKeepsActiveLanguage_data();
    void missingTranslationKeepsActiveLanguage();
    void oldDictionaryCoding();
    void dictionaryFileFallsBackToLanguage();
    void availableLanguages();
    void destroyingLoaderUninstallsTranslator();

private:
    // values holds the stored entries, writes lists every attempted write in order, including
    // failed ones, and failWritesOf makes writes of the listed entries fail.
    FakeDatabaseManager m_settings;
};

// Registers each bundle once for the whole run; a failing QVERIFY stops the suite when a bundle is
// missing from the build directory.
void TestConfigurationManagerLanguageLoader::initTestCase()
{
    QVERIFY(QResource::registerResource(kCommonBundle));
    QVERIFY(QResource::registerResource(kTranslationBundle));
    QVERIFY(QResource::registerResource(kLanguageBundle));
}

// Runs before each test: fresh settings clear stored values, recorded writes and failing entries,
// and resetting the dictionary singleton drops any language an earlier test loaded into it.
void TestConfigurationManagerLanguageLoader::init()
{
    m_settings = FakeDatabaseManager();
    ObjectDictionaryHelper::resetForTesting();
    // Reads the dictionary before any log is captured.
    QVERIFY(ObjectDictionaryHelper::getInstance());
}

// Resets the dictionary before unregistering the bundles it was read from, and unregisters them in
// the reverse order of registration.
void TestConfigurationManagerLanguageLoader::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
    QResource::unregisterResource(kLanguageBundle);
    QResource::unregisterResource(kTranslationBundle);
    QResource::unregisterResource(kCommonBundle);
}

// Stored strings are the integer values of QLocale's Language and Country enums. A locale counts
// as set only when both entries exist; otherwise English in the United Kingdom comes back with the
// flag false. A country that is not a number becomes AnyCountry, yet the entry still counts as
// set.
void TestConfigurationManagerLanguageLoader::currentLanguage_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("expected");
    QTest::addColumn<bool>("isSet");

    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("nothing stored") << QString() << QString() << english << false;
    QTest::newRow("only the language") << QString() << "42" << english << false;
    QTest::newRow("only the country") << "82" << QString() << english << false;
    QTest::newRow("German in the UK") << "224" << "42" << QLocale(QLocale::German, QLocale::UnitedKingdom) << true;
    QTest::newRow("country not a number") << "GB" << "31" << QLocale(QLocale::English, QLocale::AnyCountry) << true;
}

void TestConfigurationManagerLanguageLoader::currentLanguage()
{
    QFETCH(QString, country);
    QFETCH(QString, language);
    if (!country.isNull())
        m_settings.values.insert(DbEntry::CountrySelected, country);
    if (!language.isNull())
        m_settings.values.insert(DbEntry::LanguageSelected, language);

    QFETCH(bool, isSet);
    ConfigurationManagerLanguageLoader loader(&m_settings);
    // Starts opposite to the expected flag, so the comparison proves that getCurrentLanguage
    // writes the flag rather than leaving it as it was.
    bool reported = !isSet;
    QTEST(loader.getCurrentLanguage(&reported), "expected");
    QCOMPARE(reported, isSet);
    // A default is not written back.
    QVERIFY(m_settings.writes.isEmpty());
}

void TestConfigurationManagerLanguageLoader::storingWritesLanguageThenCountry()
{
    ConfigurationManagerLanguageLoader loader(&m_settings);
    QSignalSpy changed(&loader, &AbstractLanguageLoader::hasChanged);
    LogCapture log;

    // With storing off, the language is activated and hasChanged fires, but nothing is written.
    QVERIFY(loader.loadLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom), false));
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_settings.writes.isEmpty());
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Not set"));
    QCOMPARE(flowTemperatureName(), QStringLiteral("Flow temp."));

    // Storing writes the language entry before the country entry, as the decimal enum values of
    // German and Germany.
    QVERIFY(loader.loadLanguage(QLocale(QLocale::German, QLocale::Germany), true));
    QCOMPARE(changed.count(), 2);
    const QList<QPair<DbEntry, QString>> expected{{DbEntry::LanguageSelected, "42"}, {DbEntry::CountrySelected, "82"}};
    QCOMPARE(m_settings.writes, expected);
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Nicht gesetzt"));
    QCOMPARE(flowTemperatureName(), QStringLiteral("Vorlauftemp."));
    // A complete language switch logs nothing, so any fallback or failure message fails the test.
    QVERIFY2(log.text().isEmpty(), qPrintable(log.text()));

    bool isSet = false;
    // The stored pair reads back as the locale just loaded.
    QCOMPARE(loader.getCurrentLanguage(&isSet), QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(isSet);
}

void TestConfigurationManagerLanguageLoader::failedWriteStillActivatesLanguage()
{
    m_settings.failWritesOf.append(DbEntry::LanguageSelected);
    ConfigurationManagerLanguageLoader loader(&m_settings);
    QSignalSpy changed(&loader, &AbstractLanguageLoader::hasChanged);

    // A failed write makes loadLanguage return false, yet the signal fires once and the German
    // translator becomes active, unlike the missing-translation case, where false means nothing
    // changed.
    QVERIFY(!loader.loadLanguage(QLocale(QLocale::German, QLocale::Germany), true));
    QCOMPARE(changed.count(), 1);
    // The country is written all the same.
    QCOMPARE(m_settings.writes.size(), 2);
    QCOMPARE(m_settings.values.value(DbEntry::CountrySelected), QStringLiteral("82"));
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Nicht gesetzt"));
}

// Each row names a locale the test bundle cannot fully serve and the fragments that one log line
// must contain. The French and Spanish rows come from resolving the dictionary file, the Dutch row
// from the menu texts.
void TestConfigurationManagerLanguageLoader::missingTranslationKeepsActiveLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("no dictionary translation")
        << QLocale(QLocale::French, QLocale::France)
        << QStringList{"ERROR", "getOBDTranslationFilePath()",
                       "Loading of OBD translation XML also failed for old language coding"};
    QTest::newRow("no menu translation")
        << QLocale(QLocale::Dutch, QLocale::Netherlands)
        << QStringList{"ERROR", "loadMenuTextTranslation()",
                       QString("Loading menu translations for language %1 and country %2 failed")
                           .arg(int(QLocale::Dutch))
                           .arg(int(QLocale::Netherlands))};
    QTest::newRow("neither") << QLocale(QLocale::Spanish, QLocale::Spain)
                             << QStringList{"WARNING", "getOBDTranslationFilePath()",
                                            QString("Could not find country and language combination %1 and %2, "
                                                    "trying to find locale based only on language")
                                                .arg(int(QLocale::Spain))
                                                .arg(int(QLocale::Spanish))};
}

void TestConfigurationManagerLanguageLoader::missingTranslationKeepsActiveLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, logged);

    ConfigurationManagerLanguageLoader loader(&m_settings);
    // Establishes German as the active language, so the test can check that the failing load
    // leaves it in place.
    QVERIFY(loader.loadLanguage(QLocale(QLocale::German, QLocale::Germany), false));
    QTranslator *active = loader.translator();
    QSignalSpy changed(&loader, &AbstractLanguageLoader::hasChanged);
    LogCapture log;

    // Storing is requested, yet the failed load writes nothing and emits no hasChanged.
    QVERIFY(!loader.loadLanguage(locale, true));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_settings.writes.isEmpty());
    // Menus and dictionary stay in the language they had.
    QCOMPARE(loader.translator(), active);
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Nicht gesetzt"));
    QCOMPARE(flowTemperatureName(), QStringLiteral("Vorlauftemp."));

    // A match needs a single line that, once ANSI colour codes are stripped, holds every expected
    // fragment and the languageloader: source marker; fragments spread over several lines do not
    // count.
    bool found = false;
    for (const QString &line : log.lines()) {
        const QString plain = stripAnsi(line);
        bool all = true;
        for (const QString &part : logged)
            all = all && plain.contains(part);
        found = found || (all && plain.contains("languageloader:"));
    }
    QVERIFY2(found, qPrintable(log.text()));
}

void TestConfigurationManagerLanguageLoader::oldDictionaryCoding()
{
    ConfigurationManagerLanguageLoader loader(&m_settings);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    LogCapture log;
    // Italian has no language-country file, so the path falls back once to the old coding, and
    // that fallback succeeds without an 'also failed' error.
    QCOMPARE(loader.getOBDTranslationFilePath(italian), kObdDir + "IT.xml");
    QCOMPARE(log.linesContaining("Falling back on old language coding for OBD translation XML's").size(), 1);
    QVERIFY(!log.contains("also failed"));

    // The old-coding file still loads as a full language for both the menus and the dictionary.
    QVERIFY(loader.loadLanguage(italian, false));
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Non impostato"));
    QCOMPARE(flowTemperatureName(), QStringLiteral("Temp. mandata"));
}

void TestConfigurationManagerLanguageLoader::dictionaryFileFallsBackToLanguage()
{
    // Austria has no files of its own: every German locale is tried next.
    ConfigurationManagerLanguageLoader loader(&m_settings);
    const QLocale austrian(QLocale::German, QLocale::Austria);
    const QString fallback = QString("Could not find country and language combination %1 and %2, trying to find "
                                     "locale based only on language")
                                 .arg(int(QLocale::Austria))
                                 .arg(int(QLocale::German));
    LogCapture log;
    // Resolving the path alone logs the language-only fallback once and never reaches the old
    // coding.
    QCOMPARE(loader.getOBDTranslationFilePath(austrian), kObdDir + "de-DE.xml");
    QCOMPARE(log.linesContaining(fallback).size(), 1);
    QVERIFY(!log.contains("old language coding"));

    log.clear();
    // A full load with storing hits the same fallback twice in the cleared log.
    QVERIFY(loader.loadLanguage(austrian, true));
    QCOMPARE(log.linesContaining(fallback).size(), 2);
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Nicht gesetzt"));
    // The language is stored as asked for, not as found.
    QCOMPARE(m_settings.values.value(DbEntry::CountrySelected), QString::number(int(QLocale::Austria)));
}

void TestConfigurationManagerLanguageLoader::availableLanguages()
{
    // French lacks a dictionary translation, Dutch menu texts, and the Italian
    // dictionary file has the old coding: only the sample's two are offered.
    ConfigurationManagerLanguageLoader loader(&m_settings);
    const QList<QLocale> languages = loader.getAvailableLanguages();
    QCOMPARE(names(languages), QStringList({"de_DE", "en_GB"}));
    // Every offered locale carries the Latin script.
    for (const QLocale &locale : languages)
        QCOMPARE(locale.script(), QLocale::LatinScript);
}

void TestConfigurationManagerLanguageLoader::destroyingLoaderUninstallsTranslator()
{
    {
        ConfigurationManagerLanguageLoader loader(&m_settings);
        QVERIFY(loader.loadLanguage(QLocale(QLocale::German, QLocale::Germany), false));
        QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("Nicht gesetzt"));
    }
    // Once the loader is destroyed, qtTrId finds no translation and returns the id itself, which
    // shows the destructor removed its translator.
    QCOMPARE(qtTrId("NOT_SET"), QStringLiteral("NOT_SET"));
}

TAVRINO_TEST_GUILESS_MAIN(TestConfigurationManagerLanguageLoader)
#include "tst_configurationmanagerlanguageloader.moc"
