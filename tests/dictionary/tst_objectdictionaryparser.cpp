/*
 * Checks ObjectDictionaryParser against fixture files and against the dictionary in the compiled
 * resource bundle. initTestCase parses reader.xml once into m_dictionary and keeps the log text in
 * m_log. Most tests only inspect that shared result, so they rely on initTestCase having run first
 * and must leave the dictionary unchanged. numberReadings compares the parser's static number
 * readers with QString's own conversions. unusableFiles, sampleDictionaryIsComplete and
 * modelOperations each build their own dictionary, and log output is read through LogCapture
 * objects.
 */
#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"
#include "logcapture.h"
#include "dictionaryfixtures.h"
#include "testmain.h"

#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Looks up the entry at index and subIndex and casts it to the expected kind. The result is null
// both when no entry has that key and when the entry is of another kind, so one QVERIFY on it
// checks both.
template <typename T>
T *entryAs(const ObjectDictionary &dictionary, uint32_t index, uint32_t subIndex = 0)
{
    return dynamic_cast<T *>(dictionary.dataPoints.value(ObdMetaDataPoint::makeKey(index, subIndex), nullptr));
}

} // namespace

class TestObjectDictionaryParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void numberReadings_data();
    void numberReadings();
    void entriesOfEveryKind_data();
    void entriesOfEveryKind();
    void commonAndKindAttributes();
    void missingAndMalformedAddresses();
    void duplicatesAndNameIndex();
    void enumerations();
    void structures();
    void functionGroups();
    void errorCategoriesAndProperties();
    void warnings();
    void unusableFiles_data();
    void unusableFiles();
    void sampleDictionaryIsComplete();
    void modelOperations();

private:
    // Filled once by initTestCase and released in cleanupTestCase; the inspecting tests read it
    // but never modify it.
    std::unique_ptr<ObjectDictionary> m_dictionary;
    // Holds everything logged while reader.xml was parsed. The warning tests count messages in it,
    // so each expected message is checked against that single parse.
    QString m_log;
};

void TestObjectDictionaryParser::initTestCase()
{
    m_dictionary = std::make_unique<ObjectDictionary>();
    LogCapture capture;
    ObjectDictionaryParser parser(m_dictionary.get());
    // parseXML returns the dictionary it filled, which here is the pointer passed to the
    // constructor.
    QCOMPARE(parser.parseXML(fixture("reader.xml")), m_dictionary.get());
    // The text is read while capture is still in scope, before it is destroyed at the end of the
    // function.
    m_log = capture.text();
}

void TestObjectDictionaryParser::cleanupTestCase()
{
    m_dictionary.reset();
}

void TestObjectDictionaryParser::numberReadings_data()
{
    QTest::addColumn<QString>("text");
    // The forms the files use, and the edges where the readings hand over to
    // QString's conversions.
    for (const char *text :
         {"0x1F", "0X1f", "1f", "0x", "0x0x1", "FFFFFFFF", "0xFFFFFFFF", "0x100000000", "0x000000001", " 0x12 ", "0xg",
          "12", "007", "999999999", "1000000000", "4294967295", "4294967296", "+5", "-5", "-0", "- 5", " 7", "7 ",
          "2147483647", "-2147483648", "-2147483649", "", "0.1", "0.001", "10", "1.", ".5", "-0.5", "-0.0", "1e3",
          "123456789012345", "1234567890123456", "0.123456789012345", "1,5", "nan", "inf", "١٢", "0x١"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestObjectDictionaryParser::numberReadings()
{
    QFETCH(QString, text);
    bool ok = false;
    // Builds the expected hexadecimal result. It trims blanks and removes one 0x or 0X prefix, so
    // " 0x12 " becomes "12" and reads as 18, while "0x" leaves an empty string that fails and must
    // give 0.
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1String("0x")) || hex.startsWith(QLatin1String("0X")))
        hex.remove(0, 2);
    const uint32_t hexValue = hex.toUInt(&ok, 16);
    // Seeds readOk with the opposite of the expected flag, so the comparison below passes only if
    // readHex actually writes the flag.
    bool readOk = !ok;
    // A failed reading must give 0 rather than a partial value.
    QCOMPARE(ObjectDictionaryParser::readHex(text, &readOk), ok ? hexValue : 0u);
    QCOMPARE(readOk, ok);

    // The decimal readers must also agree with QString on range: "4294967296" overflows an
    // unsigned 32-bit value and "-2147483649" a signed one, and both must read as 0.
    const uint32_t decimal = text.toUInt(&ok, 10);
    QCOMPARE(ObjectDictionaryParser::readDecimal(text), ok ? decimal : 0u);
    const int32_t signedDecimal = text.toInt(&ok, 10);
    QCOMPARE(ObjectDictionaryParser::readSignedDecimal(text), ok ? signedDecimal : 0);
    const double real = text.toDouble(&ok);
    const double expected = ok ? real : 0.0;
    const double read = ObjectDictionaryParser::readDouble(text);
    // Bit for bit: -0.0 is not 0.0, and a NaN is itself.
    QVERIFY2(std::memcmp(&read, &expected, sizeof(double)) == 0,
             qPrintable(QStringLiteral("%1 read as %2, expected %3").arg(text).arg(read, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void TestObjectDictionaryParser::entriesOfEveryKind_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("kind");
    QTest::newRow("I8") << 0x1000 << 2 << "numeric";
    QTest::newRow("I16") << 0x1001 << 3 << "numeric";
    QTest::newRow("I32") << 0x1002 << 4 << "numeric";
    QTest::newRow("U8") << 0x1003 << 5 << "numeric";
    QTest::newRow("U16") << 0x1004 << 6 << "numeric";
    QTest::newRow("U32") << 0x1005 << 7 << "numeric";
    QTest::newRow("visible string") << 0x1008 << 9 << "string";
    QTest::newRow("octet string") << 0x1009 << 10 << "string";
    QTest::newRow("time of day") << 0x100A << 11 << "timestamp";
    QTest::newRow("enumeration") << 0x1006 << 13 << "enum";
    QTest::newRow("structure") << 0x100B << 14 << "structure";
    QTest::newRow("unknown element") << 0x100D << 0 << "unknown";
}

void TestObjectDictionaryParser::entriesOfEveryKind()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(QString, kind);
    // In the fixture only the I8 entry sits at subindex 1; every other row is looked up at
    // subindex 0.
    const uint32_t subIndex = index == 0x1000 ? 1 : 0;
    ObdMetaDataPoint *entry = m_dictionary->dataPoints.value(ObdMetaDataPoint::makeKey(index, subIndex), nullptr);
    QVERIFY(entry);
    QCOMPARE(int(entry->dataType), code);
    QCOMPARE(int(entry->Index), index);
    // Maps each kind name to whether the entry casts to that kind.
    const QHash<QString, bool> kinds = {
        {"numeric", dynamic_cast<ObdMetaDataPointNumeric *>(entry) != nullptr},
        {"string", dynamic_cast<ObdMetaDataPointString *>(entry) != nullptr},
        {"timestamp", dynamic_cast<ObdMetaDataPointTimestamp *>(entry) != nullptr},
        {"enum", dynamic_cast<ObdMetaDataPointEnum *>(entry) != nullptr},
        {"structure", dynamic_cast<ObdMetaDataPointStructure *>(entry) != nullptr},
        {"unknown", dynamic_cast<ObdMetaDataPointUnknown *>(entry) != nullptr},
    };
    // The cast for the row's kind must succeed and every other cast must fail, so an entry that
    // matched two kinds would also be caught.
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        QCOMPARE(it.value(), it.key() == kind);
}

void TestObjectDictionaryParser::commonAndKindAttributes()
{
    auto *i8 = entryAs<ObdMetaDataPointNumeric>(*m_dictionary, 0x1000, 1);
    QVERIFY(i8);
    QCOMPARE(i8->Gain, 0.5);
    QCOMPARE(i8->Unit, QStringLiteral("°C"));
    QCOMPARE(i8->DisplayGroup, QStringLiteral("G"));
    QCOMPARE(i8->OutOfRangeEnumValue, QStringLiteral("OOR"));
    // Gain reads as 0.0 both when the attribute is absent and when its text is not a number.
    QCOMPARE(entryAs<ObdMetaDataPointNumeric>(*m_dictionary, 0x1002)->Gain, 0.0); // no Gain
    QCOMPARE(entryAs<ObdMetaDataPointNumeric>(*m_dictionary, 0x1005)->Gain, 0.0); // not a number

    auto *u8 = entryAs<ObdMetaDataPointNumeric>(*m_dictionary, 0x1003);
    QCOMPARE(u8->Class, QStringLiteral("Signal"));
    QCOMPARE(u8->FriendlyName, QStringLiteral("Friendly"));
    QCOMPARE(u8->Description, QStringLiteral("Desc"));
    QVERIFY(u8->IsArray);
    QCOMPARE(u8->MaxArraySize, 16u);
    QVERIFY(u8->isReadOnly);
    QVERIFY(u8->ShortDescription.isEmpty());

    // Flags are true only for the exact text "True".
    auto *u16 = entryAs<ObdMetaDataPointNumeric>(*m_dictionary, 0x1004);
    QVERIFY(!u16->IsArray);
    QVERIFY(!u16->isReadOnly);

    // Both string kinds carry the Length attribute.
    QCOMPARE(entryAs<ObdMetaDataPointString>(*m_dictionary, 0x1008)->Length, 16u);
    QCOMPARE(entryAs<ObdMetaDataPointString>(*m_dictionary, 0x1009)->Length, 8u);
    QCOMPARE(entryAs<ObdMetaDataPointUnknown>(*m_dictionary, 0x100D)->Class, QStringLiteral("Info"));
    QVERIFY(!m_dictionary->dataPoints.contains(ObdMetaDataPoint::makeKey(0x9999, 0)));
}

void TestObjectDictionaryParser::missingAndMalformedAddresses()
{
    // A missing Index or SubIndex reads as 999999, with a warning.
    ObdMetaDataPoint *noIndex = m_dictionary->dataPoints.value(m_dictionary->nameIndex.value("NO_INDEX"));
    QCOMPARE(noIndex->Index, 999999u);
    ObdMetaDataPoint *noSub = m_dictionary->dataPoints.value(m_dictionary->nameIndex.value("NO_SUBINDEX"));
    QCOMPARE(noSub->SubIndex, 999999u);
    // 999999 is 0xF423F, which needs 20 bits. The key's low half holds only 0x423F, and its upper
    // half reads 0x304F.
    QCOMPARE(noSub->key() >> 16, 0x304Fu);
    QCOMPARE(noSub->key() & 0xFFFF, 0x423Fu);
    // Each warning appears exactly once in the whole parse, so entries with readable addresses
    // produce none.
    QCOMPARE(m_log.count("Cannot parse data point index"), 1);
    QCOMPARE(m_log.count("Cannot parse data point SubIndex"), 1);

    // A present value that is not hexadecimal gives 0 silently.
    ObdMetaDataPoint *bad = m_dictionary->dataPoints.value(m_dictionary->nameIndex.value("BAD_INDEX"));
    QCOMPARE(bad->Index, 0u);
}

void TestObjectDictionaryParser::duplicatesAndNameIndex()
{
    // Both duplicates share the key 0x1010 sub 0. The later one keeps the slot, and the earlier
    // one's name is dropped from nameIndex as well.
    auto *later = m_dictionary->dataPoints.value(ObdMetaDataPoint::makeKey(0x1010, 0));
    QCOMPARE(later->Name, QStringLiteral("DUPLICATE_SECOND"));
    QCOMPARE(m_dictionary->dataPoints.keys().count(ObdMetaDataPoint::makeKey(0x1010, 0)), 1);
    QVERIFY(!m_dictionary->nameIndex.contains("DUPLICATE_FIRST"));
    // Of two entries with one name, the index holds the higher key.
    QCOMPARE(m_dictionary->nameIndex.value("SAME_NAME"), ObdMetaDataPoint::makeKey(0x1021, 0));
}

void TestObjectDictionaryParser::enumerations()
{
    QCOMPARE(m_dictionary->enums.size(), 3); // the one without a Name is skipped
    const Enum &mode = m_dictionary->enums.at(0);
    QCOMPARE(mode.Name, QStringLiteral("Mode"));
    QCOMPARE(mode.OutsideMinDescription, QStringLiteral("Low"));
    QCOMPARE(mode.values.size(), 2);
    QCOMPARE(mode.values.at(0).Value, -1);
    QCOMPARE(mode.values.at(0).ObdIntroVersion, QStringLiteral("1.2"));
    QCOMPARE(mode.values.at(1).Description, QStringLiteral("Three"));

    // Names bind to the last enumeration of that name.
    auto *e = entryAs<ObdMetaDataPointEnum>(*m_dictionary, 0x1006);
    // Compared by address, so the entry points into the dictionary's own enums list, at its third
    // element.
    QCOMPARE(e->enumeration, &m_dictionary->enums[2]);
    QCOMPARE(e->enumeration->values.at(0).Value, 7);
    // The entry at 0x1007 is bound to no enumeration and holds null rather than pointing at
    // another list element.
    QVERIFY(!entryAs<ObdMetaDataPointEnum>(*m_dictionary, 0x1007)->enumeration);
}

void TestObjectDictionaryParser::structures()
{
    QCOMPARE(m_dictionary->structures.size(), 2);
    Structure *record = m_dictionary->structures.value("Record");
    QVERIFY(record);
    // Fields keep the order of the fixture, and the checks below address them by position.
    QCOMPARE(record->fields.size(), 7);

    auto *a = dynamic_cast<StructureFieldNumeric *>(record->fields.at(0));
    QVERIFY(a);
    // Type code 6 is the code the entry table above gives U16.
    QCOMPARE(int(a->dataType), 6);
    QCOMPARE(a->Gain, 1.0); // numeric fields default to 1.0
    QCOMPARE(a->BitLength, 12u);
    auto *b = dynamic_cast<StructureFieldNumeric *>(record->fields.at(1));
    QCOMPARE(b->Gain, 0.5);
    // The second field starts at bit 12, right after the 12 bits of the first.
    QCOMPARE(b->BitOffset, 12u);
    QCOMPARE(b->Unit, QStringLiteral("K"));
    auto *c = dynamic_cast<StructureFieldEnum *>(record->fields.at(2));
    QVERIFY(c);
    // Enumerated fields bind to an enumeration the same way entries do, here to the third one.
    QCOMPARE(c->enumeration, &m_dictionary->enums[2]);
    auto *d = dynamic_cast<StructureFieldString *>(record->fields.at(3));
    QCOMPARE(int(d->dataType), 9);
    QCOMPARE(d->Length, 8u);
    // The remaining fields carry the codes the entry table gives octet strings (10), time of day
    // (11) and unknown elements (0).
    QCOMPARE(int(record->fields.at(4)->dataType), 10);
    QCOMPARE(int(record->fields.at(5)->dataType), 11);
    QCOMPARE(int(record->fields.at(6)->dataType), 0);

    QVERIFY(m_dictionary->structures.value("Other"));
    QCOMPARE(entryAs<ObdMetaDataPointStructure>(*m_dictionary, 0x100B)->structure, record);
    // The entry at 0x100C has no structure resolved and holds null.
    QVERIFY(!entryAs<ObdMetaDataPointStructure>(*m_dictionary, 0x100C)->structure);
}

void TestObjectDictionaryParser::functionGroups()
{
    QCOMPARE(m_dictionary->functionGroups.size(), 3);
    const FunctionGroup &zone = m_dictionary->functionGroups.at(0);
    QCOMPARE(zone.id.id, uint16_t(0x3400));
    QCOMPARE(zone.id.variant, uint8_t(1));
    QCOMPARE(zone.id.subtype, uint8_t(1));
    // References keep their order and their duplicates, including a name that has no entry.
    // dataPoints runs parallel to them, with null where a name did not resolve.
    QCOMPARE(namesOf(zone.dataPointRefs), QStringList({"I8", "MISSING", "I8"}));
    ObdMetaDataPoint *i8 = m_dictionary->dataPoints.value(ObdMetaDataPoint::makeKey(0x1000, 1));
    QCOMPARE(zone.dataPoints, QList<ObdMetaDataPoint *>({i8, nullptr, i8}));
    QVERIFY(m_log.contains("OBD-Error: FunctionGroup: ZONE contains unknown DP-name: MISSING"));

    // Two groups with one id: the index gives the later one.
    QCOMPARE(m_dictionary->functionGroupIndex.value(FunctionGroupTypeId("FG3400_A_01").toKey()), 1);
    QCOMPARE(m_dictionary->functionGroupIndex.value(FunctionGroupTypeId("FG3410_X_02").toKey()), 2);
    // There are three groups but only two distinct ids, so the index has two keys.
    QCOMPARE(m_dictionary->functionGroupIndex.size(), 2);
}

void TestObjectDictionaryParser::errorCategoriesAndProperties()
{
    QCOMPARE(m_dictionary->errorCategories.size(), 1);
    const ErrorCategory &locking = m_dictionary->errorCategories.at(0);
    QCOMPARE(locking.Code, 1u);
    QCOMPARE(locking.errorCodes.size(), 3);
    QCOMPARE(locking.errorCodes.at(0).Code, 1u);
    // The second error code's description stays empty; the warnings test expects the log line
    // about code 2.
    QCOMPARE(locking.errorCodes.at(1).Description, QString());
    QCOMPARE(locking.errorCodes.at(2).Code, 3u);

    QCOMPARE(m_dictionary->properties.size(), 1);
    QCOMPARE(m_dictionary->properties.at(0).Name, QStringLiteral("GenerationDate"));
    QCOMPARE(m_dictionary->properties.at(0).Value, QStringLiteral("2026-01-02"));
}

void TestObjectDictionaryParser::warnings()
{
    QVERIFY(m_log.contains("Cannot find outside minimum description for enum name: NoOutside"));
    QVERIFY(m_log.contains("Cannot find outside maximum description for enum name: NoOutside"));
    QVERIFY(m_log.contains("Unrecognized error code (2) description in object dictionary."));
    // The fixture opens and yields entries, so neither failure message may appear.
    QVERIFY(!m_log.contains("Cannot open OPD"));
    QVERIFY(!m_log.contains("No Datapoints found in OPD"));
}

void TestObjectDictionaryParser::unusableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // A file whose root element is not the one the parser expects yields nothing, even though a
    // data point is written inside it.
    QTest::newRow("wrong root") << QByteArray("<Dictionary><MetaDataPoints><MetaDataPointU8 Index=\"1\" "
                                              "SubIndex=\"0\"/></MetaDataPoints></Dictionary>")
                                << "No Datapoints found in OPD";
    QTest::newRow("empty file") << QByteArray() << "No Datapoints found in OPD";
    // For this row the test uses a path to a file that is never written, and it appends that path
    // to the expected message.
    QTest::newRow("unreadable") << QByteArray("-") << "Cannot open OPD: ";
}

void TestObjectDictionaryParser::unusableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath("obd.xml");
    if (content == "-") {
        path = dir.filePath("missing.xml");
        message += path;
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ObjectDictionary dictionary;
    LogCapture capture;
    ObjectDictionaryParser(&dictionary).parseXML(path);
    QVERIFY2(capture.contains(message), qPrintable(capture.text()));
    // Whatever the failure, all three lookup tables of the dictionary stay empty.
    QVERIFY(dictionary.dataPoints.isEmpty());
    QVERIFY(dictionary.nameIndex.isEmpty());
    QVERIFY(dictionary.functionGroupIndex.isEmpty());
}

void TestObjectDictionaryParser::sampleDictionaryIsComplete()
{
    // The dictionary shipped in the common-resources bundle reads without
    // warnings and every function group reference resolves.
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc")));
    ObjectDictionary dictionary;
    LogCapture capture;
    ObjectDictionaryParser(&dictionary).parseXML(QStringLiteral(":/common/resources/KVO_OBD.xml"));
    // Any logged line at all, warning or error, fails the test, and the log is printed.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QVERIFY(!dictionary.dataPoints.isEmpty());
    // A null in a group's dataPoints marks a reference whose name matched no entry.
    for (const FunctionGroup &group : qAsConst(dictionary.functionGroups))
        QVERIFY2(!group.dataPoints.contains(nullptr), qPrintable(group.Name));

    // The installer searches datapoints by their five-character symbolic
    // names (two letters and an element number), so every entry carries one.
    const QRegularExpression symbolic(QStringLiteral("^[A-Z]{2}[0-9]{3}$"));
    // Names are unique: an array's elements count on from its name's number,
    // so an array of n elements holds n names.
    QHash<QString, uint32_t> owner;
    for (const ObdMetaDataPoint *entry : dictionary.dataPoints.values()) {
        const QString name = QString(entry->FriendlyName);
        QVERIFY2(name.isEmpty() || symbolic.match(name).hasMatch(),
                 qPrintable(QStringLiteral("0x%1: friendly name \"%2\" is not symbolic (two capitals and three digits)")
                                .arg(entry->Index, 4, 16, QLatin1Char('0'))
                                .arg(name)));
        if (name.isEmpty())
            continue;
        // The element number is taken from the last three digits of the name.
        const int first = name.rightRef(3).toInt();
        // An array claims MaxArraySize consecutive names, and at least one. For example, AB010
        // with IsArray and MaxArraySize 3 claims AB010, AB011 and AB012. A non-array entry claims
        // only its own name.
        const int count = entry->IsArray ? std::max<int>(1, int(entry->MaxArraySize)) : 1;
        for (int number = first; number < first + count; ++number) {
            const QString element = name.left(2) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
            const auto it = owner.constFind(element);
            // The same name may be claimed twice only by entries sharing one Index, such as the
            // subindices of one index.
            QVERIFY2(it == owner.constEnd() || it.value() == entry->Index,
                     qPrintable(QStringLiteral("0x%1 and 0x%2 both name %3")
                                    .arg(it.value(), 4, 16, QLatin1Char('0'))
                                    .arg(entry->Index, 4, 16, QLatin1Char('0'))
                                    .arg(element)));
            owner.insert(element, entry->Index);
        }
    }
}

void TestObjectDictionaryParser::modelOperations()
{
    ObjectDictionary dictionary;
    auto *first = new ObdMetaDataPointNumeric(ObdDataType::U8, 0x3043, 5);
    const uint32_t key = first->key();
    // The key packs the index into the upper 16 bits and the subindex into the lower 16: 0x3043
    // and 5 give 0x30430005.
    QCOMPARE(key, (0x3043u << 16) | 5u);
    dictionary.addDataPoint(first);
    auto *second = new ObdMetaDataPointNumeric(ObdDataType::U16, 0x3043, 5);
    // A second entry with the same key replaces the first, which the dictionary deletes, so first
    // must not be used afterwards.
    dictionary.addDataPoint(second);
    QCOMPARE(dictionary.dataPoints.size(), 1);
    QCOMPARE(dictionary.dataPoints.value(key), second); // the first was destroyed
    // A null entry is ignored and leaves the table unchanged.
    dictionary.addDataPoint(nullptr);
    QCOMPARE(dictionary.dataPoints.size(), 1);

    LogCapture capture;
    // A numeric entry built with a non-numeric type logs an error but still keeps the type code it
    // was given. Bit (code 1) and visible string (code 9) show this.
    ObdMetaDataPointNumeric bit(ObdDataType::Bit, 0, 0);
    ObdMetaDataPointNumeric text(ObdDataType::VisibleString, 0, 0);
    QCOMPARE(bit.dataType, uint32_t(ObdDataType::Bit));
    QCOMPARE(text.dataType, uint32_t(ObdDataType::VisibleString));
    QCOMPARE(capture.linesContaining("Invalid numeric datatype: 1").size(), 1);
    QCOMPARE(capture.linesContaining("Invalid numeric datatype: 9").size(), 1);
    QVERIFY(capture.text().contains("ERROR"));
}

TAVRINO_TEST_GUILESS_MAIN(TestObjectDictionaryParser)
#include "tst_objectdictionaryparser.moc"
