// The object dictionary file comes with the bundle a firmware update replaces.
// Any bytes, read by both dictionary readers: the dictionary each completes
// holds together (every index and binding points into it). A short input is also
// read as a number text, and the dictionary's readings of numbers give what
// Qt's conversions give.

#include "dictionary/obdparser.h"
#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"
#include "fuzzcheck.h"
#include "fuzzfile.h"

#include <QCoreApplication>

#include <cstring>

namespace {

void checkHoldsTogether(const ObjectDictionary &d)
{
    for (auto it = d.dataPoints.constBegin(); it != d.dataPoints.constEnd(); ++it) {
        const ObdMetaDataPoint *entry = it.value();
        FUZZ_CHECK(entry && entry->key() == it.key());
        if (auto *e = dynamic_cast<const ObdMetaDataPointEnum *>(entry)) {
            FUZZ_CHECK(!e->enumeration || (e->enumeration->Name == e->EnumName));
        }
        if (auto *s = dynamic_cast<const ObdMetaDataPointStructure *>(entry)) {
            FUZZ_CHECK(!s->structure || d.structures.value(s->StructName) == s->structure);
            FUZZ_CHECK(s->structure || !d.structures.contains(s->StructName));
        }
    }
    for (auto it = d.nameIndex.constBegin(); it != d.nameIndex.constEnd(); ++it) {
        const ObdMetaDataPoint *entry = d.dataPoints.value(it.value(), nullptr);
        FUZZ_CHECK(entry && entry->Name == it.key());
    }
    for (const ObdMetaDataPoint *entry : d.dataPoints)
        FUZZ_CHECK(d.nameIndex.contains(entry->Name));
    for (auto it = d.structures.constBegin(); it != d.structures.constEnd(); ++it) {
        FUZZ_CHECK(it.value()->Name == it.key());
        for (const StructureField *field : it.value()->fields) {
            if (auto *f = dynamic_cast<const StructureFieldEnum *>(field))
                FUZZ_CHECK(!f->enumeration || f->enumeration->Name == f->EnumName);
        }
    }
    for (const FunctionGroup &group : d.functionGroups) {
        FUZZ_CHECK(group.dataPoints.size() == group.dataPointRefs.size());
        for (int i = 0; i < group.dataPoints.size(); ++i) {
            const ObdMetaDataPoint *entry = group.dataPoints.at(i);
            FUZZ_CHECK(!entry || (entry->Name == group.dataPointRefs.at(i)
                                  && d.dataPoints.value(entry->key(), nullptr) == entry));
        }
    }
    for (auto it = d.functionGroupIndex.constBegin(); it != d.functionGroupIndex.constEnd(); ++it) {
        FUZZ_CHECK(it.value() >= 0 && it.value() < d.functionGroups.size());
        FUZZ_CHECK(d.functionGroups.at(it.value()).id.toKey() == it.key());
    }
}

// The readings as QString's conversions give them.
void checkReadings(const QString &text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1String("0x")) || hex.startsWith(QLatin1String("0X")))
        hex.remove(0, 2);
    bool ok = false;
    uint32_t expectedHex = hex.toUInt(&ok, 16);
    expectedHex = ok ? expectedHex : 0;
    bool readOk = false;
    FUZZ_CHECK(ObjectDictionaryParser::readHex(text, &readOk) == expectedHex);
    FUZZ_CHECK(readOk == ok);

    const uint32_t decimal = text.toUInt(&ok, 10);
    FUZZ_CHECK(ObjectDictionaryParser::readDecimal(text) == (ok ? decimal : 0));
    const int32_t signedDecimal = text.toInt(&ok, 10);
    FUZZ_CHECK(ObjectDictionaryParser::readSignedDecimal(text) == (ok ? signedDecimal : 0));
    const double real = text.toDouble(&ok);
    const double expected = ok ? real : 0.0;
    const double read = ObjectDictionaryParser::readDouble(text);
    // Bit for bit, so that -0.0 and 0.0 differ and a NaN equals itself.
    FUZZ_CHECK(std::memcmp(&read, &expected, sizeof(double)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_objectdictionary";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static FuzzFile file("dictionary");

    if (size <= 40)
        checkReadings(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));

    const QString path = file.write(data, size);
    ObjectDictionary streamRead;
    FUZZ_CHECK(ObjectDictionaryParser(&streamRead).parseXML(path) == &streamRead);
    checkHoldsTogether(streamRead);

    // The event-driven reader completes the dictionary at the document's end
    // only; a document that is not well-formed leaves it as read so far.
    ObjectDictionary eventRead;
    if (OBDParser::parseFile(path, &eventRead))
        checkHoldsTogether(eventRead);
    return 0;
}
