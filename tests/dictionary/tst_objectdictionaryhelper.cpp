/*
 * Checks ObjectDictionaryHelper against small fixture dictionaries. It covers lookups by index and
 * sub-index and the log lines a miss or a bad sub-index writes, as well as entry properties and
 * names by kind. Enumerations, units, gains, structures, function groups and error texts are
 * checked both with and without a loaded translation. init resets the process-wide instance to
 * lookups.xml before every slot, so each slot starts untranslated and no loaded translation
 * carries into the next. LogCapture collects the log written within its scope, so a slot can count
 * the lines a call produced. The last two slots register the built common-resources bundle and
 * check the dictionary and translations it ships.
 */
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "dictionaryfixtures.h"
#include "testmain.h"

#include <QResource>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Builds a function-group id from its text form and returns the numeric key that the group lookups
// take.
uint32_t groupKey(const char *number)
{
    return FunctionGroupTypeId(QLatin1String(number)).toKey();
}

} // namespace

class TestObjectDictionaryHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void dataPointAddresses_data();
    void dataPointAddresses();
    void mutableFormDoesNotLogMisses();
    void entryProperties();
    void dataPointNames_data();
    void dataPointNames();
    void enumerations();
    void unitsAndGains();
    void structures();
    void functionGroups();
    void errorTexts_data();
    void errorTexts();
    void emptyDictionary();
    void translationsReplaceTexts();
    void loadingAheadOnAThread();
    void sampleDictionaryAndTranslations();
    void sampleUnitsInTheLanguage_data();
    void sampleUnitsInTheLanguage();

private:
    ObjectDictionaryHelper *m_helper = nullptr;
};

void TestObjectDictionaryHelper::init()
{
    // The reset comes before getInstance, so the instance reads this fixture afresh. The capture
    // takes the lines that loading writes, and nothing checks them.
    ObjectDictionaryHelper::resetForTesting(fixture("lookups.xml"));
    LogCapture quiet;
    m_helper = ObjectDictionaryHelper::getInstance();
}

void TestObjectDictionaryHelper::cleanupTestCase()
{
    // Resetting with no path leaves the instance to read its default dictionary for whatever runs
    // next.
    ObjectDictionaryHelper::resetForTesting();
}

void TestObjectDictionaryHelper::dataPointAddresses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("log");
    // The log column reads "LEVEL|text". Exactly one captured line must contain the text, and that
    // line must also contain the level. An empty column means nothing may be logged.
    QTest::newRow("array element") << 0x2000 << 7 << "ARRAY"
                                   << "";
    QTest::newRow("sub-index entry") << 0x3000 << 5 << "PLAIN_5"
                                     << "";
    QTest::newRow("sub-index 0") << 0x3000 << 0 << "PLAIN"
                                 << "";
    QTest::newRow("missing sub-index") << 0x3000 << 6 << ""
                                       << "ERROR|######## OBD Datapoint not found 0x3000.6";
    QTest::newRow("missing index") << 0x4000 << 0 << ""
                                   << "ERROR|######## OBD Datapoint not found 0x4000.0";
    // A negative sub-index resolves to sub-index 0 and is reported as a warning rather than a
    // miss.
    QTest::newRow("negative sub-index")
        << 0x3000 << -1 << "PLAIN"
        << "WARNING|OBD Datapoint 0x3000 accessed with invalid subIndex -1 -> using 0 instead";
}

void TestObjectDictionaryHelper::dataPointAddresses()
{
    QFETCH(int, index);
    QFETCH(int, subIndex);
    QFETCH(QString, name);
    QFETCH(QString, log);
    // Calling through a const pointer selects the form of getDataPoint that logs misses. The next
    // slot checks that the non-const form stays silent.
    const ObjectDictionaryHelper *helper = m_helper;
    LogCapture capture;
    const ObdMetaDataPoint *entry = helper->getDataPoint(uint32_t(index), subIndex);
    QCOMPARE(entry ? entry->Name : QString(), name);
    if (log.isEmpty()) {
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    } else {
        const QStringList lines = capture.linesContaining(log.section('|', 1));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(log.section('|', 0, 0)));
        // The log line also names the function that wrote it.
        QVERIFY(lines.first().contains("getDataPoint()"));
    }
}

void TestObjectDictionaryHelper::mutableFormDoesNotLogMisses()
{
    LogCapture capture;
    // Through the non-const helper, a missing sub-index gives null and a missing entry gives data
    // type 0, with nothing logged.
    QVERIFY(!m_helper->getDataPoint(0x3000, 6));
    QCOMPARE(m_helper->getDataType(0x4000, 0), 0u);
    QVERIFY(capture.text().isEmpty());
    // A negative sub-index still resolves to sub-index 0 here. It writes one line that carries
    // ERROR, and its address has no 0x prefix.
    QCOMPARE(m_helper->getDataPoint(0x3000, -2)->Name, QStringLiteral("PLAIN"));
    QCOMPARE(capture.linesContaining("OBD Datapoint 3000 accessed with invalid subIndex -2").size(), 1);
    QVERIFY(capture.text().contains("ERROR"));
}

void TestObjectDictionaryHelper::entryProperties()
{
    LogCapture capture;
    QCOMPARE(m_helper->getDataType(0x3100, 0), 13u);
    // An element of an array reports the array's data type.
    QCOMPARE(m_helper->getDataType(0x2000, 3), 5u);
    QVERIFY(m_helper->isEnum(0x3100, 0));
    QVERIFY(!m_helper->isEnum(0x3000, 0));
    QCOMPARE(m_helper->getStructureName(0x3300, 0), QStringLiteral("Record"));
    QCOMPARE(m_helper->getStructureName(0x3100, 0), QString());
    QCOMPARE(m_helper->getStringLength(0x3200, 0), 16u);
    QCOMPARE(m_helper->getStringLength(0x3000, 0), 0u);

    double gain = 0.0;
    // getGain returns true and sets the gain when the entry has one. For 0x3100 it returns false
    // and resets gain from 0.01 to 1.0. A missing unit gives a null QString.
    QVERIFY(m_helper->getGain(gain, 0x3000, 5));
    QCOMPARE(gain, 0.01);
    QVERIFY(!m_helper->getGain(gain, 0x3100, 0));
    QCOMPARE(gain, 1.0);
    QCOMPARE(m_helper->getUnit(0x3000, 5), QStringLiteral("bar"));
    QCOMPARE(m_helper->getUnit(0x3100, 0), QString());
    // None of these lookups hit a missing entry, so none of them logs anything.
    QVERIFY(capture.text().isEmpty());

    // A miss through the logging form is reported once per call.
    QCOMPARE(m_helper->getStringLength(0x4000, 0), 0u);
    QVERIFY(!m_helper->isEnum(0x4000, 0));
    // Two missed calls must write two separate lines.
    QCOMPARE(capture.linesContaining("######## OBD Datapoint not found 0x4000.0").size(), 2);
}

void TestObjectDictionaryHelper::dataPointNames_data()
{
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warned");
    // Kinds 1, 2 and 3 select the short, medium and long name. Kinds 0 and 4, and a medium text
    // left empty for sub-index 5, fall back to another text and log one warning.
    QTest::newRow("short") << 0 << 1 << "Plain" << false;
    QTest::newRow("medium") << 0 << 2 << "Plain medium text" << false;
    QTest::newRow("long") << 0 << 3 << "Plain long text" << false;
    QTest::newRow("other kind") << 0 << 0 << "Plain value" << true;
    QTest::newRow("kind 4") << 0 << 4 << "Plain value" << true;
    QTest::newRow("empty medium") << 5 << 2 << "Fifth value" << true;
}

void TestObjectDictionaryHelper::dataPointNames()
{
    QFETCH(int, subIndex);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, warned);
    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    LogCapture capture;
    QCOMPARE(m_helper->getDataPointName(0x3000, subIndex, kind), text);
    QCOMPARE(
        capture.linesContaining(QStringLiteral("No translation for description of 0x3000.%1").arg(subIndex)).size(),
        warned ? 1 : 0);
    // An entry missing from the dictionary gives an empty name.
    QCOMPARE(m_helper->getDataPointName(0x4000, 0, 1), QString());
}

void TestObjectDictionaryHelper::enumerations()
{
    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    const Enum *mode = m_helper->getEnum(0x3100, 0);
    QVERIFY(mode);
    QCOMPARE(mode->Name, QStringLiteral("Mode"));
    QVERIFY(!m_helper->getEnum(0x3000, 0));

    QCOMPARE(m_helper->getEnumDescription(mode, 0), QStringLiteral("Switched off")); // translation
    QCOMPARE(m_helper->getEnumDescription(mode, 1), QStringLiteral("On"));           // description
    // A value the enumeration lacks comes back as its decimal text, and a null enumeration gives
    // the same.
    QCOMPARE(m_helper->getEnumDescription(mode, 5), QStringLiteral("5"));
    QCOMPARE(m_helper->getEnumDescription(nullptr, -3), QStringLiteral("-3"));
    // By name, over every enumeration of that name.
    QCOMPARE(m_helper->getEnumDescription(QStringLiteral("Mode"), 5), QStringLiteral("Five"));
    // Looking up value 0 by name gives a different text from looking it up through mode, so the
    // name form does not answer only from mode.
    QCOMPARE(m_helper->getEnumDescription(QStringLiteral("Mode"), 0), QStringLiteral("Zero"));
    QCOMPARE(m_helper->getEnumDescription(QStringLiteral("Mode"), 1), QStringLiteral("On"));
    QCOMPARE(m_helper->getEnumDescription(QStringLiteral("Nope"), 9), QStringLiteral("9"));
    // Negative values have texts of their own.
    QCOMPARE(m_helper->getEnumValueDescription(0x3100, 0, -3), QStringLiteral("Minus three"));
    {
        LogCapture capture;
        // A missing entry logs once and still answers with the decimal value.
        QCOMPARE(m_helper->getEnumValueDescription(0x4000, 0, 2), QStringLiteral("2"));
        QCOMPARE(capture.linesContaining("OBD Datapoint not found 0x4000.0").size(), 1);
    }

    // The list follows the enumeration's own order, not sorted by value, which is why -3 comes
    // last.
    const QStringList all = {"Switched off", "On", "Forty four", "Minus three"};
    QCOMPARE(m_helper->getEnumValueDescriptions(0x3100, 0), all);
    QCOMPARE(m_helper->getEnumValueDescriptions(mode), all);
    // The bounds are inclusive. 0..44 drops only -3, while -3..0 keeps 0 and -3 in their listed
    // order.
    QCOMPARE(m_helper->getEnumValueDescriptions(0x3100, 0, 0, 44), QStringList({"Switched off", "On", "Forty four"}));
    QCOMPARE(m_helper->getEnumValueDescriptions(mode, -3, 0), QStringList({"Switched off", "Minus three"}));
    QVERIFY(m_helper->getEnumValueDescriptions(nullptr).isEmpty());

    QCOMPARE(m_helper->getEnumValueByDescription(0x3100, 0, "Forty four"), 44); // translation
    QCOMPARE(m_helper->getEnumValueByDescription(0x3100, 0, "Forty-four"), 44); // description
    // Matching is case-sensitive, and an entry that is not an enumeration gives -1.
    QCOMPARE(m_helper->getEnumValueByDescription(0x3100, 0, "forty four"), -1);
    QCOMPARE(m_helper->getEnumValueByDescription(0x3000, 0, "On"), -1);

    // getEnumValue takes a position. Position 3 holds -3, while position 4 and negative positions
    // give -1.
    QCOMPARE(m_helper->getEnumValue(0x3100, 0, 3), -3);
    QCOMPARE(m_helper->getEnumValue(mode, 4), -1);
    QCOMPARE(m_helper->getEnumValue(mode, -1), -1);
    QCOMPARE(m_helper->getEnumValue(nullptr, 0), -1);

    // 300 - 256 = 44, and 44 sits at position 2. A value not listed, such as 2, gives -1.
    QCOMPARE(m_helper->getEnumValueIndex(0x3100, 0, 300), 2); // 300 is 44 in one byte
    QCOMPARE(m_helper->getEnumValueIndex(mode, 1), 1);
    QCOMPARE(m_helper->getEnumValueIndex(mode, 2), -1);
    QCOMPARE(m_helper->getEnumValueIndex(nullptr, 0), -1);
}

void TestObjectDictionaryHelper::unitsAndGains()
{
    // Before any translation is loaded, a unit's text is the unit itself.
    QCOMPARE(m_helper->getUnitText("h"), QStringLiteral("h"));
    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    QCOMPARE(m_helper->getUnitText("h"), QStringLiteral("hrs"));
    QCOMPARE(m_helper->getUnitText("°C"), QStringLiteral("°C")); // listed, no translation
    QCOMPARE(m_helper->getUnitText("kW"), QStringLiteral("kW")); // not listed
    // getUnitTranslation gives the translated text, while getUnit still gives the dictionary's
    // unit.
    QCOMPARE(m_helper->getUnitTranslation(0x3001, 0), QStringLiteral("hrs"));
    QCOMPARE(m_helper->getUnit(0x3001, 0), QStringLiteral("h"));
    QCOMPARE(m_helper->getUnitTranslation(0x3100, 0), QString());

    // Index 2's text is not a number and reads as 0.0, while indexes past the end or below zero
    // give 1.0.
    QCOMPARE(m_helper->getGainByIndex(0), 1.0);
    QCOMPARE(m_helper->getGainByIndex(1), 0.5);
    QCOMPARE(m_helper->getGainByIndex(2), 0.0); // not a number
    QCOMPARE(m_helper->getGainByIndex(3), 0.1);
    QCOMPARE(m_helper->getGainByIndex(4), 1.0);
    QCOMPARE(m_helper->getGainByIndex(-1), 1.0);
}

void TestObjectDictionaryHelper::structures()
{
    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    Structure layout;
    QVERIFY(m_helper->getStructureFields(0x3300, 0, layout));
    QCOMPARE(layout.Name, QStringLiteral("Record"));
    QCOMPARE(layout.fields.size(), 2);
    const StructureField *b = m_helper->getStructureField("Record", "B");
    QCOMPARE(layout.fields.at(1), b); // the copy shares the dictionary's fields
    QCOMPARE(b->MediumDescription, QStringLiteral("B medium"));
    QVERIFY(!m_helper->getStructureField("Record", "C"));
    QVERIFY(!m_helper->getStructureField("Nope", "A"));

    // Failed lookups, by name or for an entry without a structure, return false and leave the
    // passed Structure as it was.
    Structure untouched;
    untouched.Name = QStringLiteral("kept");
    QVERIFY(!m_helper->getStructureFields(QStringLiteral("Nope"), untouched));
    QVERIFY(!m_helper->getStructureFields(0x3000, 0, untouched));
    QCOMPARE(untouched.Name, QStringLiteral("kept"));
}

void TestObjectDictionaryHelper::functionGroups()
{
    const uint32_t zone = groupKey("FG3400_A_01");
    QCOMPARE(m_helper->findFunctionGroup(zone)->Name, QStringLiteral("ZONE"));
    QVERIFY(!m_helper->findFunctionGroup(groupKey("FG3400_B_01")));
    const QList<ObdMetaDataPoint *> *list = m_helper->getFunctionGroupDataPoints(zone);
    QVERIFY(list);
    QCOMPARE(list->size(), 3);
    // The group's list keeps a null slot at position 1.
    QVERIFY(!list->at(1));
    QVERIFY(!m_helper->getFunctionGroupDataPoints(groupKey("FG9999_X_00")));

    // An array is listed by its sub-index-0 entry; null elements are passed over.
    QVERIFY(m_helper->isDataPointInFunctionGroup(zone, 0x2000, 7));
    QVERIFY(m_helper->isDataPointInFunctionGroup(zone, 0x2000, 0));
    // For an entry that is not an array, the sub-index must match exactly: 0x3000.5 is listed,
    // 0x3000.0 is not.
    QVERIFY(m_helper->isDataPointInFunctionGroup(zone, 0x3000, 5));
    QVERIFY(!m_helper->isDataPointInFunctionGroup(zone, 0x3000, 0));
    QVERIFY(!m_helper->isDataPointInFunctionGroup(zone, 0x3100, 0));
    QVERIFY(!m_helper->isDataPointInFunctionGroup(groupKey("FG9999_X_00"), 0x2000, 0));

    // Names: translated name by kind, else Name, else the key text.
    QCOMPARE(m_helper->getFunctionGroupDescription(zone, 1), QStringLiteral("ZONE"));
    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    QCOMPARE(m_helper->getFunctionGroupDescription(zone, 1), QStringLiteral("Zone"));
    QCOMPARE(m_helper->getFunctionGroupDescription(zone, 2), QStringLiteral("Heating zone"));
    QCOMPARE(m_helper->getFunctionGroupDescription(zone, 3), QStringLiteral("Central heating zone"));
    // Kind 0 selects none of the translated names, and a group without a translation gives its
    // Name.
    QCOMPARE(m_helper->getFunctionGroupDescription(zone, 0), QStringLiteral("ZONE"));
    QCOMPARE(m_helper->getFunctionGroupDescription(groupKey("FG3600_X_00"), 1), QStringLiteral("HOT_WATER"));
    // A group missing from the dictionary is named by its key text, with hex digits in lower case.
    QCOMPARE(m_helper->getFunctionGroupDescription(groupKey("FG00A1_B_0F"), 1), QStringLiteral("FG00a1_B_0f"));
    // A middle part that has no letter shows as "?".
    QCOMPARE(m_helper->getFunctionGroupDescription(FunctionGroupTypeId(0xA2, 3, 0x0F).toKey(), 1),
             QStringLiteral("FG00a2_?_0f"));
    QCOMPARE(m_helper->getFunctionGroupDescription(groupKey("FG9999_X_00"), 1), QString());
}

void TestObjectDictionaryHelper::errorTexts_data()
{
    QTest::addColumn<uint>("category");
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("logged");
    // Category 99 is missing, so both calls fall back to category and code and each logs. A known
    // category with an unknown code falls back silently.
    QTest::newRow("no category") << 99u << 345u << 1 << "99/345"
                                 << "99:345" << true;
    QTest::newRow("no code") << 20u << 345u << 1 << "20/345"
                             << "20:345" << false;
    QTest::newRow("untranslated") << 12u << 345u << 1 << "Untranslated 345"
                                  << "Later 345" << false;
    QTest::newRow("translated") << 12u << 1u << 2 << "Flame lost in operation"
                                << "First" << false;
    // Kind 0 gives the description even where a translation exists.
    QTest::newRow("other kind") << 12u << 1u << 0 << "First"
                                << "First" << false;
}

void TestObjectDictionaryHelper::errorTexts()
{
    QFETCH(uint, category);
    QFETCH(uint, code);
    QFETCH(int, kind);
    QFETCH(QString, translation);
    QFETCH(QString, description);
    QFETCH(bool, logged);
    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    LogCapture capture;
    QCOMPARE(m_helper->getErrorTranslation(category, code, kind), translation);
    QCOMPARE(capture.linesContaining("getErrorTranslation()").size(), logged ? 1 : 0);
    QCOMPARE(m_helper->getDescriptionOfErrorCode(category, code), description);
    QCOMPARE(capture.linesContaining("getDescriptionOfErrorCode()").size(), logged ? 1 : 0);
    // With no category, each of the two calls writes "No error translations found!", hence two
    // lines.
    QCOMPARE(capture.linesContaining("No error translations found!").size(), logged ? 2 : 0);
    // findErrorCategory returns null only for the category the fixture lacks.
    QCOMPARE(m_helper->findErrorCategory(category) != nullptr, category != 99u);
}

void TestObjectDictionaryHelper::emptyDictionary()
{
    LogCapture capture;
    // A dictionary file that cannot be opened is logged, yet the helper still answers. The date is
    // "N/A", gain is 1.0, units pass through unchanged and data types are 0.
    ObjectDictionaryHelper empty(fixture("absent.xml"));
    QVERIFY(capture.contains("Cannot open OPD"));
    QCOMPARE(empty.getGenerationDate(), QStringLiteral("N/A"));
    QCOMPARE(empty.getGainByIndex(3), 1.0);
    QCOMPARE(empty.getUnitText("°C"), QStringLiteral("°C"));
    QCOMPARE(empty.getDataType(0x3000, 0), 0u);
    // This helper is separate from the instance, which keeps its own dictionary.
    QCOMPARE(m_helper->getGenerationDate(), QStringLiteral("2026-02-03"));

    // A dictionary without a "Gain" enumeration.
    ObjectDictionaryHelper other(fixture("reader.xml"));
    QCOMPARE(other.getGainByIndex(3), 1.0);
}

void TestObjectDictionaryHelper::translationsReplaceTexts()
{
    LogCapture capture;
    // For a missing file, translationSupported logs one line that names the path.
    QVERIFY(!ObjectDictionaryHelper::translationSupported(fixture("absent.xml")));
    QCOMPARE(capture.linesContaining("OBD translation " + fixture("absent.xml") + " does not exist").size(), 1);
    QVERIFY(ObjectDictionaryHelper::translationSupported(fixture("lookups-de.xml")));
    QVERIFY(!m_helper->loadTranslation(fixture("absent.xml")));

    QVERIFY(m_helper->loadTranslation(fixture("lookups-en.xml")));
    // A second translation replaces the first one's texts. Value 44 keeps "Forty four", which is
    // the English text, not the description "Forty-four", because the German file gives it no text
    // of its own.
    QVERIFY(m_helper->loadTranslation(fixture("lookups-de.xml")));
    QCOMPARE(m_helper->getDataPointName(0x3000, 0, 1), QStringLiteral("Einfach"));
    QCOMPARE(m_helper->getEnumValueDescription(0x3100, 0, 0), QStringLiteral("Aus"));
    QCOMPARE(m_helper->getEnumValueDescription(0x3100, 0, 44), QStringLiteral("Forty four"));
    // The dictionary's own generation date stays the first one.
    QCOMPARE(m_helper->getGenerationDate(), QStringLiteral("2026-02-03"));

    // The instance stays until reset; a reset reads the dictionary anew.
    QCOMPARE(ObjectDictionaryHelper::getInstance(), m_helper);
    ObjectDictionaryHelper::resetForTesting(fixture("lookups.xml"));
    // The reset reads the untranslated dictionary again, so value 0 is back to "Off".
    QCOMPARE(ObjectDictionaryHelper::getInstance()->getEnumValueDescription(0x3100, 0, 0), QStringLiteral("Off"));
}

void TestObjectDictionaryHelper::loadingAheadOnAThread()
{
    // Read on a thread with its translation: the instance then answers as
    // one read on first use would after that translation.
    ObjectDictionaryHelper::resetForTesting(fixture("lookups.xml"));
    // startLoading starts reading with the given translation, and getInstance then returns that
    // result with the German texts applied.
    ObjectDictionaryHelper::startLoading(fixture("lookups-de.xml"));
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    QCOMPARE(helper->getDataPointName(0x3000, 0, 1), QStringLiteral("Einfach"));
    QCOMPARE(helper->getEnumValueDescription(0x3100, 0, 0), QStringLiteral("Aus"));
    // Asking for the applied file again keeps its texts; another language,
    // and then the first one once more, are applied as always.
    QVERIFY(helper->loadTranslation(fixture("lookups-de.xml")));
    QCOMPARE(helper->getDataPointName(0x3000, 0, 1), QStringLiteral("Einfach"));
    QVERIFY(helper->loadTranslation(fixture("lookups-en.xml")));
    QCOMPARE(helper->getDataPointName(0x3000, 0, 1), QStringLiteral("Plain"));
    QVERIFY(helper->loadTranslation(fixture("lookups-de.xml")));
    QCOMPARE(helper->getDataPointName(0x3000, 0, 1), QStringLiteral("Einfach"));

    // A translation that cannot be opened is reported as such when asked for.
    ObjectDictionaryHelper::resetForTesting(fixture("lookups.xml"));
    LogCapture quiet;
    // A translation that cannot be opened leaves the instance untranslated, and asking for it
    // again returns false.
    ObjectDictionaryHelper::startLoading(fixture("absent.xml"));
    QVERIFY(!ObjectDictionaryHelper::getInstance()->loadTranslation(fixture("absent.xml")));
    QCOMPARE(ObjectDictionaryHelper::getInstance()->getEnumValueDescription(0x3100, 0, 0), QStringLiteral("Off"));

    // Once the instance exists, starting again reads nothing more; a reset
    // waits for a load still running.
    ObjectDictionaryHelper::startLoading(fixture("lookups-de.xml"));
    QCOMPARE(ObjectDictionaryHelper::getInstance()->getEnumValueDescription(0x3100, 0, 0), QStringLiteral("Off"));
    ObjectDictionaryHelper::resetForTesting(fixture("lookups.xml"));
    // A load started straight after a reset is still replaced by the following reset, and the
    // untranslated text comes back.
    ObjectDictionaryHelper::startLoading(fixture("lookups-de.xml"));
    ObjectDictionaryHelper::resetForTesting(fixture("lookups.xml"));
    QCOMPARE(ObjectDictionaryHelper::getInstance()->getEnumValueDescription(0x3100, 0, 0), QStringLiteral("Off"));
}

void TestObjectDictionaryHelper::sampleDictionaryAndTranslations()
{
    // The instance reads the common-resources dictionary by default, and the
    // shipped translations apply to it without a miss.
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc")));
    ObjectDictionaryHelper::resetForTesting();
    LogCapture capture;
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    QVERIFY(helper->getDataPoint(0x3400, 0));
    QCOMPARE(helper->getGenerationDate(), QStringLiteral("2026-11-30"));

    const QString dir = QStringLiteral(":/common/resources/translations/KVO_OBD_Translations_");
    QVERIFY(ObjectDictionaryHelper::translationSupported(dir + "en-GB.xml"));
    QVERIFY(helper->loadTranslation(dir + "en-GB.xml"));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QCOMPARE(helper->getDataPointName(0x3402, 0, 1), QStringLiteral("Flow set point"));
    QCOMPARE(helper->getFunctionGroupDescription(groupKey("FG3400_A_01"), 1), QStringLiteral("Zone"));

    QVERIFY(helper->loadTranslation(dir + "de-DE.xml"));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QCOMPARE(helper->getDataPointName(0x3402, 0, 1), QStringLiteral("Vorlaufsollwert"));
    QCOMPARE(helper->getEnumValueDescription(0x3043, 0, 1), QStringLiteral("Ein"));
    QCOMPARE(helper->getUnitText("h"), QStringLiteral("Std."));
    QCOMPARE(helper->getErrorTranslation(2, 10, 1), QStringLiteral("Wasserdruck niedrig"));
    // The version page names every datapoint of the two version objects: each
    // has its own text, none falls back to the dictionary's description.
    const QList<QPair<uint32_t, QList<int>>> versionObjects{{0x2001, {2, 3, 4, 10, 11, 14, 15}}, {0x2000, {1, 2, 3}}};
    for (const auto &object : versionObjects) {
        for (int subIndex : object.second) {
            for (int kind : {1, 2, 3})
                QVERIFY(!helper->getDataPointName(object.first, subIndex, kind).isEmpty());
        }
    }
    QCOMPARE(helper->getDataPointName(0x2001, 3, 2), QStringLiteral("Hardwareversion"));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QVERIFY(
        QResource::unregisterResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc")));
}

void TestObjectDictionaryHelper::sampleUnitsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("unit");
    // Counts of time say what they count, in the language's short form.
    QTest::newRow("days, en") << "en-GB" << 0x342A << "d";
    QTest::newRow("days, de") << "de-DE" << 0x342A << "Tg.";
    QTest::newRow("minutes, en") << "en-GB" << 0x345E << "min";
    QTest::newRow("minutes, de") << "de-DE" << 0x345E << "Min.";
    QTest::newRow("hours, de") << "de-DE" << 0x3009 << "Std.";
    QTest::newRow("pressure, de") << "de-DE" << 0x5016 << "bar";
}

// The units of the shipped dictionary as a page shows them beside a value.
void TestObjectDictionaryHelper::sampleUnitsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QString, unit);
    const QString bundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc");
    QVERIFY(QResource::registerResource(bundle));
    // The guard unregisters the bundle on every way out of the slot, including an early return
    // when a check fails.
    const auto unregister = qScopeGuard([&bundle] { QResource::unregisterResource(bundle); });
    // The reset comes after registration, so the instance reads the shipped dictionary before the
    // translation for the row is applied.
    ObjectDictionaryHelper::resetForTesting();
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    QVERIFY(helper->loadTranslation(QStringLiteral(":/common/resources/translations/KVO_OBD_Translations_") + language +
                                    QStringLiteral(".xml")));
    QCOMPARE(helper->getUnitTranslation(uint32_t(index), 0), unit);
}

TAVRINO_TEST_GUILESS_MAIN(TestObjectDictionaryHelper)
#include "tst_objectdictionaryhelper.moc"
