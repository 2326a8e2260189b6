#include "dictionary/obdparser.h"

#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"

#include <QFile>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

ObdAttributes attributesOf(const QXmlAttributes &attributes)
{
    ObdAttributes byName;
    for (int i = 0; i < attributes.count(); ++i)
        byName.insert(attributes.qName(i), attributes.value(i));
    return byName;
}

} // namespace

OBDParser::OBDParser(ObjectDictionary *dict)
    : dictionary(dict)
{
}

OBDParser::~OBDParser() = default;

bool OBDParser::parseFile(const QString &path, ObjectDictionary *dictionary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlInputSource source(&file);
    QXmlSimpleReader reader;
    OBDParser handler(dictionary);
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    return reader.parse(source);
}

bool OBDParser::startDocument()
{
    lastStructure = nullptr;
    return true;
}

bool OBDParser::startElement(const QString &, const QString &, const QString &qName,
                             const QXmlAttributes &xmlAttributes)
{
    const ObdAttributes attributes = attributesOf(xmlAttributes);
    const auto text = [&attributes](const char *name) { return attributes.value(QLatin1String(name)); };

    if (qName == QLatin1String("MetaDataPoints"))
        return true;

    if (qName == QLatin1String("MetaDataPointRef")) {
        if (!dictionary->functionGroups.isEmpty() && attributes.contains(QStringLiteral("Name")))
            dictionary->functionGroups.last().dataPointRefs.append(text("Name"));
    } else if (qName.contains(QLatin1String("MetaDataPoint"))) {
        // Without Index or SubIndex the entry sits at 0, silently.
        ObdMetaDataPoint *entry = ObjectDictionaryParser::createEntry(qName);
        entry->Index = ObjectDictionaryParser::readHex(text("Index"));
        entry->SubIndex = ObjectDictionaryParser::readHex(text("SubIndex"));
        ObjectDictionaryParser::readDescriptiveAttributes(entry, attributes);
        ObjectDictionaryParser::readKindAttributes(entry, attributes);
        dictionary->addDataPoint(entry);
    } else if (qName == QLatin1String("Enum")) {
        Enum e;
        e.Name = text("Name");
        e.OutsideMinDescription = text("OutsideMinDescription");
        e.OutsideMaxDescription = text("OutsideMaxDescription");
        dictionary->enums.append(e);
    } else if (qName == QLatin1String("EnumValue")) {
        if (!dictionary->enums.isEmpty()) {
            EnumValue value;
            // Read as unsigned: a negative text gives 0.
            value.Value = static_cast<int32_t>(ObjectDictionaryParser::readDecimal(text("Value")));
            value.Description = text("Description");
            value.ObdIntroVersion = text("ObdIntroVersion");
            dictionary->enums.last().values.append(value);
        }
    } else if (qName == QLatin1String("Structure")) {
        auto *structure = new Structure();
        structure->Name = text("Name");
        dictionary->addStructure(structure);
        lastStructure = structure;
    } else if (qName.startsWith(QLatin1String("Field"))) {
        if (lastStructure)
            lastStructure->fields.append(ObjectDictionaryParser::createField(qName, attributes));
    } else if (qName == QLatin1String("FunctionGroup")) {
        FunctionGroup group;
        group.Name = text("Name");
        group.Description = text("Description");
        group.id = FunctionGroupTypeId(text("Number"));
        dictionary->functionGroups.append(group);
    } else if (qName == QLatin1String("ErrorCategory")) {
        ErrorCategory category;
        category.Name = text("Name");
        category.Code = ObjectDictionaryParser::readDecimal(text("Code"));
        category.Description = text("Description");
        dictionary->errorCategories.append(category);
    } else if (qName == QLatin1String("ErrorCode")) {
        if (!dictionary->errorCategories.isEmpty()) {
            ErrorCode code;
            code.Code = ObjectDictionaryParser::readDecimal(text("Code"));
            code.Description = text("Description");
            dictionary->errorCategories.last().errorCodes.append(code);
        }
    } else if (qName == QLatin1String("Property")) {
        if (attributes.contains(QStringLiteral("Name")) && attributes.contains(QStringLiteral("Value")))
            dictionary->properties.append(OBDProperty {text("Name"), text("Value")});
    }
    return true;
}

bool OBDParser::endElement(const QString &, const QString &, const QString &)
{
    return true;
}

bool OBDParser::endDocument()
{
    ObjectDictionaryParser::completeDictionary(dictionary);
    return true;
}

QT_WARNING_POP
