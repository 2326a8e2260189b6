#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"
#include "dictionary/objectdictionarytranslator.h"
#include "logcapture.h"
#include "dictionaryfixtures.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns null when no entry has that key.
ObdMetaDataPoint *entry(ObjectDictionary &dictionary, uint32_t index, uint32_t subIndex = 0)
{
    return dictionary.dataPoints.value(ObdMetaDataPoint::makeKey(index, subIndex), nullptr);
}

// Returns the first enumeration with that name. If there is none, qFatal aborts the test run.
const Enum &enumNamed(const ObjectDictionary &dictionary, const QString &name)
{
    for (const Enum &e : dictionary.enums) {
        if (e.Name == name)
            return e;
    }
    qFatal("no enum %s", qPrintable(name));
}

} // namespace

class TestObjectDictionaryTranslator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void appliesEveryKindOfText();
    void secondLanguageReplacesOnlyItsTexts();
    void unknownSectionIsSkipped();
    void wrongRootAppliesNothing();
    void missingFile();
    void missesAreReportedAndReadingGoesOn_data();
    void missesAreReportedAndReadingGoesOn();
    void entriesOfOneNameAreMatchedInTurn();
    void singleEntryDictionary();
    void incompleteTextsEndTheSection();
    void malformedFileKeepsWhatWasApplied();
    void numberConversions();

private:
    // Writes a translation file into the current test's temporary directory and returns its path.
    QString write(const QByteArray &body);

    // Recreated by init and released by cleanup around every test, together with m_dir.
    std::unique_ptr<ObjectDictionary> m_dictionary;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestObjectDictionaryTranslator::init()
{
    m_dictionary = std::make_unique<ObjectDictionary>();
    m_dir = std::make_unique<QTemporaryDir>();
    // Parser messages go to this capture, which is destroyed when init returns.
    LogCapture quiet;
    ObjectDictionaryParser(m_dictionary.get()).parseXML(fixture("lookups.xml"));
}

void TestObjectDictionaryTranslator::cleanup()
{
    m_dictionary.reset();
    m_dir.reset();
}

QString TestObjectDictionaryTranslator::write(const QByteArray &body)
{
    // The counter is shared by all calls in the run, so several files written within one test get
    // distinct names: t1, t2 and so on.
    static int n = 0;
    const QString path = m_dir->filePath(QStringLiteral("t%1.xml").arg(++n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    file.write(body);
    return path;
}

void TestObjectDictionaryTranslator::appliesEveryKindOfText()
{
    LogCapture capture;
    // The English fixture applies without any log output.
    QVERIFY(ObjectDictionaryTranslator().parseXML(fixture("lookups-en.xml"), m_dictionary.get()));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));

    ObdMetaDataPoint *plain = entry(*m_dictionary, 0x3000);
    QCOMPARE(plain->ShortDescription, QStringLiteral("Plain"));
    // Data point medium texts are simplified: runs of blanks and line breaks collapse to single
    // spaces.
    QCOMPARE(plain->MediumDescription, QStringLiteral("Plain medium text")); // simplified
    QCOMPARE(plain->LongDescription, QStringLiteral("Plain long text"));
    QCOMPARE(plain->Description, QStringLiteral("Plain value"));
    // Subindex 5 of 0x3000 gets only the texts its own element gives.
    QCOMPARE(entry(*m_dictionary, 0x3000, 5)->MediumDescription, QString());
    QCOMPARE(entry(*m_dictionary, 0x3000, 5)->LongDescription, QStringLiteral("Fifth long"));

    const Enum &mode = m_dictionary->enums.at(1);
    QCOMPARE(mode.OutsideMinTranslation, QStringLiteral("Below"));
    QCOMPARE(mode.OutsideMaxTranslation, QStringLiteral("Above"));
    QCOMPARE(mode.values.at(0).Translation, QStringLiteral("Switched off"));
    // The file gives the second value no translation, so it stays empty.
    QCOMPARE(mode.values.at(1).Translation, QString());
    QCOMPARE(mode.values.at(2).Translation, QStringLiteral("Forty four"));
    QCOMPARE(enumNamed(*m_dictionary, "Unit").values.at(3).Translation, QStringLiteral("hrs"));
    // Two enumerations of one name take the two elements of that name in turn.
    QVERIFY(m_dictionary->enums.at(0).values.at(0).Translation.isEmpty());

    const ErrorCategory &locking = m_dictionary->errorCategories.at(0);
    // Error categories and their codes take short, medium and long texts the same way data points
    // do.
    QCOMPARE(locking.ShortDescription, QStringLiteral("Locking"));
    QCOMPARE(locking.LongDescription, QStringLiteral("Errors that lock the appliance"));
    QCOMPARE(locking.errorCodes.at(0).MediumDescription, QStringLiteral("Flame lost in operation"));
    QVERIFY(locking.errorCodes.at(1).ShortDescription.isEmpty());

    // A function group takes its names; its description block is passed over.
    const FunctionGroup &zone = m_dictionary->functionGroups.at(0);
    QCOMPARE(zone.ShortName, QStringLiteral("Zone"));
    QCOMPARE(zone.MediumName, QStringLiteral("Heating zone"));
    QCOMPARE(zone.LongName, QStringLiteral("Central heating zone"));
    // Only the Name block feeds a function group's texts; its descriptions stay empty.
    QVERIFY(zone.ShortDescription.isEmpty());
    QVERIFY(zone.LongDescription.isEmpty());

    // Field texts keep their blanks and line breaks.
    const Structure *record = m_dictionary->structures.value("Record");
    QCOMPARE(record->fields.at(1)->ShortDescription, QStringLiteral("Field  B\nshort"));
    QCOMPARE(record->fields.at(1)->LongDescription, QStringLiteral("B long"));
    // The first field gets no text from the file and stays empty.
    QVERIFY(record->fields.at(0)->ShortDescription.isEmpty());

    // Properties are appended after the dictionary's own.
    QCOMPARE(m_dictionary->properties.size(), 3);
    // The dictionary's own property stays first, and the file's two properties follow it.
    QCOMPARE(m_dictionary->properties.at(0).Value, QStringLiteral("2026-02-03"));
    QCOMPARE(m_dictionary->properties.at(2).Name, QStringLiteral("Language"));
}

void TestObjectDictionaryTranslator::secondLanguageReplacesOnlyItsTexts()
{
    QVERIFY(ObjectDictionaryTranslator().parseXML(fixture("lookups-en.xml"), m_dictionary.get()));
    // The German file overwrites only the texts it contains; everything else keeps its English
    // value.
    QVERIFY(ObjectDictionaryTranslator().parseXML(fixture("lookups-de.xml"), m_dictionary.get()));
    QCOMPARE(entry(*m_dictionary, 0x3000)->ShortDescription, QStringLiteral("Einfach"));
    QCOMPARE(entry(*m_dictionary, 0x3000, 5)->ShortDescription, QStringLiteral("Fifth")); // kept
    const Enum &mode = m_dictionary->enums.at(1);
    QCOMPARE(mode.values.at(0).Translation, QStringLiteral("Aus"));
    QCOMPARE(mode.values.at(2).Translation, QStringLiteral("Forty four"));
    // An absent attribute clears the outside text.
    QCOMPARE(mode.OutsideMinTranslation, QString());
    QCOMPARE(mode.OutsideMaxTranslation, QStringLiteral("Darüber"));

    // The same file again appends its properties again and ends the same.
    QVERIFY(ObjectDictionaryTranslator().parseXML(fixture("lookups-en.xml"), m_dictionary.get()));
    // Properties are appended on every read. There are three after the first English read, the
    // German file adds none, and the second English read adds two more, making five. The texts
    // return to their English values.
    QCOMPARE(m_dictionary->properties.size(), 5);
    QCOMPARE(entry(*m_dictionary, 0x3000)->ShortDescription, QStringLiteral("Plain"));
}

void TestObjectDictionaryTranslator::unknownSectionIsSkipped()
{
    const QString path =
        write("<Translations>\n"
              "  <Foo><MetaDataPoint Name=\"PLAIN\"><ShortDescription>No</ShortDescription>"
              "<MediumDescription/><LongDescription/></MetaDataPoint></Foo>\n"
              "  <MetaDataPoints><MetaDataPoint Name=\"PLAIN\"><ShortDescription>Yes</ShortDescription>"
              "<MediumDescription/><LongDescription/></MetaDataPoint></MetaDataPoints>\n"
              "</Translations>\n");
    LogCapture capture;
    QVERIFY(ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    QCOMPARE(capture.linesContaining("Could not Parse: Foo --> StartElement at line 3").size(), 1);
    QCOMPARE(capture.lines().size(), 1);
    QCOMPARE(entry(*m_dictionary, 0x3000)->ShortDescription, QStringLiteral("Yes"));
}

void TestObjectDictionaryTranslator::wrongRootAppliesNothing()
{
    const QString path = write("<Configuration><MetaDataPoints><MetaDataPoint Name=\"PLAIN\">"
                               "<ShortDescription>No</ShortDescription></MetaDataPoint></MetaDataPoints>"
                               "</Configuration>");
    LogCapture capture;
    // A root other than Translations is not an error: parseXML returns true, logs nothing and
    // applies nothing. An empty body also returns true.
    QVERIFY(ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    QVERIFY(capture.text().isEmpty());
    QVERIFY(entry(*m_dictionary, 0x3000)->ShortDescription.isEmpty());
    QVERIFY(ObjectDictionaryTranslator().parseXML(write(""), m_dictionary.get()));
}

void TestObjectDictionaryTranslator::missingFile()
{
    const QString path = m_dir->filePath("absent.xml");
    LogCapture capture;
    // A path that does not exist is the one case here where parseXML returns false, and it is
    // logged as an error rather than a warning.
    QVERIFY(!ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    QCOMPARE(capture.linesContaining(QStringLiteral("OBD translation %1 does not exist").arg(path)).size(), 1);
    QVERIFY(capture.text().contains("ERROR"));
}

void TestObjectDictionaryTranslator::missesAreReportedAndReadingGoesOn_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("message");
    const QByteArray texts = "<ShortDescription>S</ShortDescription><MediumDescription>M</MediumDescription>"
                             "<LongDescription>L</LongDescription>";
    QTest::newRow("datapoint") << "<MetaDataPoints>\n<MetaDataPoint Name=\"NOPE\">" + texts + "</MetaDataPoint>"
                               << "metaDataPointName not found: NOPE";
    QTest::newRow("enum") << QByteArray(
                                 "<Enums>\n<Enum Name=\"Nope\"><EnumValue Value=\"0\" Description=\"x\"/></Enum>")
                          << "Enum not found: Nope at line 4";
    QTest::newRow("enum value") << QByteArray(
                                       "<Enums>\n<Enum Name=\"Mode\">\n<EnumValue Value=\"9\" Description=\"Nine\"/>"
                                       "</Enum>")
                                << "Enum translation not found: Nine at line: 5";
    QTest::newRow("error category") << "<ErrorCategories>\n<ErrorCategory Code=\"99\">" + texts + "</ErrorCategory>"
                                    << "ErrorCategory not found: 99 at line 4";
    // Category 20 exists, so the miss is its error code 8, reported with that element's own line,
    // 5.
    QTest::newRow("error code") << "<ErrorCategories>\n<ErrorCategory Code=\"20\">" + texts +
                                       "<ErrorCodes>\n<ErrorCode Code=\"8\">" + texts +
                                       "</ErrorCode></ErrorCodes></ErrorCategory>"
                                << "ErrorCode not found: 8 at line: 5";
    // The group number FG0123_A_05 matches no function group in the dictionary.
    QTest::newRow("function group") << "<FunctionGroups>\n<FunctionGroup Number=\"FG0123_A_05\"><Name>" + texts +
                                           "</Name></FunctionGroup>"
                                    << "Functongroup (FG0123_A_05) is not found!";
    QTest::newRow("structure") << "<Structures>\n<Structure Name=\"Nope\"><Field Name=\"A\">" + texts +
                                      "</Field></Structure>"
                               << "Structure not found: Nope at line 4";
    // Record exists, but field Z does not; the miss is reported by the field's Description, Zed.
    QTest::newRow("field") << "<Structures>\n<Structure Name=\"Record\">\n<Field Name=\"Z\" Description=\"Zed\">" +
                                  texts + "</Field></Structure>"
                           << "Structure translation not found: Zed at line: 5";
}

void TestObjectDictionaryTranslator::missesAreReportedAndReadingGoesOn()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, message);
    // The miss is followed, in the same section, by an element that applies,
    // and then by a section that applies.
    const QByteArray sectionName = section.mid(1, section.indexOf('>') - 1);
    // An element of the same section that does match, written after the miss.
    QByteArray follower;
    if (sectionName == "MetaDataPoints")
        follower = "<MetaDataPoint Name=\"HOURS\"><ShortDescription>Hours</ShortDescription><MediumDescription/>"
                   "<LongDescription/></MetaDataPoint>";
    else if (sectionName == "Enums")
        follower = "<Enum Name=\"Unit\"><EnumValue Value=\"3\" Description=\"hrs\"/></Enum>";
    else if (sectionName == "ErrorCategories")
        follower = "<ErrorCategory Code=\"12\"><ShortDescription>Locking</ShortDescription><MediumDescription/>"
                   "<LongDescription/></ErrorCategory>";
    else if (sectionName == "FunctionGroups")
        follower = "<FunctionGroup Number=\"FG3600_X_00\"><Name><ShortDescription>Hot water</ShortDescription>"
                   "<MediumDescription/><LongDescription/></Name></FunctionGroup>";
    else
        follower = "<Structure Name=\"Record\"><Field Name=\"A\"><ShortDescription>A</ShortDescription>"
                   "<MediumDescription/><LongDescription/></Field></Structure>";
    // After the section closes, a MetaDataPoints section sets TEXT at 0x3200, showing that reading
    // also continues past the failing section.
    const QString path =
        write("<Translations>\n" + section + follower + "</" + sectionName +
              "><MetaDataPoints><MetaDataPoint Name=\"TEXT\"><ShortDescription>Text</ShortDescription>"
              "<MediumDescription/><LongDescription/></MetaDataPoint></MetaDataPoints></Translations>");
    LogCapture capture;
    QVERIFY(ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    QCOMPARE(capture.linesContaining(message).size(), 1);
    // The miss is the only line logged, and it is a warning.
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY(capture.text().contains("WARNING"));

    if (sectionName == "MetaDataPoints")
        QCOMPARE(entry(*m_dictionary, 0x3001)->ShortDescription, QStringLiteral("Hours"));
    else if (sectionName == "Enums")
        QCOMPARE(enumNamed(*m_dictionary, "Unit").values.at(3).Translation, QStringLiteral("hrs"));
    else if (sectionName == "ErrorCategories")
        QCOMPARE(m_dictionary->errorCategories.at(0).ShortDescription, QStringLiteral("Locking"));
    else if (sectionName == "FunctionGroups")
        QCOMPARE(m_dictionary->functionGroups.at(3).ShortName, QStringLiteral("Hot water"));
    else
        QCOMPARE(m_dictionary->structures.value("Record")->fields.at(0)->ShortDescription, QStringLiteral("A"));
    QCOMPARE(entry(*m_dictionary, 0x3200)->ShortDescription, QStringLiteral("Text"));
}

void TestObjectDictionaryTranslator::entriesOfOneNameAreMatchedInTurn()
{
    // The fixture file names TWIN twice: one text for each entry, in key order.
    QVERIFY(ObjectDictionaryTranslator().parseXML(fixture("lookups-en.xml"), m_dictionary.get()));
    // Entries 0x3400 and 0x3401 both carry the name TWIN, and they take the file's two elements in
    // key order.
    QCOMPARE(entry(*m_dictionary, 0x3400)->ShortDescription, QStringLiteral("Twin one"));
    QCOMPARE(entry(*m_dictionary, 0x3401)->ShortDescription, QStringLiteral("Twin two"));

    // With one entry of a name, a second element of that name finds nothing.
    const QByteArray plain = "<MetaDataPoint Name=\"PLAIN\"><ShortDescription>P</ShortDescription>"
                             "<MediumDescription/><LongDescription/></MetaDataPoint>";
    LogCapture capture;
    ObjectDictionaryTranslator().parseXML(
        write("<Translations><MetaDataPoints>" + plain + plain + "</MetaDataPoints></Translations>"),
        m_dictionary.get());
    // The second PLAIN element has no entry left to match, and it is reported once.
    QCOMPARE(capture.linesContaining("metaDataPointName not found: PLAIN").size(), 1);
}

void TestObjectDictionaryTranslator::singleEntryDictionary()
{
    ObjectDictionary single;
    // Built directly rather than by the parser, so this dictionary holds exactly one data point.
    auto *only = new ObdMetaDataPointNumeric(ObdDataType::U8, 0x10, 0);
    only->Name = QStringLiteral("ONLY");
    single.addDataPoint(only);
    LogCapture capture;
    ObjectDictionaryTranslator().parseXML(write("<Translations><MetaDataPoints><MetaDataPoint Name=\"ONLY\">"
                                                "<ShortDescription>Only</ShortDescription><MediumDescription/>"
                                                "<LongDescription/></MetaDataPoint></MetaDataPoints></Translations>"),
                                          &single);
    // With one entry the match succeeds and nothing is logged.
    QVERIFY(capture.text().isEmpty());
    QCOMPARE(only->ShortDescription, QStringLiteral("Only"));

    // Without entries every element is reported.
    ObjectDictionary empty;
    ObjectDictionaryTranslator().parseXML(
        write("<Translations><MetaDataPoints><MetaDataPoint Name=\"ONLY\"/>"
              "</MetaDataPoints><FunctionGroups><FunctionGroup Number=\"FG0001_X_00\"/>"
              "</FunctionGroups></Translations>"),
        &empty);
    // In an empty dictionary both the data point and the function group are reported as not found,
    // one line each.
    QCOMPARE(capture.linesContaining("metaDataPointName not found: ONLY").size(), 1);
    QCOMPARE(capture.linesContaining("Functongroup (FG0001_X_00) is not found!").size(), 1);
}

void TestObjectDictionaryTranslator::incompleteTextsEndTheSection()
{
    // Without its long text the element's end tag is taken by the third
    // attempt, so the closing skip passes over the rest of the section.
    const QString path = write("<Translations><MetaDataPoints>"
                               "<MetaDataPoint Name=\"PLAIN\"><ShortDescription>S</ShortDescription>"
                               "<MediumDescription>M</MediumDescription></MetaDataPoint>"
                               "<MetaDataPoint Name=\"HOURS\"><ShortDescription>Hours</ShortDescription>"
                               "<MediumDescription/><LongDescription/></MetaDataPoint>"
                               "</MetaDataPoints></Translations>");
    QVERIFY(ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    // Texts read before the element ended are kept.
    QCOMPARE(entry(*m_dictionary, 0x3000)->ShortDescription, QStringLiteral("S"));
    QCOMPARE(entry(*m_dictionary, 0x3000)->MediumDescription, QStringLiteral("M"));
    // HOURS lies in the skipped rest of the section, so its text is never applied.
    QVERIFY(entry(*m_dictionary, 0x3001)->ShortDescription.isEmpty());
}

void TestObjectDictionaryTranslator::malformedFileKeepsWhatWasApplied()
{
    // An element inside a text element stops the reader; true all the same.
    const QString path = write("<Translations><MetaDataPoints>"
                               "<MetaDataPoint Name=\"PLAIN\"><ShortDescription>S</ShortDescription>"
                               "<MediumDescription/><LongDescription/></MetaDataPoint>"
                               "<MetaDataPoint Name=\"HOURS\"><ShortDescription>H<b/></ShortDescription>"
                               "<MediumDescription/><LongDescription/></MetaDataPoint>"
                               "<MetaDataPoint Name=\"TEXT\"><ShortDescription>T</ShortDescription>"
                               "<MediumDescription/><LongDescription/></MetaDataPoint>"
                               "</MetaDataPoints></Translations>");
    LogCapture capture;
    QVERIFY(ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    // The reader stops without logging anything, and parseXML still reports success.
    QVERIFY(capture.text().isEmpty());
    QCOMPARE(entry(*m_dictionary, 0x3000)->ShortDescription, QStringLiteral("S"));
    // TEXT comes after the point where reading stopped, so its text is never applied.
    QVERIFY(entry(*m_dictionary, 0x3200)->ShortDescription.isEmpty());
}

void TestObjectDictionaryTranslator::numberConversions()
{
    // A value that is not a number counts as 0; FG8000 does not fit and counts
    // as group 0.
    FunctionGroup zero;
    // Appends a group with id 0, 0, 0 to the end of the list, so that FG8000, which counts as
    // group 0, has a group to match.
    zero.id = FunctionGroupTypeId(0, 0, 0);
    m_dictionary->functionGroups.append(zero);
    const QString path =
        write("<Translations><Enums><Enum Name=\"Mode\"><EnumValue Value=\"x\" Description=\"Zero "
              "translated\"/></Enum></Enums>"
              "<FunctionGroups><FunctionGroup Number=\"FG8000_X_01\"><Name><ShortDescription>Zero group"
              "</ShortDescription><MediumDescription/><LongDescription/></Name></FunctionGroup></FunctionGroups>"
              "<ErrorCategories><ErrorCategory Code=\"-5\"/></ErrorCategories></Translations>");
    LogCapture capture;
    QVERIFY(ObjectDictionaryTranslator().parseXML(path, m_dictionary.get()));
    // The value "x" counts as 0, so it matches value 0 of the first enumeration.
    QCOMPARE(m_dictionary->enums.at(0).values.at(0).Translation, QStringLiteral("Zero translated"));
    QCOMPARE(m_dictionary->functionGroups.last().ShortName, QStringLiteral("Zero group"));
    // The code "-5" also counts as 0, and no error category has code 0, so one warning is logged.
    QCOMPARE(capture.linesContaining("ErrorCategory not found: 0 at line").size(), 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestObjectDictionaryTranslator)
#include "tst_objectdictionarytranslator.moc"
