/*
 * Compares OBDParser against ObjectDictionaryParser and pins how OBDParser handles irregular
 * documents. dump flattens an ObjectDictionary into one text line per property, entry, enum value,
 * structure field, function group, error code and index mapping. It names enum and structure
 * bindings by position or name instead of address, so two separately built dictionaries compare as
 * string lists. sameAsStreamReader parses the same file with both parsers and requires identical
 * dumps and no log output, tagsWhereverTheyStand checks each tolerated irregularity of a small
 * fixture, and unreadableFiles covers missing and malformed input.
 */
#include "dictionary/obdparser.h"
#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"
#include "logcapture.h"
#include "dictionaryfixtures.h"
#include "testmain.h"

#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Identifies an enumeration by its position in dictionary.enums, since addresses differ between
// dictionaries. Null prints as unbound, and a pointer not into this list prints as foreign enum,
// which makes the dumps differ.
QString enumRef(const ObjectDictionary &dictionary, const Enum *e)
{
    if (!e)
        return QStringLiteral("unbound");
    for (int i = 0; i < dictionary.enums.size(); ++i) {
        if (&dictionary.enums.at(i) == e)
            return QStringLiteral("enum#%1").arg(i);
    }
    return QStringLiteral("foreign enum");
}

// Everything the dictionary holds, one line per record, so that two
// dictionaries compare line by line.
QStringList dump(const ObjectDictionary &d)
{
    // Sections come in a fixed order; within each section, lines follow the containers' own
    // iteration order, so both parsers must fill the containers alike.
    QStringList out;
    for (const OBDProperty &p : d.properties)
        out << QStringLiteral("property %1=%2").arg(p.Name, p.Value);
    for (auto it = d.dataPoints.constBegin(); it != d.dataPoints.constEnd(); ++it) {
        const ObdMetaDataPoint *e = it.value();
        // Keys, index and sub-index are printed in hex. Each subclass adds its own tail through
        // dynamic_cast, so an entry built as the wrong subclass shows as a missing or extra tail.
        QString line = QStringLiteral("entry %1: type %2 %3.%4 %5|%6|%7|%8 array %9/%10 ro %11")
                           .arg(it.key(), 0, 16)
                           .arg(e->dataType)
                           .arg(e->Index, 0, 16)
                           .arg(e->SubIndex, 0, 16)
                           .arg(e->Name, e->FriendlyName, e->Description, e->Class, boolText(e->IsArray))
                           .arg(e->MaxArraySize)
                           .arg(boolText(e->isReadOnly));
        if (auto *n = dynamic_cast<const ObdMetaDataPointNumeric *>(e))
            line += QStringLiteral(" gain %1 %2|%3|%4").arg(n->Gain).arg(n->Unit, n->DisplayGroup, n->OutOfRangeEnumValue);
        if (auto *en = dynamic_cast<const ObdMetaDataPointEnum *>(e))
            line += QStringLiteral(" enum %1 %2").arg(en->EnumName, enumRef(d, en->enumeration));
        if (auto *s = dynamic_cast<const ObdMetaDataPointString *>(e))
            line += QStringLiteral(" length %1").arg(s->Length);
        // A structure binding is shown by the bound structure's name, or unbound when null.
        if (auto *st = dynamic_cast<const ObdMetaDataPointStructure *>(e))
            line += QStringLiteral(" struct %1 %2").arg(st->StructName, st->structure ? st->structure->Name : "unbound");
        out << line;
    }
    for (const Enum &e : d.enums) {
        out << QStringLiteral("enum %1 %2|%3").arg(e.Name, e.OutsideMinDescription, e.OutsideMaxDescription);
        for (const EnumValue &v : e.values)
            out << QStringLiteral("  value %1 %2 %3").arg(v.Value).arg(v.Description, v.ObdIntroVersion);
    }
    for (const Structure *s : d.structures) {
        out << QStringLiteral("structure %1").arg(s->Name);
        for (const StructureField *f : s->fields) {
            QString line = QStringLiteral("  field type %1 %2|%3 bits %4+%5")
                               .arg(f->dataType)
                               .arg(f->Name, f->Description)
                               .arg(f->BitOffset)
                               .arg(f->BitLength);
            if (auto *n = dynamic_cast<const StructureFieldNumeric *>(f))
                line += QStringLiteral(" gain %1 %2|%3").arg(n->Gain).arg(n->Unit, n->DisplayGroup);
            if (auto *en = dynamic_cast<const StructureFieldEnum *>(f))
                line += QStringLiteral(" enum %1 %2").arg(en->EnumName, enumRef(d, en->enumeration));
            if (auto *str = dynamic_cast<const StructureFieldString *>(f))
                line += QStringLiteral(" length %1").arg(str->Length);
            out << line;
        }
    }
    for (const FunctionGroup &g : d.functionGroups) {
        QStringList entries;
        // Each resolved entry shows its key in hex, and an unresolved reference shows null in its
        // slot.
        for (const ObdMetaDataPoint *e : g.dataPoints)
            entries << (e ? QString::number(e->key(), 16) : QStringLiteral("null"));
        out << QStringLiteral("group %1 %2|%3 refs %4 entries %5")
                   .arg(g.id.toKey(), 0, 16)
                   .arg(g.Name, g.Description, namesOf(g.dataPointRefs).join(','), entries.join(','));
    }
    for (const ErrorCategory &c : d.errorCategories) {
        out << QStringLiteral("category %1 %2 %3").arg(c.Code).arg(c.Name, c.Description);
        for (const ErrorCode &code : c.errorCodes)
            out << QStringLiteral("  code %1 %2").arg(code.Code).arg(code.Description);
    }
    // nameIndex maps names to entry keys, printed in hex like the entries.
    for (auto it = d.nameIndex.constBegin(); it != d.nameIndex.constEnd(); ++it)
        out << QStringLiteral("name %1 -> %2").arg(it.key()).arg(it.value(), 0, 16);
    for (auto it = d.functionGroupIndex.constBegin(); it != d.functionGroupIndex.constEnd(); ++it)
        out << QStringLiteral("group index %1 -> %2").arg(it.key(), 0, 16).arg(it.value());
    return out;
}

} // namespace

class TestOBDParser : public QObject
{
    Q_OBJECT

private slots:
    void sameAsStreamReader_data();
    void sameAsStreamReader();
    void tagsWhereverTheyStand();
    void unreadableFiles();
};

void TestOBDParser::sameAsStreamReader_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("minimumLines");
    // This :/common path only resolves once the compiled resource bundle is registered in the test
    // below.
    QTest::newRow("sample") << QStringLiteral(":/common/resources/KVO_OBD.xml") << 20;
    // Every entry kind and width, arrays, enumerations, structures with fields
    // of every kind, function groups and error codes.
    QTest::newRow("generated") << QStringLiteral(GENERATED_DICTIONARY) << 1500;
}

void TestOBDParser::sameAsStreamReader()
{
    QFETCH(QString, path);
    QFETCH(int, minimumLines);
    // The bundle is registered before both parses and unregistered after them, so each row starts
    // without it.
    const QString bundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc");
    QVERIFY(QResource::registerResource(bundle));

    ObjectDictionary streamRead;
    // Both parses run under one capture, so a message from either parser fails the check below.
    LogCapture capture;
    // The stream parser's result is not checked for success; only its dump matters.
    ObjectDictionaryParser(&streamRead).parseXML(path);
    ObjectDictionary eventRead;
    QVERIFY(OBDParser::parseFile(path, &eventRead));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QResource::unregisterResource(bundle);

    const QStringList expected = dump(streamRead);
    const QStringList actual = dump(eventRead);
    // A floor on the line count keeps two empty or near-empty dumps from passing trivially.
    QVERIFY(expected.size() > minimumLines);
    // Comparing line by line first reports the first differing record; the size check that follows
    // catches extra lines at the end.
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}

void TestOBDParser::tagsWhereverTheyStand()
{
    ObjectDictionary d;
    LogCapture capture;
    // This parser object only checks getDictionary; the parse itself goes through the static
    // parseFile with the same dictionary.
    OBDParser parser(&d);
    QCOMPARE(parser.getDictionary(), &d);
    QVERIFY(OBDParser::parseFile(fixture("eventreader.xml"), &d));

    // Only the unknown reference is reported.
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(
                 QLatin1String("[OBD-Error: FunctionGroup: ZONE contains unknown DP-name: UNKNOWN_NAME]")),
             qPrintable(lines.first()));

    // Entries outside the section, without Index or SubIndex, of an unknown kind.
    auto *outside = dynamic_cast<ObdMetaDataPointNumeric *>(d.dataPoints.value(ObdMetaDataPoint::makeKey(0x2000, 1)));
    QVERIFY(outside);
    QCOMPARE(outside->Gain, 0.5);
    QCOMPARE(outside->dataType, uint32_t(ObdDataType::U8));
    // A missing Index or SubIndex reads as 0, so these entries land under keys (0, 2) and (0x2001,
    // 0).
    QCOMPARE(d.dataPoints.value(ObdMetaDataPoint::makeKey(0, 2))->Name, QStringLiteral("NO_INDEX"));
    QCOMPARE(d.dataPoints.value(ObdMetaDataPoint::makeKey(0x2001, 0))->Name, QStringLiteral("NO_SUBINDEX"));
    // An entry of an unrecognised kind is kept as ObdMetaDataPointUnknown, along with its Class
    // attribute.
    auto *odd = dynamic_cast<ObdMetaDataPointUnknown *>(d.dataPoints.value(ObdMetaDataPoint::makeKey(0x2004, 0)));
    QVERIFY(odd);
    QCOMPARE(odd->Class, QStringLiteral("Info"));
    // Six entries in all, counting the irregular ones.
    QCOMPARE(d.dataPoints.size(), 6);

    // Enumerations: values before the first are dropped, -1 reads as 0.
    QCOMPARE(d.enums.size(), 2);
    const Enum &mode = d.enums.at(0);
    QCOMPARE(mode.Name, QStringLiteral("Mode"));
    QVERIFY(mode.OutsideMinDescription.isEmpty());
    QCOMPARE(mode.values.size(), 2);
    // The value written as -1 is stored as 0 and keeps its description.
    QCOMPARE(mode.values.at(0).Value, 0);
    QCOMPARE(mode.values.at(0).Description, QStringLiteral("Minus one"));
    QCOMPARE(mode.values.at(1).Value, 3);
    QCOMPARE(mode.values.at(1).ObdIntroVersion, QStringLiteral("1.2"));
    // An enumeration without a name is still kept, with its value.
    QCOMPARE(d.enums.at(1).Name, QString());
    QCOMPARE(d.enums.at(1).values.size(), 1);
    auto *modeEntry = dynamic_cast<ObdMetaDataPointEnum *>(d.dataPoints.value(ObdMetaDataPoint::makeKey(0x2002, 0)));
    QVERIFY(modeEntry);
    // Binding is by address into d.enums, so the entry points at the first enumeration itself.
    QCOMPARE(modeEntry->enumeration, &mode);

    // The later of two structures of one name stays, with its own fields.
    QCOMPARE(d.structures.size(), 1);
    // Only one Record remains, and its two fields are those of the later declaration.
    const Structure *record = d.structures.value(QStringLiteral("Record"));
    QVERIFY(record);
    QCOMPARE(record->fields.size(), 2);
    auto *state = dynamic_cast<StructureFieldEnum *>(record->fields.at(0));
    QVERIFY(state);
    // Fields bind to enumerations the same way entries do.
    QCOMPARE(state->enumeration, &mode);
    auto *value = dynamic_cast<StructureFieldNumeric *>(record->fields.at(1));
    QVERIFY(value);
    QCOMPARE(value->Gain, 1.0);
    QCOMPARE(value->BitLength, 16u);
    auto *recordEntry =
        dynamic_cast<ObdMetaDataPointStructure *>(d.dataPoints.value(ObdMetaDataPoint::makeKey(0x2003, 0)));
    QVERIFY(recordEntry);
    // The entry's structure pointer goes to the surviving Record.
    QCOMPARE(recordEntry->structure, record);

    // Function groups: references before the first group are dropped.
    QCOMPARE(d.functionGroups.size(), 2);
    const FunctionGroup &zone = d.functionGroups.at(0);
    // References keep their names in order, including the unknown one.
    QCOMPARE(namesOf(zone.dataPointRefs), QStringList({"MODE", "OUTSIDE", "UNKNOWN_NAME"}));
    QCOMPARE(zone.dataPoints.size(), 3);
    QCOMPARE(zone.dataPoints.at(0), modeEntry);
    QCOMPARE(zone.dataPoints.at(1), outside);
    // An unresolved name becomes a null slot at the same position, so dataPoints stays aligned
    // with dataPointRefs.
    QCOMPARE(zone.dataPoints.at(2), nullptr);
    // functionGroupIndex maps a type id's key to the group's position in functionGroups; the -1
    // default makes an absent key fail the comparison.
    QCOMPARE(d.functionGroupIndex.value(FunctionGroupTypeId(0x3400, 1, 1).toKey(), -1), 0);
    QCOMPARE(d.functionGroupIndex.value(FunctionGroupTypeId(0x3410, 0, 1).toKey(), -1), 1);
    QCOMPARE(d.functionGroups.at(1).Name, QString());

    // Error codes: the one before any category is dropped; a code without
    // description is silent.
    QCOMPARE(d.errorCategories.size(), 1);
    const QList<ErrorCode> &codes = d.errorCategories.at(0).errorCodes;
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes.at(0).Code, 1u);
    QVERIFY(codes.at(0).Description.isEmpty());
    QCOMPARE(codes.at(1).Code, 2u);

    // nameIndex maps an entry name to its combined index and sub-index key.
    QCOMPARE(d.nameIndex.value(QStringLiteral("OUTSIDE")), ObdMetaDataPoint::makeKey(0x2000, 1));
}

void TestOBDParser::unreadableFiles()
{
    LogCapture capture;
    ObjectDictionary missing;
    // A path that cannot be opened returns false and leaves the dictionary empty.
    QVERIFY(!OBDParser::parseFile(QStringLiteral("/nonexistent/KVO_OBD.xml"), &missing));
    QVERIFY(missing.dataPoints.isEmpty());

    // A document that is not well-formed ends at its error; what stood
    // before it was read.
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("broken.xml")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Entry A is complete before the unclosed element, so it is read before the error ends
    // parsing.
    broken.write("<Configuration><MetaDataPointU8 Index=\"0x10\" SubIndex=\"0\" Name=\"A\"/><Unclosed></Configuration>");
    broken.close();
    ObjectDictionary partial;
    QVERIFY(!OBDParser::parseFile(broken.fileName(), &partial));
    QCOMPARE(partial.dataPoints.size(), 1);
    // Neither failure is logged; the caller learns of it only from the false result.
    QVERIFY(capture.text().isEmpty());
}

TAVRINO_TEST_GUILESS_MAIN(TestOBDParser)
#include "tst_obdparser.moc"
