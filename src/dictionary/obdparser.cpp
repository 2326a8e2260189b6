/*
 * Reads the dictionary XML through Qt's SAX callbacks and fills the given ObjectDictionary.
 * startDocument resets the last structure. startElement then handles each tag by its name alone
 * and appends to the dictionary's lists. Child tags such as EnumValue, ErrorCode, MetaDataPointRef
 * and Field go to the enum, category, group or structure read last, because nesting is never
 * tracked. endDocument runs the completion step once every element is in.
 */
#include "dictionary/obdparser.h"

#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"

#include <QFile>
#include <QVector>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// The values of the SAX reader's attributes, kept for the known attributes to
// refer to.
QVector<QString> textsOf(const QXmlAttributes &attributes)
{
    // Copies the attribute values so that the known attributes can hold references to them. Those
    // references stay valid only while this vector lives and is not changed.
    QVector<QString> texts;
    texts.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        texts.append(attributes.value(i));
    return texts;
}

ObjectDictionaryParser::Attributes knownAttributes(const QXmlAttributes &attributes, const QVector<QString> &texts)
{
    ObjectDictionaryParser::Attributes known;
    for (int i = 0; i < texts.size(); ++i)
        known.set(ObjectDictionaryParser::attributeOf(attributes.qName(i)), QStringRef(&texts.at(i)));
    return known;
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
    // A fresh handler for each call, so lastStructure starts out null.
    OBDParser handler(dictionary);
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    // The callbacks shown here all return true, so a false result comes only from the reader
    // itself, for example on a document that is not well-formed.
    return reader.parse(source);
}

bool OBDParser::startDocument()
{
    lastStructure = nullptr;
    return true;
}

bool OBDParser::startElement(const QString &, const QString &, const QString &qName,
                             const QXmlAttributes &attributes)
{
    const auto text = [&attributes](const char *name) { return attributes.value(QLatin1String(name)); };
    const auto has = [&attributes](const char *name) { return attributes.index(QLatin1String(name)) >= 0; };

    // Checked first: this tag contains "MetaDataPoint" and would otherwise be taken as an entry.
    if (qName == QLatin1String("MetaDataPoints"))
        return true;

    // This tag is checked before the contains test for the same reason.
    if (qName == QLatin1String("MetaDataPointRef")) {
        // A reference goes to the function group read last. A reference that comes before any
        // group is dropped.
        if (!dictionary->functionGroups.isEmpty() && has("Name"))
            dictionary->functionGroups.last().dataPointRefs.append(ObdText(text("Name")));
    } else if (qName.contains(QLatin1String("MetaDataPoint"))) {
        // Without Index or SubIndex the entry sits at 0, silently.
        const QVector<QString> texts = textsOf(attributes);
        // texts is declared first because known refers into it.
        const ObjectDictionaryParser::Attributes known = knownAttributes(attributes, texts);
        ObdMetaDataPoint *entry = ObjectDictionaryParser::createEntry(dictionary, qName, known);
        entry->Index = ObjectDictionaryParser::readHex(known.view(ObjectDictionaryParser::Attribute::Index));
        entry->SubIndex = ObjectDictionaryParser::readHex(known.view(ObjectDictionaryParser::Attribute::SubIndex));
        // An entry with the same Index and SubIndex replaces the earlier one, and addDataPoint
        // destroys the earlier entry.
        dictionary->addDataPoint(entry);
    } else if (qName == QLatin1String("Enum")) {
        Enum e;
        e.Name = text("Name");
        e.OutsideMinDescription = text("OutsideMinDescription");
        e.OutsideMaxDescription = text("OutsideMaxDescription");
        // Enum values that follow are appended to this enum, which is now the last in the list.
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
        // The dictionary takes this heap object. A later structure with the same name replaces it,
        // and the earlier one is destroyed.
        auto *structure = new Structure();
        structure->Name = text("Name");
        dictionary->addStructure(structure);
        // Remembered so that the Field tags that follow are added to it.
        lastStructure = structure;
    } else if (qName.startsWith(QLatin1String("Field"))) {
        // Fields that come before any Structure tag are dropped.
        if (lastStructure) {
            const QVector<QString> texts = textsOf(attributes);
            lastStructure->fields.append(
                ObjectDictionaryParser::createField(dictionary, qName, knownAttributes(attributes, texts)));
        }
    } else if (qName == QLatin1String("FunctionGroup")) {
        FunctionGroup group;
        group.Name = text("Name");
        group.Description = text("Description");
        // The group id is built from the Number text as it stands.
        group.id = FunctionGroupTypeId(text("Number"));
        dictionary->functionGroups.append(group);
    } else if (qName == QLatin1String("ErrorCategory")) {
        ErrorCategory category;
        category.Name = text("Name");
        category.Code = ObjectDictionaryParser::readDecimal(text("Code"));
        category.Description = text("Description");
        dictionary->errorCategories.append(category);
    } else if (qName == QLatin1String("ErrorCode")) {
        // An error code that comes before any category is dropped.
        if (!dictionary->errorCategories.isEmpty()) {
            ErrorCode code;
            code.Code = ObjectDictionaryParser::readDecimal(text("Code"));
            code.Description = text("Description");
            dictionary->errorCategories.last().errorCodes.append(code);
        }
    } else if (qName == QLatin1String("Property")) {
        // A property is added only when it has both a Name and a Value.
        if (has("Name") && has("Value"))
            dictionary->properties.append(OBDProperty {text("Name"), text("Value")});
    }
    return true;
}

bool OBDParser::endElement(const QString &, const QString &, const QString &)
{
    // Nothing is done at end tags. A child goes to the last parent read, wherever its end tag
    // stands.
    return true;
}

bool OBDParser::endDocument()
{
    // Runs once, after every element is in, so the completion step sees the whole dictionary.
    ObjectDictionaryParser::completeDictionary(dictionary);
    return true;
}

QT_WARNING_POP
