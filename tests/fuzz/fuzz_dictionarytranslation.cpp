// A dictionary translation file comes with the bundle a firmware update
// replaces. Any bytes, applied as a translation to a small dictionary: only
// texts change and properties are added; no record appears or goes, and every
// binding of the dictionary stays where it was.

#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"
#include "dictionary/objectdictionarytranslator.h"
#include "fuzzcheck.h"
#include "fuzzfile.h"

#include <QCoreApplication>

namespace {

// Each kind of record the shape compares appears at least once, and two entries share the name A
// at different indices, so the name index meets a duplicate.
const char dictionaryXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <Properties><Property Name="GenerationDate" Value="2026-01-01"/></Properties>
  <MetaDataPoints>
    <MetaDataPointU8 Index="0x2000" SubIndex="0x0" Name="A" Description="A" Gain="1"/>
    <MetaDataPointI16 Index="0x2000" SubIndex="0x1" Name="B" Description="B" Gain="0.1" Unit="K"/>
    <MetaDataPointEnum Index="0x2001" SubIndex="0x0" Name="MODE" Description="Mode" EnumName="Mode"/>
    <MetaDataPointStruct Index="0x2002" SubIndex="0x0" Name="RECORD" Description="Record" StructName="Record"/>
    <MetaDataPointVisibleString Index="0x2003" SubIndex="0x0" Name="TEXT" Description="Text" Length="8"/>
    <MetaDataPointU8 Index="0x2004" SubIndex="0x0" Name="A" Description="Same name"/>
  </MetaDataPoints>
  <Enums>
    <Enum Name="Mode" OutsideMinDescription="Low" OutsideMaxDescription="High">
      <EnumValue Value="0" Description="Off"/><EnumValue Value="1" Description="On"/><EnumValue Value="-1" Description="None"/>
    </Enum>
    <Enum Name="Unit" OutsideMinDescription="" OutsideMaxDescription=""><EnumValue Value="0" Description="K"/></Enum>
  </Enums>
  <Structures>
    <Structure Name="Record">
      <FieldEnum Name="STATE" Description="State" BitOffset="0" BitLength="8" EnumName="Mode"/>
      <FieldU16 Name="VALUE" Description="Value" BitOffset="8" BitLength="16"/>
    </Structure>
  </Structures>
  <FunctionGroups>
    <FunctionGroup Name="ZONE" Number="FG3400_A_01" Description="Zone"><MetaDataPointRef Name="A"/><MetaDataPointRef Name="MODE"/></FunctionGroup>
    <FunctionGroup Name="PRODUCER" Number="FG3410_X_01" Description="Producer"><MetaDataPointRef Name="RECORD"/></FunctionGroup>
  </FunctionGroups>
  <ErrorCategories>
    <ErrorCategory Name="LOCKING" Code="1" Description="Locking"><ErrorCodes><ErrorCode Code="1" Description="Flame"/><ErrorCode Code="2" Description="Ignition"/></ErrorCodes></ErrorCategory>
  </ErrorCategories>
</Configuration>
)";

// What the translation must leave alone.
QStringList shape(const ObjectDictionary &d)
{
    // The shape is a list of text lines, so a single equality compares the whole dictionary.
    QStringList out;
    for (auto it = d.dataPoints.constBegin(); it != d.dataPoints.constEnd(); ++it) {
        // Each entry's index key, Name and Description go into the shape, so none of them may
        // change.
        out << QStringLiteral("entry %1 %2 %3").arg(it.key()).arg(it.value()->Name, it.value()->Description);
        // Enum and structure entries also record the address of the object they point to, so
        // rebinding them to another object, even an equal one, changes the shape.
        if (auto *e = dynamic_cast<const ObdMetaDataPointEnum *>(it.value()))
            out << QStringLiteral("  enum %1").arg(quintptr(e->enumeration));
        if (auto *s = dynamic_cast<const ObdMetaDataPointStructure *>(it.value()))
            out << QStringLiteral("  structure %1").arg(quintptr(s->structure));
    }
    for (const Enum &e : d.enums) {
        // Both the value count and each value's number and description are recorded, so values may
        // be neither added nor removed.
        out << QStringLiteral("enum %1 %2").arg(e.Name).arg(e.values.size());
        for (const EnumValue &v : e.values)
            out << QStringLiteral("  value %1 %2").arg(v.Value).arg(v.Description);
    }
    for (const Structure *s : d.structures) {
        // Structures and their fields are recorded by address as well as by name, so replacing the
        // objects counts as a change.
        out << QStringLiteral("structure %1 %2").arg(s->Name).arg(quintptr(s));
        for (const StructureField *f : s->fields)
            out << QStringLiteral("  field %1 %2").arg(f->Name).arg(quintptr(f));
    }
    for (const FunctionGroup &g : d.functionGroups) {
        QStringList entries;
        for (const ObdMetaDataPoint *e : g.dataPoints)
            entries << QString::number(quintptr(e));
        // A group lists its datapoints' addresses joined by commas, so membership, order and
        // identity all count.
        out << QStringLiteral("group %1 %2 %3").arg(g.id.toKey()).arg(g.Name, entries.join(','));
    }
    for (const ErrorCategory &c : d.errorCategories) {
        // Error codes are recorded with their descriptions, and a category with its code count.
        out << QStringLiteral("category %1 %2").arg(c.Code).arg(c.errorCodes.size());
        for (const ErrorCode &code : c.errorCodes)
            out << QStringLiteral("  code %1 %2").arg(code.Code).arg(code.Description);
    }
    // Both lookup indexes are recorded key by key, with the value each key maps to.
    for (auto it = d.nameIndex.constBegin(); it != d.nameIndex.constEnd(); ++it)
        out << QStringLiteral("name %1 %2").arg(it.key()).arg(it.value());
    for (auto it = d.functionGroupIndex.constBegin(); it != d.functionGroupIndex.constEnd(); ++it)
        out << QStringLiteral("group index %1 %2").arg(it.key()).arg(it.value());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // These are static, so the application object is built once per process, and argc and argv
    // outlive it as Qt requires.
    static int argc = 1;
    static char name[] = "fuzz_dictionarytranslation";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static FuzzFile dictionaryFile("dictionary");
    // The dictionary is written only once; the - 1 drops the string literal's terminating NUL.
    static const QString dictionaryPath =
        dictionaryFile.write(reinterpret_cast<const uint8_t *>(dictionaryXml), sizeof(dictionaryXml) - 1);
    // The same translation file is rewritten with each input.
    static FuzzFile translationFile("translation");

    // A fresh dictionary is parsed each run, so no earlier translation carries over.
    ObjectDictionary dictionary;
    ObjectDictionaryParser(&dictionary).parseXML(dictionaryPath);
    const QStringList before = shape(dictionary);
    const int properties = dictionary.properties.size();

    // The translator must report success whatever the bytes are.
    FUZZ_CHECK(ObjectDictionaryTranslator().parseXML(translationFile.write(data, size), &dictionary));
    FUZZ_CHECK(shape(dictionary) == before);
    // Translation may add properties but never remove them.
    FUZZ_CHECK(dictionary.properties.size() >= properties);
    return 0;
}
